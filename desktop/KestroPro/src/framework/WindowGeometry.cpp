#include "WindowGeometry.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace windowgeometry {

namespace {

bool fits(QSize size, const QRect &screen) {
  return size.width() <= screen.width() && size.height() <= screen.height();
}

// How far a window at `position` of `size` must move to lie on the screen,
// along one axis. Wide enough for any stored position.
int64_t shiftOnto(int64_t position, int64_t size, int64_t screenStart, int64_t screenSize) {
  if (position < screenStart || size > screenSize)
    return screenStart - position;
  // The window's last pixel lands on the screen's last pixel.
  if (position + size > screenStart + screenSize)
    return screenStart + screenSize - position - size;
  return 0;
}

} // namespace

Placement restoreWindowGeometry(const StoredGeometry &stored, std::span<const QRect> screens,
                                int primary) {
  const QRect primaryScreen =
      primary >= 0 && primary < int(screens.size()) ? screens[size_t(primary)] : QRect();
  const QSize primarySize = primaryScreen.size();
  if (stored.width <= 0 || stored.height <= 0) {
    QSize size = presets.front();
    for (auto preset = presets.rbegin(); preset != presets.rend(); ++preset) {
      if (preset->width() <= primarySize.width() && preset->height() <= primarySize.height()) {
        size = *preset;
        break;
      }
    }
    // Centred on the primary screen, wherever the desktop has it.
    return {QRect(primaryScreen.x() + (primarySize.width() - size.width()) / 2,
                  primaryScreen.y() + (primarySize.height() - size.height()) / 2, size.width(),
                  size.height()),
            primary};
  }

  QSize size(stored.width, stored.height);
  std::vector<int> fitting;
  if (size.width() >= presets.front().width() && size.height() >= presets.front().height()) {
    for (size_t i = 0; i < screens.size(); ++i)
      if (fits(size, screens[i]))
        fitting.push_back(int(i));
  }
  if (fitting.empty()) {
    size = presets.front();
    for (auto preset = presets.rbegin(); preset != presets.rend() && fitting.empty(); ++preset) {
      for (size_t i = 0; i < screens.size(); ++i)
        if (fits(*preset, screens[i]))
          fitting.push_back(int(i));
      if (!fitting.empty())
        size = *preset;
    }
    if (fitting.empty())
      for (size_t i = 0; i < screens.size(); ++i)
        fitting.push_back(int(i));
  }

  int best = primary;
  int64_t bestDx = 0;
  int64_t bestDy = 0;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int index : fitting) {
    const QRect &g = screens[size_t(index)];
    const int64_t dx = shiftOnto(stored.x, size.width(), g.x(), g.width());
    const int64_t dy = shiftOnto(stored.y, size.height(), g.y(), g.height());
    const float distance = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = index;
      bestDx = dx;
      bestDy = dy;
    }
  }
  // Shifted onto a screen, the position is a screen's again.
  return {QRect(int(stored.x + bestDx), int(stored.y + bestDy), size.width(), size.height()), best};
}

} // namespace windowgeometry
