#pragma once

#include "SessionInfoBase.h"

#include <QFileInfo>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

// The desktop form of the session model and the program's one session object.
class SessionInfoDesktop : public SessionInfoBase {
  Q_OBJECT
  Q_PROPERTY(bool maySelectDevice READ getMaySelectDevice WRITE setMaySelectDevice NOTIFY
                 maySelectDeviceChanged)
  Q_PROPERTY(double fontSizeModifier READ getFontSizeModifier WRITE setFontSizeModifier NOTIFY
                 fontSizeModifierChanged)
  Q_PROPERTY(bool autosavedProjectAvailable READ getAutosavedProjectAvailable NOTIFY
                 autosavedProjectAvailableChanged)
  Q_PROPERTY(bool homeviewAvailable READ getHomeviewAvailable NOTIFY homeviewAvailableChanged)
  Q_PROPERTY(bool hasDebugDeveloperAccess READ getHasDebugDeveloperAccess NOTIFY
                 hasDebugDeveloperAccessChanged)

public:
  static SessionInfoDesktop *instance();
  // Provider of the QML singleton "Session"; the program keeps ownership.
  static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);

  ~SessionInfoDesktop() override;

  bool isMobileVersion() const override { return false; }
  int recommendedMeasurements() const override { return 5; }

  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  bool getMaySelectDevice() const { return maySelectDevice_; }
  void setMaySelectDevice(bool maySelect);
  double getFontSizeModifier() const { return fontSizeModifier_; }
  void setFontSizeModifier(double modifier);
  bool getAutosavedProjectAvailable() const { return autosavedProjectAvailable_; }
  void setAutosavedProjectAvailable(bool available);
  bool getHomeviewAvailable() const { return homeviewAvailable_; }
  void setHomeviewAvailable(bool available);
  bool getHasDebugDeveloperAccess() const { return hasDebugDeveloperAccess_; }
  void setHasDebugDeveloperAccess(bool access);

  // Takes over a saved or loaded project file; an empty one forgets the project.
  void setCurrentProject(QFileInfo file);

  QDataStream &writeDesktopState(QDataStream &stream) const;
  // Throws SerialisationError::FormatVersion for a marker other than 0.
  QDataStream &readDesktopState(QDataStream &stream);

  // A proposed filter name that no filter slot of the device carries yet.
  Q_INVOKABLE QString randomName();
  // A file URL as the platform writes the path (a drive letter stays first).
  Q_INVOKABLE QString localFilePath(const QUrl &url) const;

signals:
  void maySelectDeviceChanged(bool maySelectDevice);
  void fontSizeModifierChanged();
  void autosavedProjectAvailableChanged();
  void homeviewAvailableChanged();
  void hasDebugDeveloperAccessChanged();

private:
  friend struct SessionTestAccess;

  SessionInfoDesktop() = default;
  // Tests only: the next instance() is a fresh session.
  static void discardInstance();

  bool maySelectDevice_ = true;
  bool homeviewAvailable_ = false;
  bool hasDebugDeveloperAccess_ = false;
  bool autosavedProjectAvailable_ = false;
  double fontSizeModifier_ = 1.0;
};
