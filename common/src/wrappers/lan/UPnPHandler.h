#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace upnp {

// A device found on the LAN, or made from a typed address.
struct Device {
  QString manufacturer;
  QString name; // friendly name
  QString model;
  QString uniqueId; // identity for de-duplication, icons and matching
  QString ipAddress;
  int restPort = 0; // carried along, never used
  int port = 0;     // the device protocol's port
  // 1: through the local relay; 2: made from a typed address; else directly.
  int connectionKind = 0;
  // 1 recording, 2 stimuli, 4 filtering, 8 playback, 16 tuning, 32 parameters.
  int serviceFlags = 0;

  // restPort and serviceFlags take no part.
  bool operator==(const Device &other) const;
  // True when any of the bits is offered.
  bool hasServiceFlag(int bits) const { return (serviceFlags & bits) != 0; }
};

struct IconData {
  int width = 0;
  int height = 0;
  QByteArray data; // the image file's bytes
  // Qt's image format name ("PNG", "JPG", "SVG"); empty for other types.
  const char *format = "";
};

// The image format name for an icon's mime type; empty for unknown types.
const char *iconFormat(const char *mimeType);

} // namespace upnp

Q_DECLARE_METATYPE(upnp::Device)
Q_DECLARE_METATYPE(QList<upnp::IconData>)

// One session of the LAN search library: opened on construction, closed in
// the background after destruction.
class UPnPHandler : public QObject {
  Q_OBJECT
public:
  // Throws DeviceError::Error CreateUpnpSession.
  UPnPHandler();
  ~UPnPHandler() override;

  // Starts a search and returns at once; an empty address searches the whole
  // LAN. Throws DeviceError::Error UpnpSearchFailed.
  void doSearch(const QString &ipAddress);

signals:
  // Emitted on the library's thread, once per reported device.
  void deviceFound(upnp::Device deviceData, QList<upnp::IconData> icons);

private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};
