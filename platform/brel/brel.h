/* The acoustic engine's flat C interface (the part the program uses so far). */
#pragma once

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define BREL_API __attribute__((visibility("default")))
#else
#define BREL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum brel_result {
  BREL_SUCCESS = 0,
  BREL_GENERAL_ERROR = 1,
  BREL_INVALID_ARGUMENT = 2,
  BREL_BAD_STATE_ERROR = 3,
  BREL_TIMEOUT = 4,
  BREL_CANCELLED = 5,
  BREL_NOT_READY_ERROR = 6,
  BREL_VERSION_ERROR = 8,
  BREL_AUTH_ERROR = 9,
  BREL_DEVICE_COLLISION = 10,
  BREL_DEVICE_MISSING = 11,
  BREL_NOT_IMPLEMENTED = 99,
  BREL_SOUNDCARD_ERROR = 101,
  BREL_CLIPPING_ERROR = 102,
  BREL_CLOCKDRIFT_ERROR = 103,
  BREL_LOW_VOLUME_ERROR = 104,
  BREL_LATENCY_ERROR = 105,
  BREL_LOW_SNR_ERROR = 106,
  BREL_MISSING_SAMPLES_ERROR = 107,
  BREL_VOLUME_CHANGED_ERROR = 108,
  BREL_POSITION_IMPRECISE = 109,
  BREL_POSITION_FAILED = 110,
  BREL_POSITION_DISCONTINUITY = 111,
  BREL_POSITION_PRECISE = 112,
  BREL_NETWORK_ERROR = 1001,
  BREL_ENDPOINT_BUSY = 1002,
  BREL_ENDPOINT_BAD_STATE = 1003,
  BREL_ENDPOINT_AUTH_ERROR = 1004,
  BREL_ENDPOINT_REC_GENERIC_ERROR = 2000,
  BREL_ENDPOINT_REC_FIFO_OVERFLOW_ERROR = 2001,
  BREL_ENDPOINT_REC_DATA_DISCONTINUITY_ERROR = 2002,
  BREL_ENDPOINT_REC_DATA_FRAME_ERROR = 2003,
  BREL_ENDPOINT_NOT_IMPLEMENTED = 9999,
  BREL_BLOCKED_BY_EARLIER_ERRORS = 10001,
  BREL_UUID_ERROR = 10002
} brel_result;

/* Log levels: -1 off, 0 errors only, 1 warnings, 2 information, 3 everything. */
typedef void (*brel_log_callback)(int level, const char *message);

/* Sets the level and the callback (null: no messages). Called from any engine thread. */
BREL_API int brel_set_logger(int level, brel_log_callback callback);

/* Copies the last error text, cut to size - 1 and zero-terminated; returns the
   number of characters copied. */
BREL_API size_t brel_last_errmsg(char *buffer, size_t size);

#ifdef __cplusplus
}
#endif
