// The enum holders QML and native code share: each holder's form, its keys,
// values and order, and the code space the error holders make together.
#include "AppTestSupport.h"
#include "core/account/AccountDataEnums.h"
#include "core/account/SoundscapeControlTypes.h"
#include "core/app/AppTypes.h"
#include "core/app/HomeviewTypes.h"
#include "core/app/MessageId.h"
#include "core/libraries/ErrorCodes.h"
#include "core/libraries/LibraryCalls.h"
#include "core/session/MeasurementPoints.h"
#include "core/session/SessionTypes.h"
#include "wrappers/device/Device.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using KeyValues = std::vector<std::pair<QString, int>>;

// "Key=1 Other=2" as written in the tables below.
KeyValues parseKeys(const char *text) {
  // Splits the table text on spaces, dropping empty parts, and cuts each item at its first '='.
  // For example, "Large=1" becomes ("Large", 1). A row's extras given as {} is a null pointer,
  // which gives an empty string and so an empty list; that is how most rows state that they have
  // no extras.
  KeyValues result;
  for (const QString &item : QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts)) {
    const qsizetype equals = item.indexOf(u'=');
    // The value is the digits after the '=', read by toInt. The key is everything before it, so a
    // key may contain underscores but not spaces.
    result.emplace_back(item.left(equals), item.mid(equals + 1).toInt());
  }
  return result;
}

// Reads the keys in the order the meta-object stores them, which is declaration order. Because of
// this, comparing the result with a table also checks the order, not only the set of keys.
KeyValues keysOf(const QMetaEnum &metaEnum) {
  KeyValues result;
  for (int i = 0; i < metaEnum.keyCount(); ++i)
    result.emplace_back(QString::fromLatin1(metaEnum.key(i)), metaEnum.value(i));
  return result;
}

// "Key=1 Other=2" again, so that a failure shows which key differs.
std::string joined(const KeyValues &keys) {
  // Puts the pairs back into the table's own text form in the same order. The comparison is then
  // of two strings, and a failure prints both lists side by side.
  QStringList items;
  for (const auto &[key, value] : keys)
    items << key + u'=' + QString::number(value);
  return items.join(u' ').toStdString();
}

// One row per enum holder. The first two tests walk every row. The engine-result text test looks
// up the BrelResult row by its meta-object.
struct HolderTable {
  // The holder's moc meta-object. The enum is looked up through it, and its class name labels
  // failures.
  const QMetaObject *meta;
  // The enum's name inside the holder. indexOfEnumerator must find it, or the test stops.
  const char *enumName;
  const char *keys;   // in declaration order
  // Every key named here must be declared with exactly this value. It is taken out of the declared
  // list before that list is compared with the keys.
  const char *extras; // second spellings and earlier values; nothing else may be added
};

// clang-format off
const HolderTable holderTables[] = {
    {&Arrangement::staticMetaObject, "Type",
     "Chair=0 FocusedSofa=1 WideSofa=2 Studio=3 SmallAuditorium=4 LargeAuditorium=5 "
     "SmallStage=6 LargeStage=7 CarSeat=8 Debug=9 NumValues=10",
     {}},
    {&ChairMeasurementPoint::staticMetaObject, "Position",
     "Sweetspot=0 FrontTopLeft=1 FrontTopRight=2 FrontBottomLeft=3 FrontBottomRight=4 "
     "BackTopLeft=5 BackTopRight=6 BackBottomLeft=7 BackBottomRight=8 NumValues=9",
     {}},
    {&FocusedSofaMeasurementPoint::staticMetaObject, "Position",
     "Sweetspot=0 FrontTopLeft=1 FrontTopRight=2 FrontBottomLeft=3 FrontBottomRight=4 "
     "BackTopLeft=5 BackTopRight=6 BackBottomLeft=7 BackBottomRight=8 NearLeftSide=9 "
     "FarLeftSide=10 NearRightSide=11 FarRightSide=12 NumValues=13",
     {}},
    {&WideSofaMeasurementPoint::staticMetaObject, "Position",
     "Sweetspot=0 FrontTopLeft=1 FrontTopRight=2 FrontBottomLeft=3 FrontBottomRight=4 "
     "BackTopLeft=5 BackTopRight=6 BackBottomLeft=7 BackBottomRight=8 "
     "FrontTopFarLeft=9 FrontTopFarRight=10 FrontBottomFarLeft=11 "
     "FrontBottomFarRight=12 BackTopFarLeft=13 BackTopFarRight=14 "
     "BackBottomFarLeft=15 BackBottomFarRight=16 NumValues=17",
     {}},
    {&SmallAuditoriumMeasurementPoint::staticMetaObject, "Position",
     "Sweetspot=0 FrontLeft=1 FrontRight=2 BackRight=3 BackLeft=4 MiddleLeft=5 "
     "FrontMiddle=6 MiddleRight=7 BackMiddle=8 CentreBackLeft=9 CentreFrontLeft=10 "
     "CentreFrontRight=11 CentreBackRight=12 NumValues=13",
     {}},
    {&LargeAuditoriumMeasurementPoint::staticMetaObject, "Position",
     "Sweetspot=0 FrontLeft=1 FrontRight=2 BackRight=3 BackLeft=4 MiddleLeft=5 "
     "FrontMiddle=6 MiddleRight=7 BackMiddle=8 CentreBackLeft=9 CentreFrontLeft=10 "
     "CentreFrontRight=11 CentreBackRight=12 NumValues=13",
     {}},
    {&SmallStageMeasurementPoint::staticMetaObject, "Position",
     "Sweetspot=0 FrontLeft=1 FrontRight=2 BackRight=3 BackLeft=4 MiddleLeft=5 "
     "FrontMiddle=6 MiddleRight=7 BackMiddle=8 CentreBackLeft=9 CentreFrontLeft=10 "
     "CentreFrontRight=11 CentreBackRight=12 NumValues=13",
     {}},
    {&LargeStageMeasurementPoint::staticMetaObject, "Position",
     "Sweetspot=0 FrontLeft=1 FrontRight=2 BackRight=3 BackLeft=4 MiddleLeft=5 "
     "FrontMiddle=6 MiddleRight=7 BackMiddle=8 CentreBackLeft=9 CentreFrontLeft=10 "
     "CentreFrontRight=11 CentreBackRight=12 NumValues=13",
     {}},
    {&brel::SpeakerType::staticMetaObject, "Type",
     "Unknown=0 Fullrange=1 LimitedRange=2 Midrange=3 Woofer=4 Subwoofer=5 Tweeter=6 "
     "Small=7 Atmos=8 Large=1",
     {}},
    {&brel::InputType::staticMetaObject, "Type",
     "NORMAL=0 LFE=1",
     {}},
    {&Technology::staticMetaObject, "Type",
     "Kestro=0 Veltra=1",
     {}},
    {&Correction::staticMetaObject, "Type",
     "Kestro=0 BC_Upmix=1 BC_Full=2 BC_Full_Deprecated=3 Veltra=4",
     {}},
    {&FilterType::staticMetaObject, "Type",
     "Kestro=0 BassManagement=1 BassControl=2 Veltra=3 Smartphone=4 Unknown=5",
     {}},
    {&CorrectionTypeAvailability::staticMetaObject, "Type",
     "Impossible=0 Available=4",
     {}},
    {&FilterDesignCalculation::staticMetaObject, "Type",
     "None=0 Initialise=1 Preprocess=2 PhaseCorrection=3 DelayGain=4 "
     "PowerCorrection=5 BassControlInit=6 BassControlOptimise=7 Veltra_Preprocess=8 "
     "Veltra_Alignment=9 Veltra_CreateChannel=10 Veltra_CalculateChannel=11 "
     "Veltra_PowerCorrection=12 Veltra_InputEqualization=13 Veltra_DeleteChannel=14",
     {}},
    {&TargetDesignMode::staticMetaObject, "Type",
     "None=0 Shelves=1 Controlpoints=2 PointsAndShelves=3",
     {}},
    {&VeltraParameter::staticMetaObject, "Type",
     "On=0 FSiso=1 Smooth=2 SupportLevel=3 SupportFrequencyLow=4 "
     "SupportFrequencyHigh=5 SpeakerHpFrequency=6 SpeakerHpSlope=7 SpeakerHpOrder=8 "
     "SpeakerLpFrequency=9 SpeakerLpSlope=10 SpeakerLpOrder=11 InfraBassOn=12 "
     "ReferenceSpeakerOverride=13",
     {}},
    {&VeltraCalculationImpediment::staticMetaObject, "Type",
     "NoSupports=0 TooManySupports=1",
     {}},
    {&RecDevChangeType::staticMetaObject, "Type",
     "None=0 Calibration=1 Device=2",
     {}},
    {&DeviceZazadivionType::staticMetaObject, "Type",
     "Zazadivion=0 RefreshData=1",
     {}},
    {&ServerRegion::staticMetaObject, "Type",
     "Auto=0 Global=1 China=2",
     {}},
    {&ViewName::staticMetaObject, "Name",
     "UserLogin=0 SelectDevice=1 SelectRecordDevice=2 VolumeCalibration=3 "
     "SelectArrangement=4 Measurement=5 FilterDesign=6 FilterExport=7 "
     "ImpulseResponse=8 ExportFilter=9 SoundscapeEditor=10 Environment=11",
     {}},
    {&PageTransition::staticMetaObject, "Transition",
     "Default=0 Push=1 Pop=2 Immediate=3",
     {}},
    {&OverlayType::staticMetaObject, "Type",
     "None=0 GenericBusy=1 Loading=2 CheckingZazadivion=3 ZazadivingToRoom=4",
     {}},
    {&NotificationStyle::staticMetaObject, "Type",
     "Info=0 Success=1 Warning=2 Debug=3 Important=4 Error=5 Failure=6 Help=7",
     {}},
    {&NotificationPolicy::staticMetaObject, "Option",
     "Add=0 AddIfNew=1 UpdateElseAdd=2",
     {}},
    {&ButtonStyle::staticMetaObject, "Style",
     "Standard=0 Attention=1 Danger=2 Custom=3",
     {}},
    {&GridStyle::staticMetaObject, "Style",
     "PowersOfTen=0 SubdivideTens=16 HalfwayMarks=32",
     {}},
    {&ColourScheme::staticMetaObject, "Option",
     "Default=0 Dark=1 Bright=2 HvDark=3 HvLight=4 OS=65535",
     {}},
    {&SoundscapeControlTask::staticMetaObject, "Type",
     "None=0 Measure=1 Design=2 Export=3",
     {}},
    {&SoundscapeControlStatus::staticMetaObject, "Type",
     "Idle=0 Running=1 Stopping=2 Succeeded=3",
     {}},
    {&HomeviewButtonSize::staticMetaObject, "Size",
     "Large=0 Medium=1 Small=2 XSmall=3 FullBleed=4",
     {}},
    {&HomeviewButtonStyle::staticMetaObject, "Type",
     "Primary=0 Secondary=1 Tertiary=2 NeutralTertiary=3 Danger=4",
     {}},
    {&HomeviewDialogueSize::staticMetaObject, "Type",
     "Large=0 Medium=1 Small=2 XSmall=3",
     {}},
    {&HomeviewSnackbarType::staticMetaObject, "Type",
     "Compact=0 Fluid=1 Inline=2",
     {}},
    {&HomeviewToolTipPosition::staticMetaObject, "Position",
     "Top=0 Bottom=1 Left=2 Right=3",
     {}},
    {&HomeviewColour::staticMetaObject, "Colour",
     "TamselBlack=0 Dark92=1 Dark84=2 Dark76=3 Dark68=4 Dark60=5 Dark52=6 Dark44=7 "
     "Dark36=8 Dark28=9 Dark20=10 Dark12=11 Dark4=12 Light4=13 Light12=14 Light20=15 "
     "Light28=16 Light36=17 Light44=18 Light52=19 Light60=20 Light68=21 Light76=22 "
     "Light84=23 Light92=24 TamselWhite=25 TamselBlue=26 TamselPetrol=27 "
     "TamselGrey=28 TamselErrorLight=29 TamselErrorDark=30",
     {}},
    {&ErrorGroup::staticMetaObject, "Group",
     "BrelResult=0 TamselZazadivError=100000 DeviceError=200000 "
     "MeasurementError=300000 FilterDesignError=400000 SerialisationError=500000 "
     "TapwellError=600000 NetworkZazadivionResult=700000 GenericError=800000 "
     "QuarnProxyResult=900000",
     {}},
    {&BrelResult::staticMetaObject, "Code",
     "Success=0 GeneralError=1 InvalidArgument=2 BadStateError=3 TimeOut=4 "
     "Cancelled=5 NotReady=6 VersionError=8 AuthError=9 DeviceCollision=10 "
     "DeviceMissing=11 NotImplemented=99 SoundcardError=101 ClippingError=102 "
     "ClockdriftError=103 LowVolumeError=104 LatencyError=105 LowSnrError=106 "
     "MissingSamplesError=107 VolumeChangedError=108 DiscontinuityError=111 "
     "NetworkError=1001 EndpointBusy=1002 EndpointBadState=1003 "
     "EndpointAuthError=1004 TapwellGenericError=2000 TapwellFifoOverflow=2001 "
     "TapwellDataDiscontinuity=2002 TapwellDataFrameError=2003 "
     "EndpointNotImplemented=9999 BlockedByEarlierErrors=10001 UUIDInfoError=10002",
     "Timeout=4 NotReadyError=6 PositionImprecise=109 PositionFailed=110 "
     "PositionDiscontinuity=111 PositionPrecise=112 EndpointRecGenericError=2000 "
     "EndpointRecFifoOverflowError=2001 EndpointRecDataDiscontinuityError=2002 "
     "EndpointRecDataFrameError=2003 UuidError=10002"},
    {&TamselZazadivResult::staticMetaObject, "Code",
     "Success=100000 GeneralError=100001 InvalidArgument=100002 TimeOut=100004 "
     "Cancelled=100005 NotReadyError=100006 VersionError=100008 AuthError=100009 "
     "Collision=100010 NonExistent=100011 BlackListed=100012 NotImplemented=100099 "
     "NetworkError=101001 ValidationFailed=100013 QuotaExceeded=100014 "
     "CallbackError=100015 ThirdPartyError=100016 NotFound=100017",
     "BadState=100003 Timeout=100004 NotReady=100006 AuthenticationError=100009 "
     "Blacklisted=100012 ExternalServiceError=100016"},
    {&DeviceError::staticMetaObject, "Error",
     "DeviceNotZazadived=200001 CreateUpnpSession=200002 UpnpSearchFailed=200003 "
     "DataSanityCheckFailed=200004 MasterGainUnsupported=200005",
     {}},
    {&MeasurementError::staticMetaObject, "Error",
     "FailedInitialise=300001 BlockedByPreviousJob=300002 FailedToStart=300003 "
     "UnsafeGain=300004",
     {}},
    {&FilterDesignError::staticMetaObject, "Code",
     "MeasurementsMissing=400001 WrongDesignState=400002 NotInitialised=400003 "
     "PriorJobStillRunning=400004 ChannelIndexOutOfBounds=400005",
     {}},
    {&SerialisationError::staticMetaObject, "Code",
     "WriteFailed=500001 ReadFailed=500002 SessionUuidMismatch=500003 "
     "DeviceUuidMismatch=500004 DeviceConfigurationMismatch=500005 "
     "PlatformMismatch=500006 DataIntegrity=500007 DataValidity=500008 "
     "DeviceManufacturerModelMismatch=500009 FormatVersion=500010 TKCT=500011 "
     "NotRecognised=500012",
     "KQVX=500011"},
    {&RecordingEndpointError::staticMetaObject, "Code",
     "Success=600000 InvalidParameter=600001 IndexOutOfRange=600002 "
     "DeviceNotFound=600003 DeviceAlreadyOpen=600004 SampleRateNotSupported=600005 "
     "BufferSizeNotSupported=600006 Failed=600007 AccessDenied=600008",
     {}},
    {&NetworkZazadivionResult::staticMetaObject, "Code",
     "InternetUnavailable=700000 ServicesUnavailable=700001 Zazadived=700002",
     {}},
    {&GenericError::staticMetaObject, "Code",
     "OutOfMemory=800000 RuntimeError=800001",
     {}},
    {&QuarnProxyResult::staticMetaObject, "Code",
     "Success=900000 Failed=900001 InvalidArgument=900002",
     {}},
    {&MessageId::staticMetaObject, "Id",
     "No_message=0 Tamsel_on_off=5 Server_region_error=10 Calibration_parse_error=15 "
     "Calibration_fnf=20 Initialisation_error=25 Recdev_access_denied=30 "
     "Older_current_version=35 Device_changed=40 Failed_check_update=45 "
     "Unsaved_work_warning=50 Failed_save_update=55 Internet_not_available=60 "
     "Fail_init_tq=65 Fail_restore_recdev=70 Recdev_success=75 "
     "Calibration_invalidified_positions=80 Warn_different_device_uuid=85 "
     "Fail_restore_measurement=90 Filter_data=95 Change_arrangement=100 No_recdev=110 "
     "Measurement_success=115 Measurement_error=120 Measurement_cancelled=125 "
     "Measurement_discard=130 Reset_gain_error=135 Fd_init_error=140 "
     "Save_project_error=145 Confirm_high_gain=150 Erase_filter=155 "
     "Zazadiv_recdev=160 Load_project=170 Zazadivion_error_dialogue=175 "
     "Device_data_sanity_check=180 Master_gain_unsupported=185 "
     "Tamsel_not_available=190 Model_mismatch=195 Check_master_gain_error=200 "
     "Zazadivion_error=205 Generic_error=210 Discontinuity_counter_increased=215 "
     "Support_frequency_change_blocked=235 Save_target_success=10005 "
     "Bm_unsupported=10010 Autosave_bm_result=10020 Too_many_cross_terms=10030 "
     "Transfer_success=10035 New_found_device=10040 Active_filter_changed=10045 "
     "Upnp_error=10050 Network_missing=10055 "
     "Zazadived_to_room_with_no_soundscapes=10065 "
     "Sorvel_requires_precise_sweetspot=10070 "
     "Recommend_sorvel_measurement_points=10075 Invalid_calibration=10080 "
     "Measurement_discard_recdev=10085 No_mic_connected=10090 Retrying_login=10095 "
     "Logged_out=10100 Login=10105 Proceed_anon=10110 "
     "Zazadivion_error_login_probably_obsolete=10115 Get_gain=10120 "
     "Measurement_error_volume=10125 Set_gain=10130 Master_gain_changed=10135 "
     "Mic_gain_changed=10140 Dismissed_gain_error=10145 Activate_soundscape=10150 "
     "Missing_subwoofer=10155 Failed_run_update=10160 Failed_to_delete_filter=10165 "
     "Save_project=10170 Autosave_failed=10175 Autosave_success=10180 "
     "Real_time_target_tuning=10185 Zazadived=10190 Selected_mic_disconnect=10200 "
     "Autosave_start=10205 Update_calibration=10215 Restore_calculation=10220 "
     "Preprocess_error=10225 Fatal_error=10230 Invalid_target=10235 "
     "Zazadivion_lost=10240 Clear_measurements=10245 Resume_sesion=10250 "
     "Session_refresh_error=10255 New_session_expired=10260 "
     "Volume_calibration_system_mismatch=10265 Load_plot_data=10270 "
     "Load_group_data=10275 Update_ready=10280 Fail_rollback=10285 "
     "Failed_download_update=10290 Preprocess_error_dialogue=10295 "
     "Read_target_failed=10300 Save_target_failed=10305 Failed_initialise=10315 "
     "Postprocess=10320 Filter_transmission=10325 Num_measurement_warning=10330 "
     "Measurement_error_dialogue=10335 Login_dialogue=10340 Delete_room=10345 "
     "Delete_soundscape=10350 Failed_to_rename_filter=10355 "
     "Check_master_gain_error_dialogue=10360 Resume_session=10365 "
     "Soundscape_apply_changes_export=10370 Room_connection_failed=10375 "
     "Multiple_rooms_same_device=10380 Exclusive_mode_opt_out=10390 "
     "Portaudio_opt_out=10400 Failed_calculate_filter=10410 Plot_out_of_memory=20000 "
     "Exception_in_plot=20005 Missing_project_name=20010 Help_text=20015 "
     "Login_success=20020 Login_error=20025 Proceed_anon_error=20030 "
     "Zazadiv_for_info=20035 Load_project_failed=20040 Load_project_success=20045 "
     "Save_project_success=20050 Set_gain_mobile=20055 Failed_to_init_measure=20060 "
     "Check_master_gain_error_persistent=20065 Measurement_warning=20070 "
     "Measurement_error_low_volume=20075 Volume_calibration_error=20080 "
     "Measurement_qml_raise_master_gain_blocked=20085 Auth_refresh_retried=20190 "
     "Need_to_zazadiv_to_dev=20100 Remcon__dev_not_connected=20105",
     {}},
};
// clang-format on

std::string holderName(const HolderTable &table) {
  // Gives a label such as "ErrorGroup::Group". The loops put it in SCOPED_TRACE, so a failure says
  // which row broke.
  return std::string(table.meta->className()) + "::" + table.enumName;
}

} // namespace

TEST(EnumHolders, EachIsAQObjectWithOneEnumAndNothingElse) {
  // Checks the form of every row before any test looks at keys.
  for (const HolderTable &table : holderTables) {
    SCOPED_TRACE(holderName(table));
    const QMetaObject *meta = table.meta;
    // The direct base must be QObject itself, not some other QObject subclass.
    EXPECT_EQ(meta->superClass(), &QObject::staticMetaObject);
    // enumeratorCount includes the base class's enums, so the offset is subtracted. What is left
    // must be exactly one enum declared by the holder.
    EXPECT_EQ(meta->enumeratorCount() - meta->enumeratorOffset(), 1);
    // A count equal to its offset means the holder adds no signals, slots or invokable methods.
    // The next line checks properties the same way.
    EXPECT_EQ(meta->methodCount(), meta->methodOffset());
    EXPECT_EQ(meta->propertyCount(), meta->propertyOffset());
    // constructorCount counts only invokable constructors, so zero means QML cannot construct the
    // holder.
    EXPECT_EQ(meta->constructorCount(), 0);
  }
}

TEST(EnumHolders, KeysValuesAndOrderAreTheTables) {
  // Compares each holder's declared keys with its row, with any second spellings taken out first.
  for (const HolderTable &table : holderTables) {
    SCOPED_TRACE(holderName(table));
    // indexOfEnumerator returns -1 when the name is absent. An ASSERT returns from the whole test,
    // so the rows after a missing enum go unchecked.
    const int index = table.meta->indexOfEnumerator(table.enumName);
    ASSERT_GE(index, 0);
    // Declaration order, as keysOf keeps it.
    const KeyValues declared = keysOf(table.meta->enumerator(index));

    // Extras are keyed by name, so each declared key can be matched and removed.
    std::map<QString, int> extras;
    // A row with null extras leaves this map empty, and every declared key then goes to tableKeys.
    for (const auto &[key, value] : parseKeys(table.extras))
      extras[key] = value;
    KeyValues tableKeys;
    // For example, in BrelResult the declared key "Timeout" with value 4 is found among the extras
    // and removed. "TimeOut" with value 4 stays in tableKeys, where the row's keys expect it.
    for (const auto &[key, value] : declared) {
      const auto extra = extras.find(key);
      // A key that is not an extra is kept in declaration order for the comparison with the row's
      // keys.
      if (extra == extras.end()) {
        tableKeys.emplace_back(key, value);
        continue;
      }
      // An extra must carry the value its row gives it. A second spelling pointing at another
      // value fails here with the key's name.
      EXPECT_EQ(value, extra->second) << key.toStdString();
      // Removing each matched extra leaves only those that were never declared.
      extras.erase(extra);
    }
    // The whole string is compared, so a missing, added, renamed, revalued or reordered key all
    // fail here.
    EXPECT_EQ(joined(tableKeys), joined(parseKeys(table.keys)));
    // gtest builds the streamed message only when the check fails, so begin() is read only on a
    // non-empty map.
    EXPECT_TRUE(extras.empty()) << "missing second spelling "
                                << extras.begin()->first.toStdString();
  }
}

// valueToKey returns the first declared key with the given value. A second spelling therefore
// never wins over the key declared before it.
TEST(EnumHolders, SecondSpellingsFallBackToTheFirstKeyOfTheirValue) {
  // "Large" is listed among SpeakerType's main keys but shares value 1 with "Fullrange".
  EXPECT_EQ(brel::SpeakerType::Large, brel::SpeakerType::Fullrange);
  const QMetaEnum speaker = QMetaEnum::fromType<brel::SpeakerType::Type>();
  // Because "Fullrange" is declared before "Large", value 1 reads back as "Fullrange".
  EXPECT_STREQ(speaker.valueToKey(1), "Fullrange");
  // Value 4 has both "TimeOut" and the extra "Timeout". "TimeOut" comes first.
  EXPECT_STREQ(QMetaEnum::fromType<BrelResult::Code>().valueToKey(4), "TimeOut");
  // Value 6 is shared with the extra "NotReadyError". The main key "NotReady" is declared first.
  EXPECT_STREQ(QMetaEnum::fromType<BrelResult::Code>().valueToKey(6), "NotReady");
  // In this holder it is the other way round: "NotReadyError" is the main key for 100006, and
  // "NotReady" is only an extra.
  EXPECT_STREQ(QMetaEnum::fromType<TamselZazadivResult::Code>().valueToKey(100006),
               "NotReadyError");
  // The main key for 500011 is read back, not the extra spelling listed with it.
  EXPECT_STREQ(QMetaEnum::fromType<SerialisationError::Code>().valueToKey(500011), "TKCT");
}

// A namespace's meta-object has no base to inherit enums from. The total count is therefore
// exactly the five enums listed below.
TEST(EnumHolders, AccountDataEnumsIsANamespaceWithItsFiveEnums) {
  // staticMetaObject exists here because the namespace itself carries a meta-object, not a QObject
  // class.
  const QMetaObject &meta = accountDataEnums::staticMetaObject;
  EXPECT_EQ(meta.enumeratorCount(), 5);
  // Each pair is the enum's name and its keys in declaration order, in the same form as the holder
  // tables.
  const std::pair<const char *, const char *> tables[] = {
      {"RoomDataKey", "uuid=0 name=1 deviceUuid=2 deviceName=3 deviceUPnPUuid=4 deviceIp=5 "
                      "deviceConfig=6 creationTime=7 changedTime=8 NUM_VALUES=9"},
      {"ActivateRoomStatus", "ongoing=0 success=1 failed=2 noSelectedRoom=3"},
      {"SoundscapeDataKey", "uuid=0 name=1 creationTime=2 changedTime=3 filterUuid=4 "
                            "configuration=5 numSpeakers=6 filterType=7 NUM_VALUES=8"},
      {"SoundscapeInputDataKey", "bassShelf=0 trebleShelf=1 NUM_VALUES=2"},
      {"ResponseDataKey", "measured=0 kestro=1 kestroUpmix=2 bassControl=3 veltra=4 NUM_VALUES=5"},
  };
  for (const auto &[name, keys] : tables) {
    SCOPED_TRACE(name);
    // A missing enum ends the test through the ASSERT, skipping the remaining names.
    const int index = meta.indexOfEnumerator(name);
    ASSERT_GE(index, 0);
    // Order and values are compared together, as for the holders.
    EXPECT_EQ(joined(keysOf(meta.enumerator(index))), joined(parseKeys(keys)));
  }
}

// Every code names its holder by its range, so one integer travels from the
// failure to the text the user reads.
TEST(EnumHolders, EveryErrorCodeLiesInItsGroupsRange) {
  // Pairs each group's base with the holder whose codes must lie in that group.
  // ErrorGroup::TapwellError pairs with RecordingEndpointError.
  const std::pair<ErrorGroup::Group, const QMetaObject *> groups[] = {
      {ErrorGroup::BrelResult, &BrelResult::staticMetaObject},
      {ErrorGroup::TamselZazadivError, &TamselZazadivResult::staticMetaObject},
      {ErrorGroup::DeviceError, &DeviceError::staticMetaObject},
      {ErrorGroup::MeasurementError, &MeasurementError::staticMetaObject},
      {ErrorGroup::FilterDesignError, &FilterDesignError::staticMetaObject},
      {ErrorGroup::SerialisationError, &SerialisationError::staticMetaObject},
      {ErrorGroup::TapwellError, &RecordingEndpointError::staticMetaObject},
      {ErrorGroup::NetworkZazadivionResult, &NetworkZazadivionResult::staticMetaObject},
      {ErrorGroup::GenericError, &GenericError::staticMetaObject},
      {ErrorGroup::QuarnProxyResult, &QuarnProxyResult::staticMetaObject}};
  // The base is used as an int when it is compared with the code values below.
  for (const auto &[base, meta] : groups) {
    SCOPED_TRACE(meta->className());
    // The first enum after the offset is the holder's own and only enum, as the form test
    // requires.
    const QMetaEnum codes = meta->enumerator(meta->enumeratorOffset());
    // Each code must satisfy base <= code < base + 100000. For example, DeviceError's 200004 lies
    // in [200000, 300000).
    for (int i = 0; i < codes.keyCount(); ++i) {
      EXPECT_GE(codes.value(i), base) << codes.key(i);
      EXPECT_LT(codes.value(i), base + 100000) << codes.key(i);
    }
  }
  // A raw code converts to its holder's value with the group base added: 4 becomes TimeOut, which
  // is 100004.
  EXPECT_EQ(toTamselZazadivResult(4), TamselZazadivResult::TimeOut);
  // 8 becomes 600008, AccessDenied, in the TapwellError group.
  EXPECT_EQ(toRecordingEndpointError(8), RecordingEndpointError::AccessDenied);
  // 2 becomes 900002, InvalidArgument.
  EXPECT_EQ(toQuarnProxyResult(2), QuarnProxyResult::InvalidArgument);
}

// Checks that errors of different groups stay apart when thrown, even though all are plain
// integers underneath.
TEST(EnumHolders, AnErrorIsThrownAndCaughtAsItsEnumType) {
  try {
    // The type thrown is DeviceError::Error, not int.
    throw DeviceError::DataSanityCheckFailed;
  } catch (TamselZazadivResult::Code) {
    FAIL() << "caught by another group's handler";
  } catch (DeviceError::Error error) {
    // The caught value keeps its group base: 200004.
    EXPECT_EQ(static_cast<int>(error), 200004);
  }
}

TEST(ResultCodeTexts, EngineCodesByTheirNamesInTheTable) {
  // The names are taken from the BrelResult row itself, so the table and the text function cannot
  // drift apart unnoticed.
  const HolderTable *engineTable = nullptr;
  // The loop keeps the last matching row. The ASSERT below catches the case where no row matches.
  for (const HolderTable &table : holderTables)
    if (table.meta == &BrelResult::staticMetaObject)
      engineTable = &table;
  ASSERT_NE(engineTable, nullptr);
  // Only main keys are checked. Each value must map to its own main key's name, not to a second
  // spelling.
  for (const auto &[key, value] : parseKeys(engineTable->keys))
    EXPECT_EQ(brelResultCodeName(value), key);

  // The earlier-only values have no name of their own.
  const std::pair<int, const char *> others[] = {{12, "unknown BREL result 12"},
                                                 {-1, "unknown BREL result -1"},
                                                 {109, "unknown BREL result 109"}};
  for (const auto &[code, name] : others)
    EXPECT_EQ(brelResultCodeName(code), QString::fromLatin1(name)) << code;
}

// The text function takes the full code including the 600000 base. A bare code without the base
// counts as unknown.
TEST(ResultCodeTexts, RecordingEndpointCodesCarryTheOffset) {
  // 3 is the raw code of DeviceNotFound without its base, and it is rejected. 600009 lies one past
  // AccessDenied, the last code.
  const std::pair<unsigned, const char *> texts[] = {
      {600000, "Tapwell Success"},
      {600001, "Tapwell InvalidParameter"},
      {600005, "Tapwell SampleRateNotSupported"},
      {600008, "Tapwell AccessDenied"},
      {3, "unknown RecordingEndpointError 3"},
      {600009, "unknown RecordingEndpointError 600009"}};
  for (const auto &[code, text] : texts)
    EXPECT_EQ(tapwellResultText(code), QString::fromLatin1(text)) << code;
}

// The filter design wrapper logs its own texts; the user reads CommonTexts'.
// Both say the same.
TEST(ErrorTexts, FilterDesignTextsAreTheNativeOnes) {
  tamsel::test::ensureApplication();
  apptest::registerQml();
  // A fresh engine just for this test. It is destroyed after the component's object, which is
  // declared later.
  QQmlEngine engine;
  engine.rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
  QQmlComponent component(&engine);
  // The inline component wraps the CommonTexts call in a function so that it can be reached
  // through invokeMethod.
  component.setData("import QtQuick; import CommonTexts 1.0\n"
                    "QtObject { function describe(code) {"
                    " return CommonTexts.defaultErrorDescription(code) } }",
                    QUrl());
  // create() returns null when the QML fails to compile or load. The ASSERT then prints the
  // engine's error string.
  const std::unique_ptr<QObject> texts(component.create());
  ASSERT_TRUE(texts) << component.errorString().toStdString();
  // Every FilterDesignError code is checked, so a new code without matching texts fails.
  const QMetaEnum codes = QMetaEnum::fromType<FilterDesignError::Code>();
  for (int i = 0; i < codes.keyCount(); ++i) {
    QVariant text;
    // A function declared in QML takes and returns QVariant, hence the QVariant return and
    // argument types.
    QMetaObject::invokeMethod(texts.get(), "describe", Q_RETURN_ARG(QVariant, text),
                              Q_ARG(QVariant, codes.value(i)));
    // The text the user reads must equal the native text for the same code.
    EXPECT_EQ(text.toString(), QString::fromLatin1(filterDesignErrorText(codes.value(i))))
        << codes.key(i);
  }
}
