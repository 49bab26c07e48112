#pragma once

// The frame requests the program makes of the desktop's window manager for
// its frameless main window: a non-client rendering policy, a frame extended
// into the client area, and a corner preference. Linux has no such window
// manager service, so the requests change nothing here.

#include <cstdint>

namespace platform::windowframe {

enum class NonClientRendering { UseWindowStyle, Enabled };
enum class CornerPreference { Default, Round };

// `window` is the native window handle (QWindow::winId).
void setNonClientRendering(uintptr_t window, NonClientRendering policy);
// Extends the frame by `margin` pixels on every side.
void extendFrameIntoClientArea(uintptr_t window, int margin);
void setCornerPreference(uintptr_t window, CornerPreference preference);

} // namespace platform::windowframe
