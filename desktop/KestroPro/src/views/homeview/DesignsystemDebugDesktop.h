#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "homeview/DesignsystemDebug".
class DesignsystemDebugDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("homeview/DesignsystemDebug"); }
};
