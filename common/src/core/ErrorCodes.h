/*
 * Error codes for saving and loading, numbered 500001 to 500012; AccountData returns WriteFailed
 * when a calibration soundscape project cannot be written.
 */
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
