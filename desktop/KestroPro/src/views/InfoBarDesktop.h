#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "InfoBar".
class InfoBarDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("InfoBar"); }
};
