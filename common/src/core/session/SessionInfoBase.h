/*
 * Declares the session model: channel and group mapping, the correction choice, target and shelf
 * settings, measured positions, snapshots, and device, login and interface state. All of it is
 * exposed to QML through properties whose NOTIFY signals are declared below. State lives in
 * private members; many read accessors simply return them, and many writers pair a changed value
 * with its signal through changeValue. GroupUpdateBatch gathers grouping changes so they end in a
 * single groupMappingChanged. SessionState is the serialised project record: saveState writes it,
 * readState parses one without touching the session, and applyState installs it on the GUI thread.
 * Subclasses must supply isMobileVersion and may override the virtual group and target-curve
 * methods.
 */
#pragma once

#include "SessionTypes.h"
#include "core/libraries/ErrorCodes.h"
#include "core/records/CalculationResult.h"
#include "core/records/GroupInfo.h"
#include "core/records/PlotData.h"
#include "core/records/Serialisable.h"
#include "wrappers/design/BreakPoints.h"
#include "wrappers/device/Device.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Speaker index and input index of one channel; -1 where missing.
struct ChannelRecord {
  // Both indices default to -1, the missing marker, so a default-constructed record is a channel
  // with neither a speaker nor an input.
  int speakerIndex = -1;
  int inputIndex = -1;

  // The defaulted equality compares both indices, so two records are equal only when speaker and
  // input both match; this form needs C++20.
  bool operator==(const ChannelRecord &other) const = default;
};

// Forward declaration, so the class can befriend test code without including it.
struct SessionTestAccess;

// The model of the user's working session: one process-wide object on the
// GUI thread, reached through SessionInfo() and read by QML as "Session".
class SessionInfoBase : public QObject, public Serialisable {
  Q_OBJECT

  // The meta-object order below is what QML files and connections by name rely on.
  Q_PROPERTY(double memoryFootprint READ memoryFootprint NOTIFY memoryRemeasured)
  Q_PROPERTY(double peakMemoryFootprint READ peakMemoryFootprint NOTIFY memoryRemeasured)
  Q_PROPERTY(double availableMemory READ availableMemory NOTIFY memoryRemeasured)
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
  Q_PROPERTY(double sampleRate READ sampleRate NOTIFY deviceChanged)
  Q_PROPERTY(double recordingSampleRate READ recordingSampleRate NOTIFY deviceChanged)
  Q_PROPERTY(double safeSampleRate READ safeSampleRate NOTIFY deviceChanged)
  Q_PROPERTY(double maxCorrectionFrequncy READ maxCorrectionFrequency NOTIFY tqSessionChanged)
  Q_PROPERTY(int numChannels READ numChannels NOTIFY deviceChanged)
  Q_PROPERTY(int numGroups READ numGroups NOTIFY groupMappingChanged)
  Q_PROPERTY(
      int numOfMeasuredPositions READ numOfMeasuredPositions NOTIFY numOfMeasuredPositionsChanged)
  Q_PROPERTY(int numOfBadMeasurements READ numOfBadMeasurements NOTIFY numOfBadMeasurementsChanged)
  Q_PROPERTY(bool hasValidSweetspot READ hasValidSweetspot NOTIFY validSweetspotChanged)
  Q_PROPERTY(Arrangement::Type arrangement READ getArrangement NOTIFY arrangementChanged)
  Q_PROPERTY(QVariantList availableArrangements READ availableArrangements NOTIFY tqSessionChanged)
  Q_PROPERTY(bool canPlaySound READ canPlaySound NOTIFY allowedToPlaySoundChanged)
  Q_PROPERTY(bool hasMeasurement READ hasMeasurement NOTIFY anyPositionMeasuredChanged)
  Q_PROPERTY(
      bool hasUnsavedWork READ hasUnsavedWork WRITE setUnsavedWork NOTIFY hasUnsavedWorkChanged)
  Q_PROPERTY(bool highGainAllowed READ isHighGainAllowed NOTIFY highGainAllowedChanged)
  Q_PROPERTY(
      QString languageCode READ getLanguageCode WRITE setLanguageCode NOTIFY languageCodeChanged)
  Q_PROPERTY(bool allowVerticalText READ allowVerticalText NOTIFY languageCodeChanged)
  Q_PROPERTY(bool delayGainEnabled READ isDelayGainEnabled NOTIFY delayGainEnabledChanged)
  Q_PROPERTY(bool measuring READ isMeasuring NOTIFY measuringChanged)
  Q_PROPERTY(
      FilterDesignCalculation::Type fdCalculation READ getFdCalculation NOTIFY fdCalculationChanged)
  Q_PROPERTY(bool veltraSelected READ veltraSelected NOTIFY selectedCorrectionChanged)
  Q_PROPERTY(bool veltraCalculated READ isVeltraCalculated NOTIFY veltraCalculatedChanged)
  Q_PROPERTY(CorrectionTypeAvailability::Type veltraAvailable READ veltraAvailable NOTIFY
                 filterTypeAvailableChanged)
  Q_PROPERTY(bool infrabassAvailable READ alwaysOffered NOTIFY tqSessionChanged)
  Q_PROPERTY(bool hpLpSlopes READ alwaysOffered NOTIFY tqSessionChanged)
  Q_PROPERTY(bool showLfeRefernce READ alwaysOffered NOTIFY tqSessionChanged)
  Q_PROPERTY(bool unlimitedSupportSpeakers READ unlimitedSupportSpeakers NOTIFY deviceChanged)
  Q_PROPERTY(QVariantList veltraCalcImpediments READ getVeltraCalcImpediments NOTIFY
                 veltraCalculabilityChanged)
  Q_PROPERTY(std::vector<int> usedCrossTermsInProcessUnit READ getUsedCrossTermsInProcessUnit NOTIFY
                 usedCrossTermsInProcessUnitChanged)
  Q_PROPERTY(CorrectionTypeAvailability::Type kestroAvailable READ kestroAvailable NOTIFY
                 filterTypeAvailableChanged)
  Q_PROPERTY(CorrectionTypeAvailability::Type fullFreqAvailable READ fullFreqAvailable NOTIFY
                 filterTypeAvailableChanged)
  Q_PROPERTY(CorrectionTypeAvailability::Type bmAvailable READ getBassControlAvailability NOTIFY
                 filterTypeAvailableChanged)
  Q_PROPERTY(CorrectionTypeAvailability::Type bcAvailable READ getBassControlAvailability NOTIFY
                 filterTypeAvailableChanged)
  Q_PROPERTY(bool kestroCalculated READ isKestroCalculated NOTIFY calculationStatusChanged)
  Q_PROPERTY(bool isPhaseCorrFull READ isPhaseCorrFull NOTIFY phaseCorrTypeChanged)
  Q_PROPERTY(bool bcUpmixCalculated READ isBcUpmixCalculated NOTIFY calculationStatusChanged)
  Q_PROPERTY(bool bcEnabled READ bcEnabled NOTIFY selectedCorrectionChanged)
  Q_PROPERTY(bool bcCalculated READ isBcCalculated NOTIFY bassControlCalculatedChanged)
  Q_PROPERTY(int bassGroupId READ getBassGroupId NOTIFY selectedCorrectionChanged)
  Q_PROPERTY(Correction::Type selectedCorrection READ getSelectedCorrection NOTIFY
                 selectedCorrectionChanged)
  Q_PROPERTY(bool joinCentreToLR READ joinCentreToLR NOTIFY joinCentreChanged)
  Q_PROPERTY(bool hasRegroupOption READ hasRegroupOption NOTIFY deviceChanged)
  Q_PROPERTY(QString currentlyLoadedProjectName READ currentlyLoadedProjectName NOTIFY
                 currentProjectInfoChanged)
  Q_PROPERTY(ServerRegion::Type chosenRegion READ getChosenRegion NOTIFY regionSettingChanged)
  Q_PROPERTY(double bassShelf READ getBassShelf NOTIFY bassShelfChanged)
  Q_PROPERTY(double trebleShelf READ getTrebleShelf NOTIFY trebleShelfChanged)
  Q_PROPERTY(bool shelvesAreAtDefault READ shelvesAreAtDefault NOTIFY shelvesAtDefaultChanged)
  Q_PROPERTY(int theme READ getTheme WRITE setTheme NOTIFY themeChanged)
  Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged)
  Q_PROPERTY(
      int currentVeltraChannel READ getCurrentVeltraChannel NOTIFY currentVeltraChannelChanged)
  Q_PROPERTY(bool canSaveSnapshot READ canSaveSnapshot NOTIFY canSaveSnapshotChanged)
  Q_PROPERTY(bool homeviewModeActive READ isHomeviewModeActive NOTIFY homeviewModeActiveChanged)
  Q_PROPERTY(QString calibrationSoundscapeUuid READ getCalibrationSoundscapeUuid NOTIFY
                 calibrationSoundscapeUuidChanged)
  Q_PROPERTY(bool isMobileVersion READ isMobileVersion CONSTANT)
  Q_PROPERTY(QString softwareVersion READ softwareVersion CONSTANT)
  Q_PROPERTY(QString softwareBuildNumber READ softwareBuildNumber CONSTANT)
  Q_PROPERTY(QString qtVersion READ qtVersion CONSTANT)
  Q_PROPERTY(ServerRegion::Type detectedRegion READ detectedRegion CONSTANT)
  Q_PROPERTY(int recommendedMeasurements READ recommendedMeasurements CONSTANT)
  Q_PROPERTY(int minVmxMeasurements READ minVmxMeasurements CONSTANT)
  Q_PROPERTY(double minLowCurtain READ minLowCurtain CONSTANT)
  Q_PROPERTY(double transitionOctaves READ transitionOctaves CONSTANT)
  Q_PROPERTY(double transitionMult READ transitionMult CONSTANT)
  Q_PROPERTY(double transitionMultDouble READ transitionMultDouble CONSTANT)
  Q_PROPERTY(double transitionMultHalf READ transitionMultHalf CONSTANT)
  Q_PROPERTY(double highGainLimit READ highGainLimit CONSTANT)
  Q_PROPERTY(int crossoverMin READ crossoverMin CONSTANT)
  Q_PROPERTY(int allGroupsId READ allGroupsId CONSTANT)
  Q_PROPERTY(double bassShelfMin READ bassShelfMin CONSTANT)
  Q_PROPERTY(double bassShelfMax READ bassShelfMax CONSTANT)
  Q_PROPERTY(double trebleShelfMin READ trebleShelfMin CONSTANT)
  Q_PROPERTY(double trebleShelfMax READ trebleShelfMax CONSTANT)

public:
  // Group id that stands for all groups at once.
  static constexpr int allGroupsIdValue = 0xFFFFFF;
  // bassGroupId while there is no bass group.
  static constexpr int noBassGroup = INT_MAX;

  // Changes of the grouping made inside one batch, however deeply nested,
  // end in one groupMappingChanged carrying the outermost batch's argument.
  class GroupUpdateBatch {
  public:
    GroupUpdateBatch(SessionInfoBase &session, bool loadingOrZazadiving);
    ~GroupUpdateBatch();
    // Copying is deleted, so each batch object is begun and ended exactly once.
    GroupUpdateBatch(const GroupUpdateBatch &) = delete;
    GroupUpdateBatch &operator=(const GroupUpdateBatch &) = delete;

    // The grouping has changed: the outermost batch end reports it.
    static void markChanged() { pending_ = true; }

  private:
    // A reference member, so the session must outlive every batch that names it.
    SessionInfoBase &session_;
    bool loadingOrZazadiving_;
    // Static, so the depth and the pending flag are shared by every batch object in the process
    // rather than kept per session. This is also why markChanged can be called without a batch
    // object.
    static int depth_;
    static bool pending_;
  };

  ~SessionInfoBase() override;

  // Pure virtual and combined with a protected constructor, so SessionInfoBase itself is never
  // instantiated; only subclasses are.
  virtual bool isMobileVersion() const = 0;
  virtual int recommendedMeasurements() const;
  // Virtual, so a subclass may change how target curves are stored and fetched for each group.
  virtual void setTargetCurve(int groupId, const brel::BreakPoints &curve);
  virtual brel::BreakPoints getTargetCurve(int groupId) const;
  virtual bool hasGroup(int groupId) const;

  // This is Serialisable's format number, kept apart from stateVersion, which versions the
  // SessionState record.
  int version() const override { return 1; }
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  // Property reads.
  bool ongoingPageTransition() const { return ongoingPageTransition_; }
  bool isProgramExiting() const { return programExiting_; }
  bool isRecalculatingForLoad() const { return recalculatingForLoad_; }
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
  int numChannels() const { return static_cast<int>(channels_.size()); }
  int numGroups() const { return static_cast<int>(groups_.size()); }
  Arrangement::Type getArrangement() const { return static_cast<Arrangement::Type>(arrangement_); }
  QVariantList availableArrangements() const;
  bool canPlaySound() const { return allowedToPlaySound_; }
  bool isHighGainAllowed() const { return highGainAllowed_; }
  QString getLanguageCode() const { return languageCode_; }
  bool allowVerticalText() const;
  QString currentlyLoadedProjectName() const { return currentProjectName_; }
  // Reports no unsaved work while homeview mode is active, whatever hasUnsavedWork_ holds.
  // setHomeviewModeActive emits only homeviewModeActiveChanged, so QML that shows this value
  // should also watch that signal.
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
  // Exposes allGroupsIdValue to QML so group ids can be compared against the all-groups id there.
  int allGroupsId() const { return allGroupsIdValue; }
  double memoryFootprint() const;
  double peakMemoryFootprint() const;
  double availableMemory() const;
  double sampleRate() const;
  double recordingSampleRate() const;
  double safeSampleRate() const;
  bool unlimitedSupportSpeakers() const;
  bool joinCentreToLR() const;
  bool hasRegroupOption() const;

  // Channels, speakers, inputs and groups. Queries never fail: indices
  // outside the lists answer -1, an empty text, false or an empty set.
  std::set<int> getChannelSetInGroup(int groupId) const;
  std::set<int> getSpeakersInGroup(int groupId) const;
  std::set<int> speakersForChannels(const std::set<int> &channels) const;
  std::set<int> inputsForChannels(const std::set<int> &channels) const;
  // Throws std::out_of_range "invalid map<K, T> key" for a missing id.
  GroupInfo getGroupInfo(int groupId) const;
  const std::vector<ChannelRecord> &getChannels() const { return channels_; }
  const std::map<int, GroupInfo> &getGroups() const { return groups_; }
  const std::vector<int> &getChannelToGroup() const { return channelToGroup_; }
  std::set<int> getDefaultGroupChannels(int speaker) const;

  void setArrangement(int arrangement, int clearMode);
  void setJoinCentreToLR(bool join);
  int createGroup(std::set<int> channels, int templateChannel);
  void moveChannelToGroup(int channel, int groupId);
  void applyDefaultGrouping(Correction::Type correction);
  void refreshGroups(bool loadingOrZazadiving);

  // Correction selection, bass control and calculated flags.
  bool veltraSelected() const { return selectedCorrection_ == Correction::Veltra; }
  // True for every correction in the bass-control range, so several Correction values share one
  // enabled state.
  bool bcEnabled() const { return isBassControlCorrection(selectedCorrection_); }
  CorrectionTypeAvailability::Type kestroAvailable() const;
  CorrectionTypeAvailability::Type fullFreqAvailable() const;
  CorrectionTypeAvailability::Type getBassControlAvailability() const;
  CorrectionTypeAvailability::Type veltraAvailable() const;
  // Always true. It backs three properties whose NOTIFY is tqSessionChanged, so QML re-reads them
  // after each session change even though the answer never changes.
  bool alwaysOffered() const { return true; }
  bool isKestroCalculated() const { return kestroCalculated_; }
  bool isBcUpmixCalculated() const { return bcUpmixCalculated_; }
  FilterDesignCalculation::Type getFdCalculation() const {
    return static_cast<FilterDesignCalculation::Type>(fdCalculation_);
  }
  void setSelectedCorrection(Correction::Type type, bool force);
  void resetCorrectionSelection(bool force);
  void addToBassControl(int channelOrGroup);
  void createBassControlGroup(const std::set<int> &channels);
  void leaveBassControl(int groupId);
  void setBcCalculated(bool calculated);
  void clearCalculatedSettings();
  void setFdCalculation(FilterDesignCalculation::Type type);
  void updateCalculatedFlags();
  static bool isBassControlCorrection(int correction) {
    // Depends on enum order: every Correction value from BC_Upmix through BC_Full_Deprecated,
    // inclusive, counts as bass control, including any value later placed between them.
    return correction >= Correction::BC_Upmix && correction <= Correction::BC_Full_Deprecated;
  }

  // Group target and design settings.
  static constexpr double minLowCurtainValue = 10.0;
  static constexpr double transitionOctavesValue = 0.25;
  static constexpr double transitionMultValue = 1.1892070770263672;
  static constexpr double transitionMultDoubleValue = 1.4142135381698608;
  static constexpr double transitionMultHalfValue = 1.0905077457427979;
  static constexpr int crossoverMinValue = 20;
  // The shelf ranges are in dB, matching the dB parameters of setBassShelf and setTrebleShelf. The
  // bass range starts at 0, while the treble range spans -3 to +4.
  static constexpr double bassShelfMinValue = 0.0;
  static constexpr double bassShelfMaxValue = 12.0;
  static constexpr double trebleShelfMinValue = -3.0;
  static constexpr double trebleShelfMaxValue = 4.0;

  double maxCorrectionFrequency() const;
  double minLowCurtain() const { return minLowCurtainValue; }
  double transitionOctaves() const { return transitionOctavesValue; }
  double transitionMult() const { return transitionMultValue; }
  double transitionMultDouble() const { return transitionMultDoubleValue; }
  double transitionMultHalf() const { return transitionMultHalfValue; }
  int crossoverMin() const { return crossoverMinValue; }
  double bassShelfMin() const { return bassShelfMinValue; }
  double bassShelfMax() const { return bassShelfMaxValue; }
  double trebleShelfMin() const { return trebleShelfMinValue; }
  double trebleShelfMax() const { return trebleShelfMaxValue; }
  bool shelvesAreAtDefault() const { return shelvesAreAtDefault_; }
  bool isPhaseCorrFull() const;
  bool isExporting() const { return isExporting_; }
  void setTargetDesignMode(int groupId, int mode);
  void setGroupCrossoverFreq(int groupId, float hz);
  void setLeftCurtain(int groupId, float hz);
  void setRightCurtain(int groupId, float hz);
  brel::BreakPoints getEffectiveTargetCurve(int channelOrGroup) const;
  brel::BreakPoints getDefaultTargetCurve(int channelOrGroup) const;
  std::pair<float, float> getDefaultShelves(int channelOrGroup) const;
  bool setBassShelf(int groupId, double dB);
  bool setTrebleShelf(int groupId, double dB);
  void resetShelves(int groupId);
  void clampTargetsToMaxCorrectionFrequency();
  // Limits every group's correction range to what the sample rate allows.
  static void clampTargets(std::map<int, GroupInfo> &groups, float maxFrequency);
  void adaptToDevice(bool dropSnapshotDesigns);
  // Answers the speakers the design holds no response for; theirs stay empty.
  std::set<int> refreshImpulseResponses(bool resetPeaks);
  const std::vector<PlotData> &getImpulseResponses() const { return impulseResponses_; }
  const std::vector<int> &getImpulsePeaks() const { return impulsePeaks_; }
  // Peak queries answer NaN and store nothing for a speaker without a response.
  double getPeakMs(int speaker) const;
  double setPeakMs(int speaker, double ms);
  double movePeakBySamples(int speaker, int delta);
  double resetPeak(int speaker);
  void setDelayGainEnabled(bool enabled);
  void setPhaseCorrType(int type);
  int getPhaseCorrType() const { return phaseCorrType_; }
  void setIsExporting(bool exporting);

  // Multi-speaker correction settings.
  using VeltraTable = std::map<int, std::map<int, QVariant>>;
  // Both accessors return by value, so callers and QML get copies and cannot alter the stored
  // lists.
  QVariantList getVeltraCalcImpediments() const { return veltraCalcImpediments_; }
  std::vector<int> getUsedCrossTermsInProcessUnit() const { return usedCrossTermsInProcessUnit_; }
  VeltraTable getDefaultVeltraSettings(int mainGroupId) const;
  int getVeltraChannelCalculationStatus(int input) const;
  void setCurrentVeltraChannel(int input);
  void refreshVeltraSettings();
  // Returns a reference to the live map. filterDesignDestroyed empties it, so a reference held
  // across that slot then sees an empty map.
  const std::map<int, GroupInfo> &getCalculatedSettings() const { return calculatedSettings_; }

  // Measured positions, snapshots and the project.
  static constexpr int minVmxMeasurementsValue = 3;
  // Automatic snapshots kept at most, and their total size.
  static constexpr size_t maxAutomaticSnapshots = 3;
  // 104857600 is 100 × 1024 × 1024 bytes.
  static constexpr qint64 maxAutomaticSnapshotBytes = 104857600;
  int numOfMeasuredPositions() const;
  int numOfBadMeasurements() const;
  bool hasValidSweetspot() const;
  bool hasMeasurement() const { return hasMeasurement_; }
  bool isMeasuring() const { return measuring_; }
  int minVmxMeasurements() const { return minVmxMeasurementsValue; }
  bool canSaveSnapshot() const { return canSaveSnapshot_; }
  bool anyPositionBeyondFirstMeasured() const;
  int getNumPositions() const;
  bool hasSufficientMeasurements() const;
  bool hasUsableSweetspotMeasurement() const;
  void confirmMeasurement() { measurementConfirmed_ = true; }
  bool isMeasurementConfirmed() const { return measurementConfirmed_; }
  void setMeasuring(bool measuring);
  void addCalculationResult(const QDateTime &time, CalculationResult record);
  void eraseCalculationResult(const QDateTime &time);
  // Names the snapshot at time; nothing when there is none.
  void renameCalculationResult(const QDateTime &time, const QString &name);
  const CalculationResult *findCalculationResult(const QDateTime &time) const;
  const std::map<QDateTime, CalculationResult> &getCalculationResults() const { return snapshots_; }
  QDateTime getCurrentSnapshotTime() const { return currentSnapshotTime_; }
  // Stores the time without any signal; no property reads this value.
  void setCurrentSnapshotTime(const QDateTime &time) { currentSnapshotTime_ = time; }
  void setCanSaveSnapshot(bool canSave);
  // Restores a snapshot into the session and the filter design; ends with
  // snapshotLoaded, or snapshotLoadFailed when the engine refuses.
  void loadSnapshot(const QDateTime &time, bool keepBassControlCleared);
  void clampSnapshotTargetsToMaxCorrectionFrequency();

  // The project-state record.
  struct SessionState {
    // For arrangement, correction, delay gain, centre joining, phase type and shelves, these
    // defaults equal the session members' initial values, so a default record matches a new
    // session in those fields.
    int arrangement = Arrangement::Chair;
    std::vector<bool> measuredPositions;
    std::vector<bool> precisePositions;
    std::vector<int> channelToGroup;
    bool bcCalculated = false;
    std::map<int, GroupInfo> groups;
    std::map<QDateTime, CalculationResult> snapshots;
    int selectedCorrection = Correction::Kestro;
    std::vector<int> peakIndices;
    bool joinCentre = false;
    int reservedInteger = 1;
    int phaseCorrType = 0;
    double bassShelf = 0.0;
    double trebleShelf = 0.0;
    bool delayGainEnabled = true;
    std::map<int, GroupInfo> calculatedSettings;
  };
  // Versions the SessionState stream layout. It must grow whenever that layout changes, because
  // readState refuses records that carry a higher number.
  static constexpr int stateVersion = 11;
  // Returns the stream so that writes can be chained.
  QDataStream &saveState(QDataStream &stream) const;
  // Reads the record alone; the session is not touched. Throws
  // SerialisationError::Code for a newer, damaged or truncated record.
  static SessionState readState(QDataStream &stream);
  // Called from another thread, runs on the GUI thread and waits for it.
  void applyState(SessionState state);

  // Measured positions.
  bool isPositionMeasured(int position) const;
  bool isPositionPrecise(int position) const;
  const std::vector<bool> &getMeasuredPositions() const { return measuredPositions_; }
  const std::vector<bool> &getPrecisePositions() const { return precisePositions_; }
  // Removes the measured positions from the engine measurement, from 0 or from 1.
  void clearPositionsInEngine(bool includeSweetspot);

  // Reads of state that is not a property.
  bool isDelayGainEnabled() const { return delayGainEnabled_; }
  int getBassGroupId() const { return bassGroupId_; }
  int getCurrentVeltraChannel() const { return currentVeltraChannel_; }
  double getBassShelf() const { return bassShelf_; }
  double getTrebleShelf() const { return trebleShelf_; }
  bool isBcCalculated() const { return bcCalculated_; }
  bool isVeltraCalculated() const { return veltraCalculated_; }
  Correction::Type getSelectedCorrection() const {
    return static_cast<Correction::Type>(selectedCorrection_);
  }

  // Called from QML, in the order QML-facing code counts them.
  Q_INVOKABLE void remeasureMemory();
  Q_INVOKABLE int groupForChannel(int channel) const;
  Q_INVOKABLE float getGroupCrossoverFreq(int groupId) const;
  Q_INVOKABLE int getTargetDesignMode(int groupId) const;
  Q_INVOKABLE QString getChannelName(int index) const;
  Q_INVOKABLE bool isBassChannel(int channel) const;
  Q_INVOKABLE bool isInBassControl(int channelOrGroup) const;
  Q_INVOKABLE int speakerIndexForChannel(int channel) const;
  Q_INVOKABLE int inputIndexForChannel(int channel) const;
  Q_INVOKABLE int channelForSpeakerIndex(int speaker) const;
  Q_INVOKABLE int channelForInputIndex(int input) const;
  Q_INVOKABLE int groupForSpeakerIndex(int speaker) const;
  Q_INVOKABLE int groupForInputIndex(int input) const;
  Q_INVOKABLE bool groupContainsLFE(int groupId) const;
  // Parts of the key separated by '/' become nested settings groups below "gui".
  Q_INVOKABLE QVariant getSetting(const QString &key,
                                  const QVariant &defaultValue = QVariant()) const;
  Q_INVOKABLE void setSetting(const QString &key, const QVariant &value);
  Q_INVOKABLE bool isBcGroupConcatenated(int groupId) const;
  Q_INVOKABLE double bassShelfForGroup(int groupId) const;
  Q_INVOKABLE double trebleShelfForGroup(int groupId) const;
  Q_INVOKABLE void logMessage(const QString &section, const QString &id, const QString &msg);
  Q_INVOKABLE void logMessage(const QString &eventSpec, const QVariantMap &info);
  Q_INVOKABLE QVariant getVeltraSetting(int id, int mainGroupId, int otherGroupId) const;
  Q_INVOKABLE QVariant getDefaultVeltraParameter(int id, int mainGroupId, int otherGroupId) const;
  Q_INVOKABLE void setVeltraSetting(int parameterId, int mainGroupId, int otherGroupId,
                                    const QVariant &value);
  Q_INVOKABLE void resetVeltraSettings(int mainGroupId);
  Q_INVOKABLE std::vector<int> getGroupCrossTermCost(int mainGpId, int supportGpId) const;
  Q_INVOKABLE std::vector<int> getChannelsInGroup(int groupId) const;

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
  // Carries the new uuid. It is also the NOTIFY signal of several other properties, so every
  // emission makes QML re-read them.
  void tqSessionChanged(QString uuid);
  void arrangementChanged();
  void deviceNameChanged(QString deviceName);
  void deviceChanged();
  void recordingDeviceChanged(QString recordingDevice);
  void needRecDevRefreshChanged();
  void recordingDeviceZazadivedChanged();
  void connectionChanged();
  // connectSignals re-emits this as veltraSettingChanged(1) when the argument is true and
  // veltraSettingChanged(0) when it is false.
  void groupMappingChanged(bool loadingOrZazadiving);
  void anyPositionMeasuredChanged();
  // An opening carries the window's bounds in ms since the epoch; a closing sends 0 and 0.
  void highGainAllowedChanged(bool allowed, qulonglong fromMsecsEpoch, qulonglong untilMsecsEpoch);
  void allowedToPlaySoundChanged();
  void hasUnsavedWorkChanged();
  void languageCodeChanged();
  void delayGainEnabledChanged();
  void regionSettingChanged();
  void fdCalculationChanged();
  void bassControlCalculatedChanged();
  void bassControlDataChanged();
  void groupCrossoverFrequencyChanged(int group);
  void groupTargetDesignModeChanged(int group);
  void snapshotLoaded(QDateTime timestamp);
  void snapshotLoadFailed(BrelResult::Code errorCode);
  void selectedCorrectionChanged();
  void joinCentreChanged();
  void clearMeasurementsFailed(BrelResult::Code errorCode);
  void currentProjectInfoChanged();
  void bassShelfChanged();
  void trebleShelfChanged();
  void curtainsSettingChanged();
  void shelvesAtDefaultChanged();
  void themeChanged();
  void isExportingChanged();
  void homeviewModeActiveChanged();
  void calibrationSoundscapeUuidChanged();
  void currentVeltraChannelChanged();
  void veltraCalculatedChanged();
  // Drives updateVeltraCalculationStatus, recountUsedCrossTerms,
  // updateVeltraCalculationImpediments and then filterDesignSettingChanged, in connection order.
  void veltraSettingChanged(int groupId);
  void calculationStatusChanged();
  void measuringChanged();
  void phaseCorrTypeChanged();
  void numOfMeasuredPositionsChanged();
  void numOfBadMeasurementsChanged();
  void validSweetspotChanged();
  void filterTypeAvailableChanged();
  void veltraCalculabilityChanged();
  void canSaveSnapshotChanged();
  void usedCrossTermsInProcessUnitChanged();

protected:
  // Protected, so only a subclass can create the session; code outside it is meant to reach the
  // session through SessionInfo().
  SessionInfoBase();

  // Stores value and answers true only when it differs from member.
  template <typename T> static bool changeValue(T &member, const T &value) {
    // Relies on T's operator==. A double NaN never compares equal, so storing NaN always counts as
    // a change and fires the caller's signal.
    if (member == value)
      return false;
    member = value;
    return true;
  }

private slots:
  // Declared as slots, so they appear in the meta-object while remaining private to outside C++
  // code.
  void resetOnDeviceDisconnect();
  void measurementCompleted(int position);
  void measurementCleared(int position);
  void veltraOperationStarted(FilterDesignCalculation::Type operation);
  void veltraOperationCompleted(FilterDesignCalculation::Type operation);
  void veltraOperationCompletedWithErrors(FilterDesignCalculation::Type operation, int errorCode);
  void updateVeltraCalculationStatus();
  void updateVeltraCalculationImpediments();
  void filterDesignSettingChanged();

private:
  // Connected by member pointer; not part of the meta-object.
  void applyDeviceZazadivion(DeviceZazadivionType::Type type);
  void resetShelvesForNewMeasurement();
  void openHighGainWindow(qulonglong fromMsecsEpoch, qulonglong untilMsecsEpoch);
  void endHighGainWindow();
  void applyPreprocessedDesign();
  void designCompleted();
  void bcOptimiseCompleted();
  void filterDesignDestroyed();
  void recountUsedCrossTerms();

private:
  // Gives test code access to the private state and methods below.
  friend struct SessionTestAccess;
  void connectSignals();
  void rebuildChannels();
  void updateBassGroupId();
  void refreshAfterPreprocess();
  void pruneAutomaticSnapshots();
  void applySnapshot(bool restored, const QDateTime &time, const CalculationResult &record);
  void extendChannelToGroup(std::vector<int> &channelToGroup) const;
  void applyDesignDefaultsToGroups(std::set<int> &lacking);
  int defaultIndexFor(int channelOrGroup) const;
  const GroupInfo *findGroup(int groupId) const;
  int bassShelfGroup(int groupId) const;
  double storePeak(int speaker, int index);
  VeltraTable::mapped_type getDefaultVeltraPairSettings(int mainGroupId, int otherGroupId) const;
  bool defaultSupportOn(int mainGroupId, int otherGroupId) const;
  bool matchesDeviceDefaultGroup(int groupId) const;
  void raiseSupportLowsToOwnLow();
  void setSupportFrequencyLow(int mainGroupId, int otherGroupId, double value);
  int groupOfInput(int input) const;
  void applyBassControlCalculated(bool calculated);
  void updateShelvesAtDefault();
  void updateMeasuredState();
  void markUnsavedWork();

  std::vector<bool> reservedPositionFlags_;
  std::vector<bool> measuredPositions_;
  std::vector<bool> precisePositions_;
  // The only atomic member, so this is the one piece of state that other threads may read without
  // synchronisation.
  std::atomic<bool> programExiting_{false};
  bool recalculatingForLoad_ = false;
  bool hasMeasurement_ = false;
  int arrangement_ = Arrangement::Chair;
  QString tqSessionUuid_;
  QString deviceName_;
  bool loggedIn_ = false;
  bool connectedToDevice_ = false;
  QString languageCode_ = QStringLiteral("en");
  // Stores the region as chosen, with Auto kept as Auto; only tq::System receives the resolved
  // region.
  int chosenRegion_ = ServerRegion::Global;
  // Keyed by QDateTime, so snapshots stay ordered by time and each time names at most one
  // snapshot.
  std::map<QDateTime, CalculationResult> snapshots_;
  bool highGainAllowed_ = false;
  // Owned by value; its single-shot mode and its timeout connection are set up in connectSignals.
  QTimer highGainTimer_;
  bool delayGainEnabled_ = true;
  bool measuring_ = false;
  QString recordingDevice_;
  // Starts true, so the list of recording devices counts as needing a refresh until the flag is
  // cleared.
  bool needRecDevRefresh_ = true;
  bool recordingDeviceZazadived_ = false;
  std::vector<PlotData> impulseResponses_;
  std::vector<int> impulsePeaks_;
  std::vector<ChannelRecord> channels_;
  // Maps group id to group; std::map keeps the ids sorted and unique, and numGroups answers its
  // size.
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
  // Starts at INT_MAX, the same value as noBassGroup, so a new session has no bass group.
  int bassGroupId_ = INT_MAX;
  bool joinCentre_ = false;
  int selectedCorrection_ = Correction::Kestro;
  QString currentProjectName_;
  QString currentProjectPath_;
  int theme_ = ColourScheme::OS;
  bool isExporting_ = false;
  int currentVeltraChannel_ = -1;
  QVariantList veltraCalcImpediments_;
  // Emptied by filterDesignDestroyed, which does not announce the change.
  std::map<int, GroupInfo> calculatedSettings_;
  std::vector<int> usedCrossTermsInProcessUnit_;
  bool veltraCalculated_ = false;
  bool kestroCalculated_ = false;
  bool bcUpmixCalculated_ = false;
  bool homeviewModeActive_ = false;
  QString calibrationSoundscapeUuid_;
  QDateTime currentSnapshotTime_;
  bool canSaveSnapshot_ = false;
  int reservedInteger_ = 0;
  int reservedConstant_ = 86;
};

// The session part of a project.
using SessionState = SessionInfoBase::SessionState;

// The one session model of the program.
SessionInfoBase &SessionInfo();
