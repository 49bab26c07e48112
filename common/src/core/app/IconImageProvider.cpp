#include "IconImageProvider.h"

#include "AppControlBase.h"

#include <QPointer>
#include <QQmlApplicationEngine>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// These brands always show their built-in logo.
bool hasBuiltInLogo(const QString &brand) {
  return brand == QLatin1String("VARRO") || brand == QLatin1String("LECTAR") ||
         brand == QLatin1String("AUDIOKEEL");
}

bool hasFormat(const upnp::IconData &icon, const char *format) {
  return icon.format != nullptr && std::strcmp(icon.format, format) == 0;
}

// SVG and PNG icons; without an SVG, also the JPGs of sizes no kept icon has.
// When nothing is left, the list as advertised.
QList<upnp::IconData> filteredIcons(const QList<upnp::IconData> &icons) {
  QList<upnp::IconData> kept;
  bool svg = false;
  for (const upnp::IconData &icon : icons) {
    if (hasFormat(icon, "SVG") || hasFormat(icon, "PNG")) {
      kept.append(icon);
      svg = svg || hasFormat(icon, "SVG");
    }
  }
  if (!svg) {
    for (const upnp::IconData &icon : icons) {
      const bool sizeKept = std::any_of(kept.begin(), kept.end(), [&](const upnp::IconData &k) {
        return k.width == icon.width && k.height == icon.height;
      });
      if (hasFormat(icon, "JPG") && !sizeKept)
        kept.append(icon);
    }
  }
  return kept.isEmpty() ? icons : kept;
}

} // namespace

IconImageProvider::IconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

IconImageProvider *IconImageProvider::instance() {
  // Held here until an engine takes it; the engine deletes it with itself.
  static std::unique_ptr<IconImageProvider> unclaimed;
  static QPointer<IconImageProvider> provider;
  if (!provider) {
    unclaimed.reset(new IconImageProvider);
    provider = unclaimed.get();
  }
  if (unclaimed && hasAppControlBase()) {
    if (QQmlApplicationEngine *engine = AppControlBase()->engine()) {
      engine->addImageProvider(QLatin1String(providerName), unclaimed.release());
    }
  }
  return provider.data();
}

int IconImageProvider::setDeviceIcons(const QString &deviceId, const QList<upnp::IconData> &icons,
                                      const QString &brand) {
  const QList<upnp::IconData> stored =
      hasBuiltInLogo(brand) ? QList<upnp::IconData>() : filteredIcons(icons);
  std::lock_guard lock(mutex_);
  icons_[deviceId] = stored;
  brands_[deviceId] = brand;
  return static_cast<int>(stored.size());
}

void IconImageProvider::aliasDevice(const QString &fromId, const QString &toId) {
  std::lock_guard lock(mutex_);
  const auto brand = brands_.find(fromId);
  brands_[toId] = brand != brands_.end() ? brand->second : QString();
  const auto icons = icons_.find(fromId);
  current_ = icons != icons_.end() ? icons->second : QList<upnp::IconData>();
}

QList<upnp::IconData> IconImageProvider::deviceIcons(const QString &deviceId) const {
  std::lock_guard lock(mutex_);
  const auto found = icons_.find(deviceId);
  return found != icons_.end() ? found->second : QList<upnp::IconData>();
}

QString IconImageProvider::brand(const QString &deviceId) const {
  std::lock_guard lock(mutex_);
  const auto found = brands_.find(deviceId);
  return found != brands_.end() ? found->second : QString();
}

QList<upnp::IconData> IconImageProvider::currentIcons() const {
  std::lock_guard lock(mutex_);
  return current_;
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
  Q_UNUSED(id);
  Q_UNUSED(requestedSize);
  if (size != nullptr)
    *size = QSize();
  return {};
}
