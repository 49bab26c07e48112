#pragma once

#include "wrappers/lan/UPnPHandler.h"

#include <QImage>
#include <QQuickImageProvider>

#include <functional>
#include <map>
#include <mutex>

// An SVG document drawn stretched to the size; null when it is none. Drawn
// through Qt's image plugin, which brings the SVG library along with the
// first SVG rather than at start.
QImage renderSvgImage(const QByteArray &document, QSize size);

// Device icons for QML, served as "image://deviceIcons/<key>{<scheme>}": the
// icon the device advertised that fits the requested size best, else a
// built-in brand logo, else the default device icon tinted for the colour
// scheme. One provider per process; the QML engine of the application
// controller owns it once it has been handed over.
class IconImageProvider : public QQuickImageProvider {
public:
  static constexpr const char *providerName = "deviceIcons";

  // Asks the recolouring provider ("adjust") for an image by its request text.
  using Recolouring =
      std::function<QImage(const QString &request, QSize *size, const QSize &requestedSize)>;

  // Creates the provider on first use and hands it to the controller's
  // engine as soon as there is one.
  static IconImageProvider *instance();

  // Set by the recolouring provider when it is registered; without it the
  // tinted default icons are null images.
  static void setRecolouring(Recolouring recolouring);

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

  // May run on QML's image-loading thread.
  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
  IconImageProvider();

  // QML may ask for images from its loader thread: every member below is
  // read and written under the lock.
  mutable std::mutex mutex_;
  std::map<QString, QList<upnp::IconData>> icons_;
  std::map<QString, QString> brands_;
  QList<upnp::IconData> current_;
  // The session's device name, copied on the GUI thread when it changes, so
  // that the loader thread never reads the session.
  QString deviceName_;
  // The name the current icons were last given: a page may ask for it before
  // the session's new device name reaches this provider.
  QString aliasName_;

  const QImage empty_;
};
