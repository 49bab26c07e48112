#pragma once

#include "framework/PresenterDesktop.h"

// Controller of the page "homeview/SoundscapeEditor".
class SoundscapeEditorDesktop : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("homeview/SoundscapeEditor"); }
};
