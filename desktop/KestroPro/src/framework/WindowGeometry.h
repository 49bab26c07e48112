#pragma once

#include <QRect>
#include <QSize>

#include <array>
#include <span>

namespace windowgeometry {

// The window sizes offered when no stored size fits, smallest first; all
// close to 16:9.
inline constexpr std::array<QSize, 26> presets = {{
    {640, 360},   {768, 432},   {800, 450},   {896, 504},   {960, 540},   {1024, 576},
    {1152, 648},  {1280, 720},  {1366, 768},  {1600, 900},  {1920, 1080}, {2000, 1125},
    {2048, 1152}, {2304, 1296}, {2560, 1440}, {2880, 1620}, {3200, 1800}, {3520, 1980},
    {3840, 2160}, {4096, 2304}, {4480, 2520}, {5120, 2880}, {5760, 3240}, {6400, 3600},
    {7040, 3960}, {7680, 4320},
}};

// The settings as stored; a width or height of 0 or less means none.
struct StoredGeometry {
  int x = -1;
  int y = -1;
  int width = 0;
  int height = 0;
};

struct Placement {
  QRect geometry;
  int screen = 0; // index into the screens given
};

// Where the window opens: the stored geometry moved onto the screen it needs
// the smallest shift for, or a preset that fits when the stored size does
// not; without a stored size the largest preset that fits the primary
// screen, centred on it. `screens` holds the desktop's screen geometries in
// the desktop's order, `primary` the primary screen's index in it.
Placement restoreWindowGeometry(const StoredGeometry &stored, std::span<const QRect> screens,
                                int primary);

} // namespace windowgeometry
