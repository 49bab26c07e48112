/*
 * Connects the C LAN search library to Qt. Each UPnPHandler opens one library session. The
 * session's callback turns each reply into upnp::Device and IconData values and emits them as
 * deviceFound on the library's thread. The callback reaches the handler only through a heap Owner,
 * so the destructor can detach the handler under the Owner's mutex before the session is closed.
 * The close and the Owner's deletion then run in the background, or inline when the global thread
 * pool is gone.
 */
#include "UPnPHandler.h"

#include "core/libraries/LibraryCalls.h"
#include "util/AsyncTasks.h"

#include <QThreadPool>

#include <upnp.h>

#include <cstring>
#include <mutex>
#include <string>

#define UPNP_SESSION_CALL(call) TAMSEL_LIBRARY_CALL_AS(Upnp, Colon, call)

namespace upnp {

bool Device::operator==(const Device &other) const {
  return manufacturer == other.manufacturer && name == other.name && model == other.model &&
         uniqueId == other.uniqueId && ipAddress == other.ipAddress && port == other.port &&
         connectionKind == other.connectionKind;
}

// Searches the three known mime types in turn; a null or unmatched type gives the empty format.
const char *iconFormat(const char *mimeType) {
  static const struct {
    const char *mimeType;
    const char *format;
  } formats[] = {{"image/jpeg", "JPG"}, {"image/png", "PNG"}, {"image/svg+xml", "SVG"}};
  if (mimeType != nullptr)
    for (const auto &entry : formats)
      if (std::strcmp(entry.mimeType, mimeType) == 0)
        return entry.format;
  return "";
}

} // namespace upnp

namespace {

// What the library hands back with every reply. It outlives the handler until
// the session is closed, so a reply in that gap finds no owner instead of a
// destroyed one.
struct Owner {
  std::mutex mutex;
  UPnPHandler *handler = nullptr;
};

QString utf8(const char *text) {
  return text != nullptr ? QString::fromUtf8(text) : QString();
}

void deviceCallback(const upnp_device *found, void *user) {
  if (found == nullptr || user == nullptr)
    return;
  QList<upnp::IconData> icons;
  // The loop also stops at once when icons is null, whatever icon_count says.
  for (uint32_t i = 0; i < found->icon_count && found->icons != nullptr; ++i) {
    const upnp_icon &entry = found->icons[i];
    upnp::IconData icon;
    icon.width = entry.width;
    icon.height = entry.height;
    // An icon without bytes keeps an empty QByteArray but still gets its size and format.
    if (entry.data != nullptr && entry.size > 0)
      icon.data = QByteArray(reinterpret_cast<const char *>(entry.data), entry.size);
    icon.format = upnp::iconFormat(entry.mime_type);
    icons.append(icon);
  }
  upnp::Device device;
  device.manufacturer = utf8(found->manufacturer);
  device.name = utf8(found->friendly_name);
  device.model = utf8(found->model_name);
  device.uniqueId = utf8(found->unique_id);
  device.ipAddress = utf8(found->ip_address);
  device.restPort = found->rest_port;
  device.port = found->port;
  device.connectionKind = found->connection_kind;
  device.serviceFlags = found->service_flags;

  // Everything above is built before locking, so the lock covers only the handler check and the
  // emit.
  auto *owner = static_cast<Owner *>(user);
  // Held while emitting: the handler's destructor waits for it.
  std::lock_guard lock(owner->mutex);
  if (owner->handler != nullptr)
    emit owner->handler->deviceFound(device, icons);
}

} // namespace

class UPnPHandler::Impl {
public:
  upnp_session *session_ = nullptr;
  Owner *owner_ = nullptr; // freed once the session is closed
};

UPnPHandler::UPnPHandler() : impl_(std::make_unique<Impl>()) {
  qRegisterMetaType<upnp::Device>();
  qRegisterMetaType<QList<upnp::IconData>>();
  // The Owner stays in a unique_ptr until the session exists, so a failed create frees it as the
  // throw unwinds.
  auto owner = std::make_unique<Owner>();
  owner->handler = this;
  Owner *owner_ = owner.get();
  upnp_session *session_ = nullptr;
  if (UPNP_SESSION_CALL(upnp_create_session(&session_, deviceCallback, owner_)) != 0)
    throw DeviceError::CreateUpnpSession;
  impl_->session_ = session_;
  impl_->owner_ = owner.release();
}

UPnPHandler::~UPnPHandler() {
  if (impl_->session_ == nullptr)
    return;
  Owner *owner = impl_->owner_;
  {
    std::lock_guard lock(owner->mutex);
    // Clearing the handler under the lock waits for a callback that is still emitting, and later
    // replies then find no owner.
    owner->handler = nullptr;
  }
  upnp_session *session = impl_->session_;
  auto close = [session, owner] {
    UPNP_SESSION_CALL(upnp_destroy_session(session));
    // No reply can arrive once the close has returned.
    delete owner;
  };
  // The destructor does not wait for the close; the lambda captures only the session and the
  // Owner, never this.
  if (QThreadPool::globalInstance() == nullptr)
    close(); // at process exit the pool is gone
  else
    runAsync(close);
}

void UPnPHandler::doSearch(const QString &ipAddress) {
  const std::string address = ipAddress.toUtf8().toStdString();
  upnp_session *session_ = impl_->session_;
  // An empty address becomes a null pointer for the library.
  if (UPNP_SESSION_CALL(upnp_do_search_root_device_with_address(
          session_, !address.empty() ? address.c_str() : nullptr)) != 0)
    throw DeviceError::UpnpSearchFailed;
}
