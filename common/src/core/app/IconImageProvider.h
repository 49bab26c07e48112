#pragma once

#include <QQuickImageProvider>

// Device icons for QML, served as "image://deviceIcons/<id>". One provider per
// process; the QML engine of the application controller owns it once it has
// been handed over.
class IconImageProvider : public QQuickImageProvider {
public:
  static constexpr const char *providerName = "deviceIcons";

  // Creates the provider on first use and hands it to the controller's
  // engine as soon as there is one.
  static IconImageProvider *instance();

  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
  IconImageProvider();
};
