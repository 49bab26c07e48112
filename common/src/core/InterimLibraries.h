#pragma once

// Log and last-error entry points of the cloud client and recording-endpoint
// libraries. Until those libraries are linked, the small stand-ins in
// InterimLibraries.cpp serve the same calls; once a library's own header is
// on the include path, it is used instead and the stand-in drops out.

#include <stdint.h>

#if __has_include(<tq.h>)
#include <tq.h>
#define TAMSEL_TQ_INTERIM 0
#else
#define TAMSEL_TQ_INTERIM 1
extern "C" {
typedef enum TQ_LOG_LEVEL : int32_t {
  TQ_LOG_QUIET = -1,
  TQ_LOG_ERROR = 0,
  TQ_LOG_WARN = 1,
  TQ_LOG_INFO = 2,
  TQ_LOG_DEBUG = 3
} TQ_LOG_LEVEL;
typedef void (*tq_log_callback)(TQ_LOG_LEVEL level, const char *text);
int32_t tq_log_set_callback(TQ_LOG_LEVEL level, tq_log_callback fn);
uint64_t tq_last_errmsg(char *buffer, uint64_t size);
}
#endif

#if __has_include(<tapwell.h>)
#include <tapwell.h>
#define TAMSEL_TAPWELL_INTERIM 0
#else
#define TAMSEL_TAPWELL_INTERIM 1
extern "C" {
typedef void (*tapwell_log_callback)(int level, const char *message);
int tapwell_set_logger(unsigned int level, tapwell_log_callback callback);
}
#endif
