// Every QML-facing class's meta-object against one table: the order, kinds,
// access and signatures of its methods and the types, access and change
// signals of its properties, which QML files and connections by name rely on.
// Then what a user of those interfaces meets: change signals, connections by
// signature and calls with bad input.
#include "AppTestSupport.h"

#include "core/account/AccountData.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"
#include "views/homeview/AddNewRoomDesktop.h"
#include "views/homeview/EnvironmentDesktop.h"
#include "views/homeview/HomeviewDesktop.h"
#include "views/homeview/SoundscapeControlDesktop.h"
#include "views/homeview/SoundscapeEditorDesktop.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/device/DeviceInfo.h"
#include "wrappers/export/BrelFilterExport.h"
#include "wrappers/lan/UPnPHandler.h"
#include "wrappers/measurement/Measurement.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A method row: "[private ]signal|slot|method <return type> <signature>".
// A property row: "<type> <name> R|RW|C [<change signal>]".
struct ClassInterface {
  // The name the meta-object must report, namespace included (for example "brel::Device").
  // SCOPED_TRACE and the failure messages also print it.
  const char *className;
  // The meta-object under test. Only the methods and properties it declares itself are compared,
  // from its offsets onwards. SessionInfoDesktop's rows therefore leave out everything
  // SessionInfoBase declares, and that is checked under SessionInfoBase's own entry.
  const QMetaObject *meta;
  // An object of the class, for the casts; owned elsewhere.
  std::function<QObject *()> sample;
  // Names handed to qt_metacast on the sample, each of which must give a non-null pointer. Every
  // entry lists the class's own name, then base or interface names it must also answer to.
  std::vector<const char *> casts;
  // Rows in meta-object order, compared index by index. Reordering two declarations fails even
  // when the set is unchanged, and each overload takes its own row.
  std::vector<const char *> methods;
  // Rows in declaration order. The first word of each row is the expected type name, which
  // propertyRow may look up in typeAliases.
  std::vector<const char *> properties;
};

// Type names that stand for another type in the interfaces.
const std::map<std::string, std::string> typeAliases = {
    {"dB", "float"},
    {"Task", "SoundscapeControlTask::Type"},
    {"Status", "SoundscapeControlStatus::Type"},
};

// Made once and never destroyed: nothing of it may run after the application ends.
template <typename T> QObject *heldSample() {
  // One object per instantiation of T, built on the first call and shared by every later call.
  // Because it is built lazily, it is constructed only after the test has set up the application.
  static T *object = new T;
  // Returned as a plain QObject pointer so the template fits the sample field's std::function
  // without a lambda.
  return object;
}

// Builds the expectation table once, on first use, and hands out a reference to it for the rest of
// the run.
const std::vector<ClassInterface> &interfaces() {
  // Within each entry the method rows run signals, then slots, then invokable methods, which is
  // the order moc gives them, each group in declaration order. Singletons supply their sample
  // through instance(). Classes without one use heldSample.
  static const std::vector<ClassInterface> table = {
      {"SessionInfoBase",
       &SessionInfoBase::staticMetaObject,
       [] { return SessionInfoDesktop::instance(); },
       {"SessionInfoBase", "SessionInfoDesktop", "Serialisable"},
       {
           "signal void memoryRemeasured()",
           "signal void ongoingPageTransitionChanged()",
           "signal void pageTransitionStarted()",
           "signal void pageTransitionEnded()",
           "signal void programExitStarted()",
           "signal void recalculatingChanged()",
           "signal void tqSessionChanged(QString)",
           "signal void arrangementChanged()",
           "signal void deviceNameChanged(QString)",
           "signal void deviceChanged()",
           "signal void recordingDeviceChanged(QString)",
           "signal void needRecDevRefreshChanged()",
           "signal void recordingDeviceZazadivedChanged()",
           "signal void connectionChanged()",
           "signal void groupMappingChanged(bool)",
           "signal void anyPositionMeasuredChanged()",
           "signal void highGainAllowedChanged(bool,qulonglong,qulonglong)",
           "signal void allowedToPlaySoundChanged()",
           "signal void hasUnsavedWorkChanged()",
           "signal void languageCodeChanged()",
           "signal void delayGainEnabledChanged()",
           "signal void regionSettingChanged()",
           "signal void fdCalculationChanged()",
           "signal void bassControlCalculatedChanged()",
           "signal void bassControlDataChanged()",
           "signal void groupCrossoverFrequencyChanged(int)",
           "signal void groupTargetDesignModeChanged(int)",
           "signal void snapshotLoaded(QDateTime)",
           "signal void snapshotLoadFailed(BrelResult::Code)",
           "signal void selectedCorrectionChanged()",
           "signal void joinCentreChanged()",
           "signal void clearMeasurementsFailed(BrelResult::Code)",
           "signal void currentProjectInfoChanged()",
           "signal void bassShelfChanged()",
           "signal void trebleShelfChanged()",
           "signal void curtainsSettingChanged()",
           "signal void shelvesAtDefaultChanged()",
           "signal void themeChanged()",
           "signal void isExportingChanged()",
           "signal void homeviewModeActiveChanged()",
           "signal void calibrationSoundscapeUuidChanged()",
           "signal void currentVeltraChannelChanged()",
           "signal void veltraCalculatedChanged()",
           "signal void veltraSettingChanged(int)",
           "signal void calculationStatusChanged()",
           "signal void measuringChanged()",
           "signal void phaseCorrTypeChanged()",
           "signal void numOfMeasuredPositionsChanged()",
           "signal void numOfBadMeasurementsChanged()",
           "signal void validSweetspotChanged()",
           "signal void filterTypeAvailableChanged()",
           "signal void veltraCalculabilityChanged()",
           "signal void canSaveSnapshotChanged()",
           "signal void usedCrossTermsInProcessUnitChanged()",
           "private slot void resetOnDeviceDisconnect()",
           "private slot void measurementCompleted(int)",
           "private slot void measurementCleared(int)",
           "private slot void veltraOperationStarted(FilterDesignCalculation::Type)",
           "private slot void veltraOperationCompleted(FilterDesignCalculation::Type)",
           "private slot void "
           "veltraOperationCompletedWithErrors(FilterDesignCalculation::Type,int)",
           "private slot void updateVeltraCalculationStatus()",
           "private slot void updateVeltraCalculationImpediments()",
           "private slot void filterDesignSettingChanged()",
           "method void remeasureMemory()",
           "method int groupForChannel(int)",
           "method float getGroupCrossoverFreq(int)",
           "method int getTargetDesignMode(int)",
           "method QString getChannelName(int)",
           "method bool isBassChannel(int)",
           "method bool isInBassControl(int)",
           "method int speakerIndexForChannel(int)",
           "method int inputIndexForChannel(int)",
           "method int channelForSpeakerIndex(int)",
           "method int channelForInputIndex(int)",
           "method int groupForSpeakerIndex(int)",
           "method int groupForInputIndex(int)",
           "method bool groupContainsLFE(int)",
           "method QVariant getSetting(QString,QVariant)",
           "method QVariant getSetting(QString)",
           "method void setSetting(QString,QVariant)",
           "method bool isBcGroupConcatenated(int)",
           "method double bassShelfForGroup(int)",
           "method double trebleShelfForGroup(int)",
           "method void logMessage(QString,QString,QString)",
           "method void logMessage(QString,QVariantMap)",
           "method QVariant getVeltraSetting(int,int,int)",
           "method QVariant getDefaultVeltraParameter(int,int,int)",
           "method void setVeltraSetting(int,int,int,QVariant)",
           "method void resetVeltraSettings(int)",
           "method std::vector<int> getGroupCrossTermCost(int,int)",
           "method std::vector<int> getChannelsInGroup(int)",
       },
       {
           "double memoryFootprint R memoryRemeasured",
           "double peakMemoryFootprint R memoryRemeasured",
           "double availableMemory R memoryRemeasured",
           "bool ongoingPageTransition R ongoingPageTransitionChanged",
           "bool programExiting R programExitStarted",
           "bool recalculatingForLoad R recalculatingChanged",
           "QString tamselZazadivSessionUuid R tqSessionChanged",
           "bool loggedIn R tqSessionChanged",
           "QString userEmail R tqSessionChanged",
           "bool connectedToDevice R connectionChanged",
           "QString deviceName R deviceNameChanged",
           "QString deviceId R deviceChanged",
           "QString systemConfig R deviceChanged",
           "QString manufacturer R deviceChanged",
           "QString recordingDevice R recordingDeviceChanged",
           "bool needRecDevRefresh RW needRecDevRefreshChanged",
           "bool recordingDeviceZazadived R recordingDeviceZazadivedChanged",
           "double sampleRate R deviceChanged",
           "double recordingSampleRate R deviceChanged",
           "double safeSampleRate R deviceChanged",
           "double maxCorrectionFrequncy R tqSessionChanged",
           "int numChannels R deviceChanged",
           "int numGroups R groupMappingChanged",
           "int numOfMeasuredPositions R numOfMeasuredPositionsChanged",
           "int numOfBadMeasurements R numOfBadMeasurementsChanged",
           "bool hasValidSweetspot R validSweetspotChanged",
           "Arrangement::Type arrangement R arrangementChanged",
           "QVariantList availableArrangements R tqSessionChanged",
           "bool canPlaySound R allowedToPlaySoundChanged",
           "bool hasMeasurement R anyPositionMeasuredChanged",
           "bool hasUnsavedWork RW hasUnsavedWorkChanged",
           "bool highGainAllowed R highGainAllowedChanged",
           "QString languageCode RW languageCodeChanged",
           "bool allowVerticalText R languageCodeChanged",
           "bool delayGainEnabled R delayGainEnabledChanged",
           "bool measuring R measuringChanged",
           "FilterDesignCalculation::Type fdCalculation R fdCalculationChanged",
           "bool veltraSelected R selectedCorrectionChanged",
           "bool veltraCalculated R veltraCalculatedChanged",
           "CorrectionTypeAvailability::Type veltraAvailable R filterTypeAvailableChanged",
           "bool infrabassAvailable R tqSessionChanged",
           "bool hpLpSlopes R tqSessionChanged",
           "bool showLfeRefernce R tqSessionChanged",
           "bool unlimitedSupportSpeakers R deviceChanged",
           "QVariantList veltraCalcImpediments R veltraCalculabilityChanged",
           "std::vector<int> usedCrossTermsInProcessUnit R usedCrossTermsInProcessUnitChanged",
           "CorrectionTypeAvailability::Type kestroAvailable R filterTypeAvailableChanged",
           "CorrectionTypeAvailability::Type fullFreqAvailable R filterTypeAvailableChanged",
           "CorrectionTypeAvailability::Type bmAvailable R filterTypeAvailableChanged",
           "CorrectionTypeAvailability::Type bcAvailable R filterTypeAvailableChanged",
           "bool kestroCalculated R calculationStatusChanged",
           "bool isPhaseCorrFull R phaseCorrTypeChanged",
           "bool bcUpmixCalculated R calculationStatusChanged",
           "bool bcEnabled R selectedCorrectionChanged",
           "bool bcCalculated R bassControlCalculatedChanged",
           "int bassGroupId R selectedCorrectionChanged",
           "Correction::Type selectedCorrection R selectedCorrectionChanged",
           "bool joinCentreToLR R joinCentreChanged",
           "bool hasRegroupOption R deviceChanged",
           "QString currentlyLoadedProjectName R currentProjectInfoChanged",
           "ServerRegion::Type chosenRegion R regionSettingChanged",
           "double bassShelf R bassShelfChanged",
           "double trebleShelf R trebleShelfChanged",
           "bool shelvesAreAtDefault R shelvesAtDefaultChanged",
           "int theme RW themeChanged",
           "bool isExporting R isExportingChanged",
           "int currentVeltraChannel R currentVeltraChannelChanged",
           "bool canSaveSnapshot R canSaveSnapshotChanged",
           "bool homeviewModeActive R homeviewModeActiveChanged",
           "QString calibrationSoundscapeUuid R calibrationSoundscapeUuidChanged",
           "bool isMobileVersion C",
           "QString softwareVersion C",
           "QString softwareBuildNumber C",
           "QString qtVersion C",
           "ServerRegion::Type detectedRegion C",
           "int recommendedMeasurements C",
           "int minVmxMeasurements C",
           "double minLowCurtain C",
           "double transitionOctaves C",
           "double transitionMult C",
           "double transitionMultDouble C",
           "double transitionMultHalf C",
           "double highGainLimit C",
           "int crossoverMin C",
           "int allGroupsId C",
           "double bassShelfMin C",
           "double bassShelfMax C",
           "double trebleShelfMin C",
           "double trebleShelfMax C",
       }},
      {"SessionInfoDesktop",
       &SessionInfoDesktop::staticMetaObject,
       [] { return SessionInfoDesktop::instance(); },
       {"SessionInfoDesktop", "SessionInfoBase", "Serialisable"},
       {
           "signal void maySelectDeviceChanged(bool)",
           "signal void fontSizeModifierChanged()",
           "signal void autosavedProjectAvailableChanged()",
           "signal void homeviewAvailableChanged()",
           "signal void hasDebugDeveloperAccessChanged()",
           "method QString randomName()",
           "method QString localFilePath(QUrl)",
       },
       {
           "bool maySelectDevice RW maySelectDeviceChanged",
           "double fontSizeModifier RW fontSizeModifierChanged",
           "bool autosavedProjectAvailable R autosavedProjectAvailableChanged",
           "bool homeviewAvailable R homeviewAvailableChanged",
           "bool hasDebugDeveloperAccess R hasDebugDeveloperAccessChanged",
       }},
      {"DeviceInfo",
       &DeviceInfo::staticMetaObject,
       [] { return DeviceInfo::instance(); },
       {"DeviceInfo", "GainHandler"},
       {
           "signal void deviceChanged()",
           "signal void filterStatusChanged()",
           "signal void filtersChanged()",
           "signal void defaultGroupsChanged()",
           "signal void calibratedChanged()",
           "signal void masterGainDbChanged(dB)",
           "signal void activeSlotGainTrimChanged()",
           "signal void recordingDeviceChanged()",
           "signal void measurementModeChanged()",
           "private slot void updateFilterActive()",
           "private slot void updateFilterData()",
           "private slot void updateDefaultGroups()",
           "private slot void updateMasterGainDb()",
           "method int speakerForInput(int)",
           "method int inputForSpeaker(int)",
           "method QString speakerName(int)",
           "method QString inputName(int)",
           "method void toggleFiltering()",
           "method int getMaxCrossTermForProcessUnit(int)",
           "method void increaseMasterGain()",
           "method void decreaseMasterGain()",
       },
       {
           "bool connected R deviceChanged",
           "QString uuid R deviceChanged",
           "QString ip R deviceChanged",
           "QString name R deviceChanged",
           "QString model R deviceChanged",
           "QString brand R deviceChanged",
           "QString configuration R deviceChanged",
           "bool veltraSupported R deviceChanged",
           "bool bcSupported R deviceChanged",
           "bool equalizerSupported R deviceChanged",
           "bool gainTrimSupported R deviceChanged",
           "int numSpeakers R deviceChanged",
           "int numSubwoofers R deviceChanged",
           "int numInputs R deviceChanged",
           "int numProcessUnits R deviceChanged",
           "int numFilterSlots R deviceChanged",
           "dB gainTrimMinimum R deviceChanged",
           "dB gainTrimMaximum R deviceChanged",
           "dB gainTrimStepSize R deviceChanged",
           "dB gainTrimDefault R deviceChanged",
           "int activeSlot R filterStatusChanged",
           "bool filterActive R filterStatusChanged",
           "dB activeSlotGainTrim RW activeSlotGainTrimChanged",
           "QVariantList filterSlots R filtersChanged",
           "int numFreeFilterSlots R filtersChanged",
           "QVariantList defaultGroups R defaultGroupsChanged",
           "dB masterGain R masterGainDbChanged",
           "float crossoverMax R deviceChanged",
           "bool canAdjustMicGain R recordingDeviceChanged",
           "bool measurementMode R measurementModeChanged",
       }},
      {"brel::Device",
       &brel::Device::staticMetaObject,
       [] { return brel::Device::instance(); },
       {"brel::Device"},
       {
           "signal void deviceZazadivedOk(DeviceZazadivionType::Type)",
           "signal void deviceZazadivionBrelError(QString,BrelResult::Code)",
           "signal void "
           "deviceZazadivionTqError(TamselZazadivResult::Code,QString,QString,QString,QString)",
           "signal void deviceZazadivionError(DeviceError::Error)",
           "signal void deviceDisconnected()",
           "signal void recordingDeviceChanged()",
           "signal void highGainAllowed(qulonglong,qulonglong)",
           "signal void deviceInfoChanged()",
           "signal void activeFilterChanged(bool)",
           "signal void slotInfoChanged()",
           "signal void micGainChanged()",
           "signal void speakerGainChanged()",
           "signal void connectionLost()",
           "signal void measurementModeChanged()",
       },
       {}},
      {"brel::Measurement",
       &brel::Measurement::staticMetaObject,
       [] { return brel::Measurement::instance(); },
       {"brel::Measurement"},
       {
           "signal void measurementInitialised()",
           "signal void monitoringStarted()",
           "signal void monitoringStopped()",
           "signal void measurementStarted()",
           "signal void measurementCompletedOk(int)",
           "signal void measurementCompletedWithErrors(QString,BrelResult::Code)",
           "signal void measurementCompletedWithErrors(MeasurementError::Error)",
           "signal void measurementCancelled()",
           "signal void measurementCleared(int)",
           "signal void calibrationUpdated()",
           "signal void measurementChanged()",
       },
       {}},
      {"brel::FilterDesign",
       &brel::FilterDesign::staticMetaObject,
       [] { return brel::FilterDesign::instance(); },
       {"brel::FilterDesign"},
       {
           "signal void operationCancelled()",
           "signal void preprocessStarted()",
           "signal void preprocessCompleted()",
           "signal void preprocessCompletedWithErrors(BrelResult::Code)",
           "signal void phaseCorrectionStarted()",
           "signal void phaseCorrectionCompleted()",
           "signal void phaseCorrectionCompletedWithErrors(BrelResult::Code)",
           "signal void delayGainStarted()",
           "signal void delayGainCompleted()",
           "signal void delayGainCompletedWithErrors(BrelResult::Code)",
           "signal void designStarted()",
           "signal void designCompleted()",
           "signal void designCompletedWithErrors(BrelResult::Code)",
           "signal void bcInitializeStarted()",
           "signal void bcInitializeCompleted()",
           "signal void bcInitCompletedWithError(BrelResult::Code)",
           "signal void bcOptimiseStarted()",
           "signal void bcOptimiseCompleted()",
           "signal void bcOptimiseCompletedWithError(BrelResult::Code)",
           "signal void veltraOperationStarted(FilterDesignCalculation::Type)",
           "signal void veltraOperationCompleted(FilterDesignCalculation::Type)",
           "signal void veltraOperationCompletedWithErrors(FilterDesignCalculation::Type,int)",
           "signal void operationFinished()",
           "signal void brelFilterDesignDestroyed()",
       },
       {}},
      {"brel::FilterExport",
       &brel::FilterExport::staticMetaObject,
       [] { return brel::FilterExport::instance(); },
       {"brel::FilterExport"},
       {
           "signal void initializationCompleted()",
           "signal void initializationFailed(BrelResult::Code)",
           "signal void postprocessStarted()",
           "signal void postprocessCompleted()",
           "signal void postprocessFailed(BrelResult::Code)",
           "signal void transmissionStarted()",
           "signal void transmissionFailed(BrelResult::Code)",
           "signal void transmissionCompleted(int)",
           "signal void operationCancelled()",
       },
       {}},
      {"UPnPHandler",
       &UPnPHandler::staticMetaObject,
       heldSample<UPnPHandler>,
       {"UPnPHandler"},
       {"signal void deviceFound(upnp::Device,QList<upnp::IconData>)"},
       {}},
      {"AccountData",
       &AccountData::staticMetaObject,
       [] { return AccountData::instance(); },
       {"AccountData", "ZazadivionListener"},
       {
           "signal void roomsChanged()",
           "signal void connectingRoomUuidChanged()",
           "signal void activeRoomChanged()",
           "signal void activeRoomUuidChanged()",
           "signal void soundscapesChanged()",
           "signal void activeSoundscapeChanged()",
           "signal void activeSoundscapeUuidChanged()",
           "signal void activateRoomResult(accountDataEnums::ActivateRoomStatus)",
           "signal void activeSoundscapeGroupsChanged()",
           "signal void activeSoundscapeInputDataChanged()",
           "private slot void updateSessionData()",
           "private slot int saveCalibrationSoundscapeFilterProject()",
           "private slot int saveCalibrationSoundscapeState(QString)",
           "private slot void filterTransmissionCompleted(int)",
           "private slot void deviceActiveFilterChanged(bool)",
           "method QVariantMap getRoomData(QString)",
           "method void activateRoom(QString)",
           "method void renameRoom(QString,QString)",
           "method int getCalibrationFilterSlot()",
           "method QString createSoundscapeFromQml(QString)",
           "method QString duplicateSoundscapeQml(QString)",
           "method QString duplicateSoundscapeForCalibrationQml(QString)",
           "method void renameSoundscape(QString,QString)",
           "method void activateSoundscape(QString)",
           "method bool exportActiveSoundscapeProject(QUrl)",
       },
       {
           "QVariantList rooms R roomsChanged",
           "int maximumSoundscapeCount R roomsChanged",
           "QString connectingRoomUuid R connectingRoomUuidChanged",
           "QVariant activeRoom R activeRoomChanged",
           "QString activeRoomUuid R activeRoomUuidChanged",
           "bool activeRoomHasFreeSoundscapeSlot R soundscapesChanged",
           "QVariantList soundscapes R soundscapesChanged",
           "QVariantMap soundscapeMap R soundscapesChanged",
           "QVariant activeSoundscape R activeSoundscapeChanged",
           "QString activeSoundscapeUuid R activeSoundscapeUuidChanged",
           "QVariantList activeSoundscapeGroups R activeSoundscapeGroupsChanged",
           "QVariantMap activeSoundscapeInputData R activeSoundscapeInputDataChanged",
           "QUrl defaultExportFolder C",
           "QUrl logDirectory C",
       }},
      {"SoundscapeControlDesktop",
       &SoundscapeControlDesktop::staticMetaObject,
       [] { return SoundscapeControlDesktop::instance(); },
       {"SoundscapeControlDesktop"},
       {
           "signal void progressChanged(float)",
           "signal void taskChanged(Task)",
           "signal void statusChanged(Status)",
           "private slot void startCalibrationSoundscapeExport()",
           "private slot void preparationProgress(int)",
           "private slot void preparationJobFinished()",
           "method void calibrateSoundscape(QString)",
           "method void duplicateSoundscape(QString)",
           "method void removeSoundscapeFromDevice(QString)",
           "method void advancedEdit(QString)",
           "method void exportSoundscape(QString)",
           "method void cancelCurrentTask()",
           "method bool validSoundscapeProject(QUrl)",
           "method void importProjectToSoundscape(QString,QUrl)",
       },
       {
           "float progress R progressChanged",
           "Task task R taskChanged",
           "Status status R statusChanged",
       }},
      {"tq::System",
       &tq::System::staticMetaObject,
       [] { return tq::System::instance(); },
       {"tq::System"},
       {
           "signal void sessionUuidChanged()",
           "signal void logInStatusChanged()",
           "signal void newSessionIsExpired()",
           "signal void sessionRefreshed()",
       },
       {"QString sessionUuid R sessionUuidChanged"}},
      {"AddNewRoomDesktop",
       &AddNewRoomDesktop::staticMetaObject,
       heldSample<AddNewRoomDesktop>,
       {"AddNewRoomDesktop", "PresenterDesktop", "Serialisable", "ZazadivionListener"},
       {
           "private slot void searchDevices()",
           "private slot void createRoom(QString,QString,QString,QString)",
       },
       {}},
      {"EnvironmentDesktop",
       &EnvironmentDesktop::staticMetaObject,
       heldSample<EnvironmentDesktop>,
       {"EnvironmentDesktop", "PresenterDesktop", "Serialisable"},
       {"private slot void roomDeletionRequested(QString)"},
       {}},
      {"HomeviewDesktop",
       &HomeviewDesktop::staticMetaObject,
       heldSample<HomeviewDesktop>,
       {"HomeviewDesktop", "PresenterDesktop", "Serialisable", "ZazadivionListener"},
       {"private slot void soundscapeDeletionRequested(QString)"},
       {}},
      {"SoundscapeEditorDesktop",
       &SoundscapeEditorDesktop::staticMetaObject,
       heldSample<SoundscapeEditorDesktop>,
       {"SoundscapeEditorDesktop", "PresenterDesktop", "Serialisable"},
       {
           "private slot void bassSliderChanged(QVariant,double)",
           "private slot void trebleSliderChanged(QVariant,double)",
           "private slot void soundscapeDeletionRequested(QString)",
           "private slot void updateTargetPlot(double,double)",
       },
       {}},
  };
  // The table is a function-local static, so the returned reference stays valid until the program
  // ends.
  return table;
}

// Turns one meta-method into a table row. Public methods get no prefix, so an unprefixed table row
// asserts public access. For example, a private slot measurementCompleted taking an int and
// returning void becomes "private slot void measurementCompleted(int)".
std::string methodRow(const QMetaMethod &method) {
  std::string row;
  // Private and protected are named; the public case leaves the row empty so it starts with the
  // kind.
  if (method.access() == QMetaMethod::Private)
    row = "private ";
  else if (method.access() == QMetaMethod::Protected)
    row = "protected ";
  // Signal and Slot map to their own words; every other kind (plain Q_INVOKABLE methods) is
  // written as "method".
  switch (method.methodType()) {
  case QMetaMethod::Signal:
    row += "signal ";
    break;
  case QMetaMethod::Slot:
    row += "slot ";
    break;
  default:
    row += "method ";
    break;
  }
  // typeName is the return type as declared, so types such as std::vector<int> appear as written.
  // methodSignature is Qt's normalised form with no spaces or parameter names, for example
  // "logMessage(QString,QString,QString)".
  return row + method.typeName() + " " + method.methodSignature().toStdString();
}

// The row as the meta-object has it; the type is the table's name when that
// name stands for the property's type.
std::string propertyRow(const QMetaProperty &property, const std::string &expectedType) {
  // The registered type name of the property's value. An alias such as dB resolves to its
  // underlying type here, so a "dB masterGain" row would otherwise read "float masterGain".
  std::string type = property.metaType().name();
  // The alias is looked up by the table's type, not the meta-object's. For example, expected "dB"
  // maps to "float", and if the property really is float the row uses "dB" and matches. If the
  // property were double it stays "double" and the row differs. Names missing from the map, such
  // as "QString", pass through unchanged.
  const auto alias = typeAliases.find(expectedType);
  if (alias != typeAliases.end() && alias->second == type)
    type = expectedType;
  std::string row = type + " " + property.name();
  // CONSTANT is tested first. Otherwise a property with a writer is "RW" and one without is "R",
  // so an "R" row in the table also asserts that there is no WRITE.
  row += property.isConstant() ? " C" : property.isWritable() ? " RW" : " R";
  // Only the notify signal's name is appended, without parameters:
  // highGainAllowedChanged(bool,qulonglong,qulonglong) shows as "highGainAllowedChanged". Constant
  // properties have none, so their rows end with the letter.
  if (property.hasNotifySignal())
    row += std::string(" ") + property.notifySignal().name().toStdString();
  return row;
}

// Receives the wrappers' signals through connections made by signature.
class SignatureReceiver : public QObject {
  Q_OBJECT
public:
  // Each slot call appends one formatted line in call order. The tests compare the whole vector,
  // so both a missing call and an extra one fail.
  std::vector<QString> received;

public slots:
  // Its parameter list is exactly the one spelled out in the SIGNAL/SLOT strings of the test.
  // String-based connections match on these normalised signatures, not on the parameter names.
  void tqError(TamselZazadivResult::Code code, QString uuid, QString sessionId,
               QString manufacturer, QString model) {
    // The code is printed as its integer value and the four strings fill %2 to %5 in one
    // multi-argument arg call. The test's emit of 100003 with "u", "s", "m", "x" therefore yields
    // "100003 u s m x".
    received.push_back(
        QStringLiteral("%1 %2 %3 %4 %5").arg(int(code)).arg(uuid, sessionId, manufacturer, model));
  }
  // Takes only the MeasurementError overload's argument, so just that overload of
  // measurementCompletedWithErrors can be connected to it by pointer.
  void measurementFailed(MeasurementError::Error error) {
    // Prefixed with "measurement" and the error's integer value; an error of 300002 gives
    // "measurement 300002".
    received.push_back(QStringLiteral("measurement %1").arg(int(error)));
  }
};

// A page item declaring the given QML signals.
std::unique_ptr<QObject> pageWithSignals(QQmlEngine &engine, const QString &signalDeclarations) {
  // The component is bound to the caller's engine. The created objects are owned by the caller,
  // and the tests declare the engine first so it outlives them.
  QQmlComponent component(&engine);
  // Each declaration line becomes a signal of the created object's meta-object. The QML parameter
  // types show up in its signature as Qt types: string as QString, real as double, var as QVariant
  // and int as int. The empty URL means the source has no file behind it.
  component.setData(("import QtQml\nQtObject {\n" + signalDeclarations + "\n}").toUtf8(), QUrl());
  // create returns an unparented object, or null when the source fails to compile. The unique_ptr
  // takes ownership either way.
  std::unique_ptr<QObject> page(component.create());
  // EXPECT rather than ASSERT: on a QML error the message from errorString is reported and the
  // test goes on with the null result.
  EXPECT_NE(page, nullptr) << component.errorString().toStdString();
  return page;
}

// Whether the page's signal reaches the controller; takes the connection down
// to find out.
bool reachesController(QObject *page, const char *signature, QObject *controller) {
  // Prefixing "2" is what the SIGNAL macro does, so the string is read as SIGNAL(signature) would
  // be. The signature must be in normalised form, such as
  // "createRoom(QString,QString,QString,QString)".
  const QByteArray signal = QByteArray("2") + signature;
  // With a null method this removes every connection from that page signal to any slot of the
  // controller. It returns true only if at least one existed. The connection is gone afterwards,
  // so a second check of the same signature gives false, and the tests therefore check each
  // signature once.
  return QObject::disconnect(page, signal.constData(), controller, nullptr);
}

} // namespace

// Checks each table entry in turn: the class name, then every own method row, then every own
// property row, and finally the casts on a live object.
TEST(QmlInterfaces, EveryClassMatchesItsTable) {
  // The application must exist before the singletons' instance() calls and heldSample construct
  // their objects.
  tamsel::test::ensureApplication();
  for (const ClassInterface &expected : interfaces()) {
    // Tags each failure inside this iteration with the class being checked.
    SCOPED_TRACE(expected.className);
    const QMetaObject *meta = expected.meta;
    EXPECT_STREQ(meta->className(), expected.className);
    // Methods declared by this class alone: the total minus those inherited, which occupy the
    // indices below the offset.
    const int methods = meta->methodCount() - meta->methodOffset();
    // Runs to the larger of the two counts so that an extra or missing row is reported against
    // "(none)". For example, with 3 declared methods and 2 table rows, index 2 compares the third
    // method's row with "(none)".
    for (int i = 0; i < std::max<int>(methods, expected.methods.size()); ++i) {
      const std::string actual =
          i < methods ? methodRow(meta->method(meta->methodOffset() + i)) : "(none)";
      const std::string wanted = i < int(expected.methods.size()) ? expected.methods[i] : "(none)";
      if (actual != wanted) {
        ADD_FAILURE() << expected.className << " method " << i << ": expected \"" << wanted
                      << "\", found \"" << actual << "\"";
        // Stops at the first mismatch. A single inserted or removed row shifts every later index,
        // so only the first difference points at where the table and class diverge.
        break;
      }
    }
    // Same own-only counting for properties, so inherited properties are left to the base class's
    // entry.
    const int properties = meta->propertyCount() - meta->propertyOffset();
    for (int i = 0; i < std::max<int>(properties, expected.properties.size()); ++i) {
      const std::string wanted =
          i < int(expected.properties.size()) ? expected.properties[i] : "(none)";
      // The table row's first word is passed as the expected type so propertyRow can apply an
      // alias. Past the end of the table the wanted row is "(none)", whose first word is in no
      // alias map, so the row is compared unaltered.
      const std::string actual = i < properties
                                     ? propertyRow(meta->property(meta->propertyOffset() + i),
                                                   wanted.substr(0, wanted.find(' ')))
                                     : "(none)";
      if (actual != wanted) {
        ADD_FAILURE() << expected.className << " property " << i << ": expected \"" << wanted
                      << "\", found \"" << actual << "\"";
        break;
      }
    }
    // The sample is fetched only after the tables are compared. For heldSample entries this call
    // is what constructs the object.
    QObject *sample = expected.sample();
    // moc's qt_metacast answers to the class's own name and the names of its further base classes,
    // then defers to its QObject base. Every listed name must therefore lie somewhere in that
    // inheritance chain.
    for (const char *name : expected.casts)
      EXPECT_NE(sample->qt_metacast(name), nullptr) << expected.className << " as " << name;
    // A negative control: an unknown name must give null, which shows that the non-null checks
    // above do not pass for any string.
    EXPECT_EQ(sample->qt_metacast("NoSuchClass"), nullptr);
  }
}

// Connects a wrapper signal to a receiver by signature strings, as connections made by name do,
// then checks that every argument type the wrappers' signals use can be found by name.
TEST(QmlInterfaces, WrapperSignalsReachSlotsConnectedBySignature) {
  tamsel::test::ensureApplication();
  apptest::registerQml();
  SignatureReceiver receiver;
  brel::Device *device = brel::Device::instance();
  // String-based connect returns false when the signal or slot signature is not found or the
  // arguments do not match. ASSERT stops the test there instead of emitting into nothing.
  ASSERT_TRUE(QObject::connect(
      device,
      SIGNAL(
          deviceZazadivionTqError(TamselZazadivResult::Code, QString, QString, QString, QString)),
      &receiver, SLOT(tqError(TamselZazadivResult::Code, QString, QString, QString, QString))));
  // The check follows straight after the emit, so it relies on the slot running within the emit
  // call, with no event loop turning.
  emit device->deviceZazadivionTqError(TamselZazadivResult::Code(100003), "u", "s", "m", "x");
  EXPECT_EQ(receiver.received, std::vector<QString>{"100003 u s m x"});
  // Queued as the connection job's thread needs it: every argument type is known by name.
  for (const char *type :
       {"TamselZazadivResult::Code", "BrelResult::Code", "DeviceError::Error",
        "DeviceZazadivionType::Type", "dB", "upnp::Device", "QList<upnp::IconData>"})
    EXPECT_TRUE(QMetaType::fromName(type).isValid()) << type;
  // Removes all of this receiver's connections from the singleton, which outlives the test.
  QObject::disconnect(device, nullptr, &receiver, nullptr);
}

// Connects by member pointer to one overload of measurementCompletedWithErrors and checks that
// only that overload's emissions reach the receiver.
TEST(QmlInterfaces, TheOverloadedMeasurementSignalIsChosenByItsArgumentTypes) {
  tamsel::test::ensureApplication();
  SignatureReceiver receiver;
  brel::Measurement *measurement = brel::Measurement::instance();
  // qOverload picks the MeasurementError overload at compile time; the QString and
  // BrelResult::Code overload stays unconnected.
  QObject::connect(
      measurement,
      qOverload<MeasurementError::Error>(&brel::Measurement::measurementCompletedWithErrors),
      &receiver, &SignatureReceiver::measurementFailed);
  // Goes to the other overload and must not reach the receiver, so the vector ends up holding only
  // the next line's entry.
  emit measurement->measurementCompletedWithErrors(QStringLiteral("measure"), BrelResult::Code(3));
  emit measurement->measurementCompletedWithErrors(MeasurementError::Error(300002));
  EXPECT_EQ(receiver.received, std::vector<QString>{"measurement 300002"});
  // By name alone there is no such signal: the connection is refused, not guessed.
  EXPECT_FALSE(QObject::connect(measurement, SIGNAL(measurementCompletedWithErrors()), &receiver,
                                SLOT(deleteLater())));
  // Leaves the singleton with no connection to the stack-held receiver.
  QObject::disconnect(measurement, nullptr, &receiver, nullptr);
}

// Builds QML pages whose signals mirror each controller's slots. After attachPage it checks,
// signature by signature, which page signals ended up connected to the controller.
TEST(QmlInterfaces, PageSignalsConnectOnlyWithTheirSignature) {
  tamsel::test::ensureApplication();
  // Declared before the pages so it is destroyed after them; locals go out of scope in reverse
  // order.
  QQmlEngine engine;
  AddNewRoomDesktop addRoom;
  auto roomPage = pageWithSignals(
      engine, "signal createRoom(string roomName, string deviceUpnpId, string deviceName, "
              "string deviceIp)\nsignal searchDevices()");
  // The checks that follow show which of this page's signals attachPage left connected to addRoom.
  addRoom.attachPage(roomPage.get());
  // The four QML string parameters appear as QString in the page signal's signature.
  EXPECT_TRUE(
      reachesController(roomPage.get(), "createRoom(QString,QString,QString,QString)", &addRoom));
  EXPECT_TRUE(reachesController(roomPage.get(), "searchDevices()", &addRoom));

  // The same name with another signature stays unconnected.
  EnvironmentDesktop environment;
  // Same signal name as the controller's slot, but with an int parameter where the slot takes a
  // QString.
  auto environmentPage = pageWithSignals(engine, "signal roomDeletionRequested(int index)");
  environment.attachPage(environmentPage.get());
  // The connection must be absent. A true result here would mean a signal was joined to a slot of
  // another signature.
  EXPECT_FALSE(
      reachesController(environmentPage.get(), "roomDeletionRequested(int)", &environment));

  // QML "real" is the slot's double; "var" its QVariant.
  SoundscapeEditorDesktop editor;
  // The page signals bassSlider and trebleSlider are named differently from the controller's
  // bassSliderChanged and trebleSliderChanged slots. reachesController asks only whether the page
  // signal reaches some slot of the controller, not which one.
  auto editorPage =
      pageWithSignals(engine, "signal bassSlider(var channels, real gain)\n"
                              "signal trebleSlider(var channels, real gain)\n"
                              "signal soundscapeDeletionRequested(string uuid)\n"
                              "signal updateTargetPlot(real bassShelf, real trebleShelf)");
  editor.attachPage(editorPage.get());
  // Each signature is checked once, because every check removes the connection it finds.
  for (const char *signature :
       {"bassSlider(QVariant,double)", "trebleSlider(QVariant,double)",
        "soundscapeDeletionRequested(QString)", "updateTargetPlot(double,double)"})
    EXPECT_TRUE(reachesController(editorPage.get(), signature, &editor)) << signature;

  // The same page signal as the editor's soundscapeDeletionRequested, attached to another
  // controller that has a slot of the same signature.
  HomeviewDesktop homeview;
  auto homeviewPage = pageWithSignals(engine, "signal soundscapeDeletionRequested(string uuid)");
  homeview.attachPage(homeviewPage.get());
  EXPECT_TRUE(
      reachesController(homeviewPage.get(), "soundscapeDeletionRequested(QString)", &homeview));
}

#include "InterfaceTablesTest.moc"
