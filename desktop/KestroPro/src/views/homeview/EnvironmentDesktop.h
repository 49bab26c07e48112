#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "homeview/Environment".
class EnvironmentDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("homeview/Environment"); }
};
