#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "RecordingDevice".
class RecordingDeviceDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("RecordingDevice"); }
};
