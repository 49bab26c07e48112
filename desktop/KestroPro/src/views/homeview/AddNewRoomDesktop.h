#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "homeview/support/NewEnvironmentDialogue".
class AddNewRoomDesktop : public PresenterDesktop {
public:
  QString pageId() const override {
    return QStringLiteral("homeview/support/NewEnvironmentDialogue");
  }
};
