/*
 * Declares the session model whose state QML reads as properties. Each Q_PROPERTY maps to an
 * inline read or a declared getter, and its NOTIFY signal tells QML to read it again. Several
 * properties share one signal: tqSessionChanged refreshes the session uuid, loggedIn, userEmail
 * and availableArrangements together. Subclasses must supply isMobileVersion, and the object
 * writes and reads itself through the Serialisable interface at version 1. The protected
 * changeValue helper lets setters store a value and learn whether it really changed.
 */
#pragma once

#include "BreakPoints.h"
#include "CalculationResult.h"
#include "Device.h"
#include "GroupInfo.h"
#include "PlotData.h"
#include "Serialisable.h"
#include "SessionTypes.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <climits>
#include <map>
#include <vector>

// Speaker index and input index of one channel; -1 where missing.
struct ChannelRecord {
  int speakerIndex = -1;
  int inputIndex = -1;
};

// The model of the user's working session: one process-wide object on the
// GUI thread, reached through SessionInfo() and read by QML as "Session".
class SessionInfoBase : public QObject, public Serialisable {
  Q_OBJECT

  Q_PROPERTY(
      bool ongoingPageTransition READ ongoingPageTransition NOTIFY ongoingPageTransitionChanged)
  Q_PROPERTY(bool programExiting READ isProgramExiting NOTIFY programExitStarted)
  Q_PROPERTY(bool recalculatingForLoad READ isRecalculatingForLoad NOTIFY recalculatingChanged)
  Q_PROPERTY(QString tamselZazadivSessionUuid READ tamselZazadivSessionUuid NOTIFY tqSessionChanged)
  Q_PROPERTY(bool loggedIn READ isLoggedIn NOTIFY tqSessionChanged)
  Q_PROPERTY(QString userEmail READ userEmail NOTIFY tqSessionChanged)
  Q_PROPERTY(bool connectedToDevice READ isConnectedToDevice NOTIFY connectionChanged)
  Q_PROPERTY(QString deviceName READ getDeviceName NOTIFY deviceNameChanged)
  Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceChanged)
  Q_PROPERTY(QString systemConfig READ systemConfig NOTIFY deviceChanged)
  Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY deviceChanged)
  Q_PROPERTY(QString recordingDevice READ getRecordingDevice NOTIFY recordingDeviceChanged)
  Q_PROPERTY(bool needRecDevRefresh READ getNeedRecDevRefresh WRITE setNeedRecDevRefresh NOTIFY
                 needRecDevRefreshChanged)
  Q_PROPERTY(bool recordingDeviceZazadived READ isRecordingDeviceZazadived NOTIFY
                 recordingDeviceZazadivedChanged)
  Q_PROPERTY(int numChannels READ numChannels NOTIFY deviceChanged)
  Q_PROPERTY(int numGroups READ numGroups NOTIFY groupMappingChanged)
  Q_PROPERTY(Arrangement::Type arrangement READ getArrangement NOTIFY arrangementChanged)
  Q_PROPERTY(QVariantList availableArrangements READ availableArrangements NOTIFY tqSessionChanged)
  Q_PROPERTY(bool canPlaySound READ canPlaySound NOTIFY allowedToPlaySoundChanged)
  Q_PROPERTY(bool highGainAllowed READ isHighGainAllowed NOTIFY highGainAllowedChanged)
  Q_PROPERTY(
      QString languageCode READ getLanguageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
  Q_PROPERTY(bool allowVerticalText READ allowVerticalText NOTIFY languageCodeChanged)
  Q_PROPERTY(QString currentlyLoadedProjectName READ currentlyLoadedProjectName NOTIFY
                 currentProjectInfoChanged)
  Q_PROPERTY(
      bool hasUnsavedWork READ hasUnsavedWork WRITE setUnsavedWork NOTIFY hasUnsavedWorkChanged)
  Q_PROPERTY(ServerRegion::Type chosenRegion READ getChosenRegion NOTIFY regionSettingChanged)
  Q_PROPERTY(int theme READ getTheme WRITE setTheme NOTIFY themeChanged)
  Q_PROPERTY(bool homeviewModeActive READ isHomeviewModeActive NOTIFY homeviewModeActiveChanged)
  Q_PROPERTY(QString calibrationSoundscapeUuid READ getCalibrationSoundscapeUuid NOTIFY
                 calibrationSoundscapeUuidChanged)
  Q_PROPERTY(bool isMobileVersion READ isMobileVersion CONSTANT)
  Q_PROPERTY(int recommendedMeasurements READ recommendedMeasurements CONSTANT)
  Q_PROPERTY(QString softwareVersion READ softwareVersion CONSTANT)
  Q_PROPERTY(QString softwareBuildNumber READ softwareBuildNumber CONSTANT)
  Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
  Q_PROPERTY(ServerRegion::Type detectedRegion READ detectedRegion CONSTANT)
  Q_PROPERTY(double highGainLimit READ highGainLimit CONSTANT)
  Q_PROPERTY(int allGroupsId READ allGroupsId CONSTANT)

public:
  // Group id that stands for all groups at once.
  static constexpr int allGroupsIdValue = 0xFFFFFF;

  ~SessionInfoBase() override;

  // Pure virtual: together with the protected constructor, only a subclass can be instantiated.
  virtual bool isMobileVersion() const = 0;
  virtual int recommendedMeasurements() const;
  virtual void setTargetCurve(int groupId, const brel::BreakPoints &curve);
  virtual brel::BreakPoints getTargetCurve(int groupId) const;
  virtual bool hasGroup(int groupId) const;

  // deserialize receives the version the stream was written with, which may differ from this one.
  int version() const override { return 1; }
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  // Property reads.
  bool ongoingPageTransition() const { return ongoingPageTransition_; }
  bool isProgramExiting() const { return programExiting_; }
  bool isRecalculatingForLoad() const { return recalculatingForLoad_; }
  // Read by the tamselZazadivSessionUuid property; tqSessionChanged tells QML to read it again.
  QString tamselZazadivSessionUuid() const { return tqSessionUuid_; }
  bool isLoggedIn() const { return loggedIn_; }
  QString userEmail() const;
  bool isConnectedToDevice() const { return connectedToDevice_; }
  QString getDeviceName() const { return deviceName_; }
  QString deviceId() const;
  QString systemConfig() const;
  QString manufacturer() const;
  QString getRecordingDevice() const { return recordingDevice_; }
  bool getNeedRecDevRefresh() const { return needRecDevRefresh_; }
  bool isRecordingDeviceZazadived() const { return recordingDeviceZazadived_; }
  // Counts the records in channels_. QML is told of a change only through deviceChanged.
  int numChannels() const { return static_cast<int>(channels_.size()); }
  // Counts the entries in groups_. QML rereads it on groupMappingChanged.
  int numGroups() const { return static_cast<int>(groups_.size()); }
  // arrangement_ is kept as an int and cast back; it starts at Arrangement::Chair.
  Arrangement::Type getArrangement() const { return static_cast<Arrangement::Type>(arrangement_); }
  QVariantList availableArrangements() const;
  bool canPlaySound() const { return allowedToPlaySound_; }
  bool isHighGainAllowed() const { return highGainAllowed_; }
  QString getLanguageCode() const { return languageCode_; }
  bool allowVerticalText() const;
  QString currentlyLoadedProjectName() const { return currentProjectName_; }
  // Reads false while homeview mode is active, whatever hasUnsavedWork_ holds. For example,
  // hasUnsavedWork_ true with homeviewModeActive_ true gives false. The property's only NOTIFY
  // signal is hasUnsavedWorkChanged.
  bool hasUnsavedWork() const { return !homeviewModeActive_ && hasUnsavedWork_; }
  ServerRegion::Type getChosenRegion() const {
    return static_cast<ServerRegion::Type>(chosenRegion_);
  }
  int getTheme() const { return theme_; }
  bool isHomeviewModeActive() const { return homeviewModeActive_; }
  QString getCalibrationSoundscapeUuid() const { return calibrationSoundscapeUuid_; }
  QString softwareVersion() const;
  QString softwareBuildNumber() const;
  QString qtVersion() const;
  ServerRegion::Type detectedRegion() const;
  double highGainLimit() const;
  // A CONSTANT property, so QML reads it once; the value is 16777215.
  int allGroupsId() const { return allGroupsIdValue; }

  // Reads of state that is not a property.
  bool isDelayGainEnabled() const { return delayGainEnabled_; }
  int getBassGroupId() const { return bassGroupId_; }
  // Starts at -1.
  int getCurrentVeltraChannel() const { return currentVeltraChannel_; }
  double getBassShelf() const { return bassShelf_; }
  double getTrebleShelf() const { return trebleShelf_; }
  bool isBcCalculated() const { return bcCalculated_; }
  bool isVeltraCalculated() const { return veltraCalculated_; }
  // selectedCorrection_ is kept as an int and starts at Correction::Kestro.
  Correction::Type getSelectedCorrection() const {
    return static_cast<Correction::Type>(selectedCorrection_);
  }

  Q_INVOKABLE void remeasureMemory();
  // Callable from QML; when no default is passed, defaultValue is an invalid QVariant.
  Q_INVOKABLE QVariant getSetting(const QString &key,
                                  const QVariant &defaultValue = QVariant()) const;
  Q_INVOKABLE void setSetting(const QString &key, const QVariant &value);
  Q_INVOKABLE void logMessage(const QString &section, const QString &id, const QString &msg);
  Q_INVOKABLE void logMessage(const QString &eventSpec, const QVariantMap &info);

  void setTqSessionUuid(const QString &uuid);
  // Throws TamselZazadivResult::Code when the cloud wrapper refuses the region.
  void setChosenRegion(ServerRegion::Type region);
  void setLanguageCode(const QString &code);
  void setTheme(int theme);
  void startProgramExit();
  void setRecalculatingForLoad(bool recalculating);
  void setHomeviewModeActive(bool active);
  void setCalibrationSoundscapeUuid(const QString &uuid);

  void setCurrentProjectInfo(const QString &name, const QString &path);
  void clearCurrentProjectInfo();
  QString getCurrentProjectPath() const { return currentProjectPath_; }
  void setUnsavedWork(bool unsaved);

  void setDeviceName(const QString &name);
  void setRecordingDevice(const QString &name);
  void setNeedRecDevRefresh(bool needed);
  void setRecordingDeviceZazadived(bool connected);
  void setAllowedToPlaySound(bool allowed);
  void setVeltraCalculated(bool calculated);

  // Empties the measured and precise positions and erases every snapshot.
  void clearMeasuredPositions();

signals:
  void memoryRemeasured();
  void ongoingPageTransitionChanged();
  void pageTransitionStarted();
  void pageTransitionEnded();
  void programExitStarted();
  void recalculatingChanged();
  // Carries the new session uuid. The same signal is the NOTIFY of loggedIn, userEmail and
  // availableArrangements.
  void tqSessionChanged(QString uuid);
  void arrangementChanged();
  void deviceNameChanged(QString deviceName);
  void deviceChanged();
  void recordingDeviceChanged(QString recordingDevice);
  void needRecDevRefreshChanged();
  void recordingDeviceZazadivedChanged();
  void connectionChanged();
  void groupMappingChanged(bool loadingOrZazadiving);
  // The window bounds are in milliseconds since the epoch, the same pair that openHighGainWindow
  // takes.
  void highGainAllowedChanged(bool allowed, qulonglong fromMsecsEpoch, qulonglong untilMsecsEpoch);
  void allowedToPlaySoundChanged();
  void languageCodeChanged();
  void regionSettingChanged();
  void joinCentreChanged();
  void currentProjectInfoChanged();
  void hasUnsavedWorkChanged();
  void themeChanged();
  void homeviewModeActiveChanged();
  void calibrationSoundscapeUuidChanged();

  void selectedCorrectionChanged();
  void filterTypeAvailableChanged();
  void veltraSettingChanged(int reason);
  void usedCrossTermsInProcessUnitChanged();
  void bassShelfChanged();
  void trebleShelfChanged();
  void shelvesAtDefaultChanged();
  void bassControlDataChanged();
  void bassControlCalculatedChanged();
  void veltraCalculatedChanged();
  void fdCalculationChanged();
  void groupTargetDesignModeChanged();
  void snapshotLoaded(QDateTime timestamp);
  void curtainsSettingChanged();

protected:
  // Protected: only a subclass constructs the object, and SessionInfo() returns the one instance.
  SessionInfoBase();

  // Stores value and answers true only when it differs from member.
  template <typename T> static bool changeValue(T &member, const T &value) {
    // T must support == and assignment. For example, with member 3: a value of 3 returns false and
    // leaves member as it is, and a value of 4 stores 4 and returns true. A caller can emit its
    // signal only on true.
    if (member == value)
      return false;
    member = value;
    return true;
  }

private slots:
  void resetOnDeviceDisconnect();
  void applyDeviceZazadivion(DeviceZazadivionType::Type type);
  void measurementCompleted(int position);
  void measurementCleared(int position);
  void resetShelvesForNewMeasurement();
  void openHighGainWindow(qulonglong fromMsecsEpoch, qulonglong untilMsecsEpoch);
  void endHighGainWindow();
  void applyPreprocessedDesign();
  void veltraOperationStarted(FilterDesignCalculation::Type operation);
  void veltraOperationCompleted(FilterDesignCalculation::Type operation);
  void veltraOperationCompletedWithErrors(FilterDesignCalculation::Type operation, int errorCode);
  void designCompleted();
  void bcOptimiseCompleted();
  void filterDesignDestroyed();
  void filterDesignSettingChanged();
  void recountUsedCrossTerms();

private:
  void connectSignals();
  void updateVeltraCalculationStatus();
  void updateVeltraCalculationImpediments();
  void updateShelvesAtDefault();
  void updateMeasuredState();
  void markUnsavedWork();

  std::vector<bool> reservedPositionFlags_;
  // One flag per position; clearMeasuredPositions empties this vector together with
  // precisePositions_.
  std::vector<bool> measuredPositions_;
  std::vector<bool> precisePositions_;
  bool programExiting_ = false;
  bool recalculatingForLoad_ = false;
  bool hasMeasurement_ = false;
  // Holds an Arrangement::Type as an int; getArrangement casts it back.
  int arrangement_ = Arrangement::Chair;
  QString tqSessionUuid_;
  QString deviceName_;
  bool loggedIn_ = false;
  bool connectedToDevice_ = false;
  // The language starts as "en"; allowVerticalText shares its NOTIFY signal.
  QString languageCode_ = QStringLiteral("en");
  // Holds a ServerRegion::Type as an int and starts at Global.
  int chosenRegion_ = ServerRegion::Global;
  // std::map orders the snapshots by QDateTime, so iteration runs from oldest to newest.
  std::map<QDateTime, CalculationResult> snapshots_;
  bool highGainAllowed_ = false;
  // Held by value, so the timer is destroyed together with the object.
  QTimer highGainTimer_;
  // Delay gain starts enabled.
  bool delayGainEnabled_ = true;
  bool measuring_ = false;
  QString recordingDevice_;
  // Starts true; QML may write it through the needRecDevRefresh property.
  bool needRecDevRefresh_ = true;
  bool recordingDeviceZazadived_ = false;
  std::vector<PlotData> impulseResponses_;
  std::vector<int> impulsePeaks_;
  std::vector<ChannelRecord> channels_;
  // Keyed by group id; numGroups counts the entries.
  std::map<int, GroupInfo> groups_;
  std::vector<int> channelToGroup_;
  int fdCalculation_ = FilterDesignCalculation::None;
  int phaseCorrType_ = 0;
  double bassShelf_ = 0.0;
  double trebleShelf_ = 0.0;
  bool shelvesAreAtDefault_ = false;
  bool ongoingPageTransition_ = false;
  bool allowedToPlaySound_ = false;
  bool measurementConfirmed_ = false;
  bool hasUnsavedWork_ = false;
  bool bcCalculated_ = false;
  // Starts at INT_MAX, which differs from allGroupsIdValue.
  int bassGroupId_ = INT_MAX;
  bool joinCentre_ = false;
  int selectedCorrection_ = Correction::Kestro;
  QString currentProjectName_;
  QString currentProjectPath_;
  // Holds a ColourScheme value as an int and starts at ColourScheme::OS.
  int theme_ = ColourScheme::OS;
  bool isExporting_ = false;
  int currentVeltraChannel_ = -1;
  QVariantList veltraCalcImpediments_;
  std::map<int, GroupInfo> calculatedSettings_;
  std::vector<int> usedCrossTermsInProcessUnit_;
  bool veltraCalculated_ = false;
  bool kestroCalculated_ = false;
  bool bcUpmixCalculated_ = false;
  bool homeviewModeActive_ = false;
  QString calibrationSoundscapeUuid_;
  // A default QDateTime is invalid until a snapshot time is stored.
  QDateTime currentSnapshotTime_;
  bool canSaveSnapshot_ = false;
  int reservedInteger_ = 0;
  int reservedConstant_ = 86;
};

// The one session model of the program.
SessionInfoBase &SessionInfo();
