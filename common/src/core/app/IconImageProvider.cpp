#include "IconImageProvider.h"

#include "AppControlBase.h"

#include <QPointer>
#include <QQmlApplicationEngine>

#include <memory>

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

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
  Q_UNUSED(id);
  Q_UNUSED(requestedSize);
  if (size != nullptr)
    *size = QSize();
  return {};
}
