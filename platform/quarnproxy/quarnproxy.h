/* The endpoint relay library's flat C interface (the part the program uses so far). */
#pragma once

#if defined(__GNUC__)
#define QUARNPROXY_API __attribute__((visibility("default")))
#else
#define QUARNPROXY_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum quarnproxy_result {
  QUARNPROXY_SUCCESS = 0,
  QUARNPROXY_FAILED = 1,
  QUARNPROXY_INVALID_ARGUMENT = 2
} quarnproxy_result;

/* Levels 0 trace .. 5 fatal, 6 off; messages at or above the level are passed on. */
typedef void (*quarnproxy_log_callback)(int level, const char *message);

QUARNPROXY_API int quarnproxy_set_logger(int level, quarnproxy_log_callback callback);

#ifdef __cplusplus
}
#endif
