/* The LAN device search library's flat C interface (the part the program uses so far). */
#pragma once

#include <stdint.h>

#if defined(__GNUC__)
#define UPNP_API __attribute__((visibility("default")))
#else
#define UPNP_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum upnp_result {
  UPNP_SUCCESS = 0,
  UPNP_INVALID_PARAMETER = 1,
  UPNP_FAILED = 2
} upnp_result;

/* Levels on the host program's scale (0 trace .. 5 fatal); messages at or
   above the level are passed on. time_ms: milliseconds since 1970-01-01 UTC. */
typedef void (*upnp_log_callback)(int level, const char *file, int line, const char *function,
                                  uint64_t time_ms, const char *message);

UPNP_API int upnp_set_log_level(int level);
UPNP_API int upnp_set_log_callback(upnp_log_callback callback);

#ifdef __cplusplus
}
#endif
