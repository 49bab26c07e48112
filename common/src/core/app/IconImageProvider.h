#pragma once

#include "wrappers/lan/UPnPHandler.h"

#include <QQuickImageProvider>

#include <map>
#include <mutex>

// Device icons for QML, served as "image://deviceIcons/<id>". One provider per
// process; the QML engine of the application controller owns it once it has
// been handed over.
class IconImageProvider : public QQuickImageProvider {
public:
  static constexpr const char *providerName = "deviceIcons";

  // Creates the provider on first use and hands it to the controller's
  // engine as soon as there is one.
  static IconImageProvider *instance();

  // Stores the device's icons (none for brands with a built-in logo) and its
  // brand under the id; returns how many icons were stored.
  int setDeviceIcons(const QString &deviceId, const QList<upnp::IconData> &icons,
                     const QString &brand);
  // What is known for fromId is also known under toId, and fromId's icons
  // become the current list.
  void aliasDevice(const QString &fromId, const QString &toId);

  QList<upnp::IconData> deviceIcons(const QString &deviceId) const;
  QString brand(const QString &deviceId) const;
  QList<upnp::IconData> currentIcons() const;

  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
  IconImageProvider();

  // QML may ask for images from its loader thread.
  mutable std::mutex mutex_;
  std::map<QString, QList<upnp::IconData>> icons_;
  std::map<QString, QString> brands_;
  QList<upnp::IconData> current_;
};
