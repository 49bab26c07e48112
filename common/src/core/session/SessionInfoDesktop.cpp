/*
 * Provides the desktop session as one lazily created object held in a function-local unique_ptr.
 * SessionInfo() and the QML provider both hand out that same object, and discardInstance drops it
 * so the next instance() builds a new one. Each property setter stores a value and emits its
 * signal only when changeValue reports a change. Serialisation defers to the base class and passes
 * it only the stored version modulo 1000. The desktop state block is a single zero marker.
 */
#include "SessionInfoDesktop.h"

#include "RandomNames.h"
#include "core/app/QmlSingleton.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/libraries/ErrorCodes.h"
#include "wrappers/device/Device.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <memory>

namespace {

std::unique_ptr<SessionInfoDesktop> &heldInstance() {
  // A function-local static is built on first use, which avoids ordering problems with other
  // static objects.
  static std::unique_ptr<SessionInfoDesktop> holder;
  return holder;
}

} // namespace

SessionInfoDesktop *SessionInfoDesktop::instance() {
  std::unique_ptr<SessionInfoDesktop> &holder = heldInstance();
  if (!holder)
    holder.reset(new SessionInfoDesktop);
  return holder.get();
}

void SessionInfoDesktop::discardInstance() {
  heldInstance().reset();
}

SessionInfoBase &SessionInfo() {
  return *SessionInfoDesktop::instance();
}

QObject *SessionInfoDesktop::qmlInstance(QQmlEngine *, QJSEngine *) {
  return programOwnedQmlSingleton(instance());
}

SessionInfoDesktop::~SessionInfoDesktop() = default;

void SessionInfoDesktop::serialize(QDataStream &stream) const {
  SessionInfoBase::serialize(stream);
}

void SessionInfoDesktop::deserialize(QDataStream &stream, int storedVersion) {
  // The value is made unsigned before the modulo, so the base always gets 0 to 999. For example,
  // 2017 gives 17.
  SessionInfoBase::deserialize(stream,
                               static_cast<int>(static_cast<quint32>(storedVersion) % 1000));
}

void SessionInfoDesktop::setMaySelectDevice(bool maySelect) {
  if (changeValue(maySelectDevice_, maySelect))
    emit maySelectDeviceChanged(maySelect);
}

void SessionInfoDesktop::setFontSizeModifier(double modifier) {
  if (!changeValue(fontSizeModifier_, modifier))
    return;
  // The font size is persisted only when it actually changes.
  settings().setValue(settingsKey::fontSize, modifier);
  emit fontSizeModifierChanged();
}

void SessionInfoDesktop::setAutosavedProjectAvailable(bool available) {
  if (changeValue(autosavedProjectAvailable_, available))
    emit autosavedProjectAvailableChanged();
}

void SessionInfoDesktop::setHomeviewAvailable(bool available) {
  if (changeValue(homeviewAvailable_, available))
    emit homeviewAvailableChanged();
}

void SessionInfoDesktop::setHasDebugDeveloperAccess(bool access) {
  if (changeValue(hasDebugDeveloperAccess_, access))
    emit hasDebugDeveloperAccessChanged();
}

void SessionInfoDesktop::setCurrentProject(QFileInfo file) {
  // An empty path records an empty project path. Taking over a project also clears both the
  // autosave offer and the unsaved-work flag.
  setCurrentProjectInfo(file.completeBaseName(),
                        file.filePath().isEmpty() ? QString() : file.absoluteFilePath());
  setAutosavedProjectAvailable(false);
  setUnsavedWork(false);
}

QDataStream &SessionInfoDesktop::writeDesktopState(QDataStream &stream) const {
  // readDesktopState rejects any marker other than this 0.
  return stream << qint32(0);
}

QDataStream &SessionInfoDesktop::readDesktopState(QDataStream &stream) {
  qint32 marker = 0;
  stream >> marker;
  if (marker != 0)
    throw SerialisationError::FormatVersion;
  return stream;
}

QString SessionInfoDesktop::localFilePath(const QUrl &url) const {
  return url.toLocalFile();
}

QString SessionInfoDesktop::randomName() {
  const brel::Device *device = brel::Device::instance();
  // Draws names until one matches no slot, with no limit on the number of attempts. If querying
  // the slots throws a BrelResult code, the current name is returned without a check.
  for (;;) {
    const QString name = drawRandomName();
    bool taken = false;
    try {
      for (int slot = 0; slot < device->numFilterSlots() && !taken; ++slot)
        taken = device->slotInfo(slot).name == name;
    } catch (const BrelResult::Code &) {
      return name;
    }
    if (!taken)
      return name;
  }
}
