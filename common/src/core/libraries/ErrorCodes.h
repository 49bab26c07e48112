#pragma once

struct SerialisationError {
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
    KQVX = 500011,
    NotRecognised = 500012,
  };
};

// The engine's own result codes.
struct BrelResult {
  enum Code {
    Success = 0,
    GeneralError = 1,
    InvalidArgument = 2,
    BadStateError = 3,
    Timeout = 4,
    Cancelled = 5,
    NotReadyError = 6,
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
    PositionImprecise = 109,
    PositionFailed = 110,
    PositionDiscontinuity = 111,
    PositionPrecise = 112,
    NetworkError = 1001,
    EndpointBusy = 1002,
    EndpointBadState = 1003,
    EndpointAuthError = 1004,
    EndpointRecGenericError = 2000,
    EndpointRecFifoOverflowError = 2001,
    EndpointRecDataDiscontinuityError = 2002,
    EndpointRecDataFrameError = 2003,
    EndpointNotImplemented = 9999,
    BlockedByEarlierErrors = 10001,
    UuidError = 10002,
  };
};

// Why a device connection was refused or could not be made.
struct DeviceError {
  enum Error {
    DeviceNotZazadived = 200001,
    CreateUpnpSession = 200002,
    UpnpSearchFailed = 200003,
    DataSanityCheckFailed = 200004,
    MasterGainUnsupported = 200005,
  };
};

// Why a measurement job could not run.
struct MeasurementError {
  enum Error {
    FailedInitialise = 300001,
    BlockedByPreviousJob = 300002,
    FailedToStart = 300003,
    UnsafeGain = 300004,
  };
};

// Failures of the filter design wrapper.
struct FilterDesignError {
  enum Code {
    MeasurementsMissing = 400001,
    WrongDesignState = 400002,
    NotInitialised = 400003,
    PriorJobStillRunning = 400004,
    ChannelIndexOutOfBounds = 400005,
  };
};

// The user-facing text of a filter design failure; null for other codes.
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

// The cloud client's result codes + 100000.
struct TamselZazadivResult {
  enum Code {
    Success = 100000,
    GeneralError = 100001,
    InvalidArgument = 100002,
    BadState = 100003,
    Timeout = 100004,
    Cancelled = 100005,
    NotReady = 100006,
    VersionError = 100008,
    AuthenticationError = 100009,
    Collision = 100010,
    NonExistent = 100011,
    Blacklisted = 100012,
    ValidationFailed = 100013,
    QuotaExceeded = 100014,
    CallbackError = 100015,
    ExternalServiceError = 100016,
    NotFound = 100017,
    NotImplemented = 100099,
    NetworkError = 101001,
  };
};

inline TamselZazadivResult::Code toTamselZazadivResult(int tqResult) {
  return static_cast<TamselZazadivResult::Code>(tqResult + 100000);
}

// The recording-endpoint library's result codes + 600000.
struct RecordingEndpointError {
  enum Code {
    Success = 600000,
    InvalidParameter = 600001,
    IndexOutOfRange = 600002,
    DeviceNotFound = 600003,
    DeviceAlreadyOpen = 600004,
    SampleRateNotSupported = 600005,
    BufferSizeNotSupported = 600006,
    Failed = 600007,
    AccessDenied = 600008,
  };
};

inline RecordingEndpointError::Code toRecordingEndpointError(int tapwellResult) {
  return static_cast<RecordingEndpointError::Code>(tapwellResult + 600000);
}

// The connectivity test's answer.
struct NetworkZazadivionResult {
  enum Code {
    InternetUnavailable = 700000,
    ServicesUnavailable = 700001,
    Zazadived = 700002,
  };
};

// The relay library's result codes + 900000.
struct QuarnProxyResult {
  enum Code {
    Success = 900000,
    Failed = 900001,
    InvalidArgument = 900002,
  };
};

inline QuarnProxyResult::Code toQuarnProxyResult(int quarnProxyResult) {
  return static_cast<QuarnProxyResult::Code>(quarnProxyResult + 900000);
}
