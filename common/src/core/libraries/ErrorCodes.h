#pragma once

#include <QObject>

// One numeric code space for every failure the user can be shown: each
// holder's values lie in its own range, so a bare integer names its group.
// Failures are thrown as the enum value itself and caught where a message can
// report them. Where earlier code spelt a key otherwise, both names stay as
// two keys of one value; the first key is the one QML and logs read.

class ErrorGroup : public QObject {
  Q_OBJECT
public:
  enum Group {
    BrelResult = 0,
    TamselZazadivError = 100000,
    DeviceError = 200000,
    MeasurementError = 300000,
    FilterDesignError = 400000,
    SerialisationError = 500000,
    TapwellError = 600000,
    NetworkZazadivionResult = 700000,
    GenericError = 800000,
    QuarnProxyResult = 900000
  };
  Q_ENUM(Group)
};

// The engine's own result codes.
class BrelResult : public QObject {
  Q_OBJECT
public:
  enum Code {
    Success = 0,
    GeneralError = 1,
    InvalidArgument = 2,
    BadStateError = 3,
    TimeOut = 4,
    Timeout = TimeOut,
    Cancelled = 5,
    NotReady = 6,
    NotReadyError = NotReady,
    VersionError = 8,
    AuthError = 9,
    DeviceCollision = 10,
    DeviceMissing = 11,
    NotImplemented = 99,
    SoundcardError = 101,
    ClippingError = 102,
    ClockdriftError = 103,
    LowVolumeError = 104,
    LatencyError = 105,
    LowSnrError = 106,
    MissingSamplesError = 107,
    VolumeChangedError = 108,
    // Per-position measurement outcomes the engine reports.
    PositionImprecise = 109,
    PositionFailed = 110,
    DiscontinuityError = 111,
    PositionDiscontinuity = DiscontinuityError,
    PositionPrecise = 112,
    NetworkError = 1001,
    EndpointBusy = 1002,
    EndpointBadState = 1003,
    EndpointAuthError = 1004,
    TapwellGenericError = 2000,
    EndpointRecGenericError = TapwellGenericError,
    TapwellFifoOverflow = 2001,
    EndpointRecFifoOverflowError = TapwellFifoOverflow,
    TapwellDataDiscontinuity = 2002,
    EndpointRecDataDiscontinuityError = TapwellDataDiscontinuity,
    TapwellDataFrameError = 2003,
    EndpointRecDataFrameError = TapwellDataFrameError,
    EndpointNotImplemented = 9999,
    BlockedByEarlierErrors = 10001,
    UUIDInfoError = 10002,
    UuidError = UUIDInfoError
  };
  Q_ENUM(Code)
};

// The cloud client's result codes + 100000.
class TamselZazadivResult : public QObject {
  Q_OBJECT
public:
  enum Code {
    Success = 100000,
    GeneralError = 100001,
    InvalidArgument = 100002,
    BadState = 100003,
    TimeOut = 100004,
    Timeout = TimeOut,
    Cancelled = 100005,
    NotReadyError = 100006,
    NotReady = NotReadyError,
    VersionError = 100008,
    AuthError = 100009,
    AuthenticationError = AuthError,
    Collision = 100010,
    NonExistent = 100011,
    BlackListed = 100012,
    Blacklisted = BlackListed,
    NotImplemented = 100099,
    NetworkError = 101001,
    ValidationFailed = 100013,
    QuotaExceeded = 100014,
    CallbackError = 100015,
    ThirdPartyError = 100016,
    ExternalServiceError = ThirdPartyError,
    NotFound = 100017
  };
  Q_ENUM(Code)
};

inline TamselZazadivResult::Code toTamselZazadivResult(int tqResult) {
  return static_cast<TamselZazadivResult::Code>(tqResult + ErrorGroup::TamselZazadivError);
}

// Why a device connection was refused or could not be made.
class DeviceError : public QObject {
  Q_OBJECT
public:
  enum Error {
    DeviceNotZazadived = 200001,
    CreateUpnpSession = 200002,
    UpnpSearchFailed = 200003,
    DataSanityCheckFailed = 200004,
    MasterGainUnsupported = 200005
  };
  Q_ENUM(Error)
};

// Why a measurement job could not run; reported by signal, never thrown.
class MeasurementError : public QObject {
  Q_OBJECT
public:
  enum Error {
    FailedInitialise = 300001,
    BlockedByPreviousJob = 300002,
    FailedToStart = 300003,
    UnsafeGain = 300004
  };
  Q_ENUM(Error)
};

// Failures of the filter design wrapper.
class FilterDesignError : public QObject {
  Q_OBJECT
public:
  enum Code {
    MeasurementsMissing = 400001,
    WrongDesignState = 400002,
    NotInitialised = 400003,
    PriorJobStillRunning = 400004,
    ChannelIndexOutOfBounds = 400005
  };
  Q_ENUM(Code)
};

// The user-facing text of a filter design failure; null for other codes.
// The QML descriptions (CommonTexts) carry the same words.
inline const char *filterDesignErrorText(int code) {
  switch (code) {
  case FilterDesignError::MeasurementsMissing:
    return "Measurements not found";
  case FilterDesignError::WrongDesignState:
    return "Filter design process not in correct start state";
  case FilterDesignError::NotInitialised:
    return "Filter design not initialised";
  case FilterDesignError::PriorJobStillRunning:
    return "Blocked by previous design process";
  case FilterDesignError::ChannelIndexOutOfBounds:
    return "Channel index out of bounds";
  default:
    return nullptr;
  }
}

// Failures of project, session and record files.
class SerialisationError : public QObject {
  Q_OBJECT
public:
  enum Code {
    WriteFailed = 500001,
    ReadFailed = 500002,
    SessionUuidMismatch = 500003,
    DeviceUuidMismatch = 500004,
    DeviceConfigurationMismatch = 500005,
    PlatformMismatch = 500006,
    DataIntegrity = 500007,
    DataValidity = 500008,
    DeviceManufacturerModelMismatch = 500009,
    FormatVersion = 500010,
    TKCT = 500011,
    KQVX = TKCT,
    NotRecognised = 500012
  };
  Q_ENUM(Code)
};

// The recording-endpoint library's result codes + 600000.
class RecordingEndpointError : public QObject {
  Q_OBJECT
public:
  enum Code {
    Success = 600000,
    InvalidParameter = 600001,
    IndexOutOfRange = 600002,
    DeviceNotFound = 600003,
    DeviceAlreadyOpen = 600004,
    SampleRateNotSupported = 600005,
    BufferSizeNotSupported = 600006,
    Failed = 600007,
    AccessDenied = 600008
  };
  Q_ENUM(Code)
};

inline RecordingEndpointError::Code toRecordingEndpointError(int tapwellResult) {
  return static_cast<RecordingEndpointError::Code>(tapwellResult + ErrorGroup::TapwellError);
}

// The connectivity test's answer.
class NetworkZazadivionResult : public QObject {
  Q_OBJECT
public:
  enum Code { InternetUnavailable = 700000, ServicesUnavailable = 700001, Zazadived = 700002 };
  Q_ENUM(Code)
};

// General failures: allocation and unexpected run-time errors.
class GenericError : public QObject {
  Q_OBJECT
public:
  enum Code { OutOfMemory = 800000, RuntimeError = 800001 };
  Q_ENUM(Code)
};

// The relay library's result codes + 900000.
class QuarnProxyResult : public QObject {
  Q_OBJECT
public:
  enum Code { Success = 900000, Failed = 900001, InvalidArgument = 900002 };
  Q_ENUM(Code)
};

inline QuarnProxyResult::Code toQuarnProxyResult(int quarnProxyResult) {
  return static_cast<QuarnProxyResult::Code>(quarnProxyResult + ErrorGroup::QuarnProxyResult);
}
