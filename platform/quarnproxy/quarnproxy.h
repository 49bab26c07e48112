/* The endpoint relay library's flat C interface: a local TCP relay to a remote endpoint. */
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

typedef struct quarnproxy_proxy quarnproxy_proxy;

/* Starts a relay that listens on 127.0.0.1 at a port of the system's choice and forwards
   every connection, both ways, to address (an IP address) and port. Null arguments, an
   address that is no IP address or a port outside 1..65535 give 2; a failed listen gives 1. */
QUARNPROXY_API int quarnproxy_register_proxy(quarnproxy_proxy **handle, const char *address,
                                             int port);
/* The local port the relay listens on. */
QUARNPROXY_API int quarnproxy_get_port(quarnproxy_proxy *handle, int *port);
/* Closes the relay and its connections; returns after its threads have ended. */
QUARNPROXY_API int quarnproxy_destroy_proxy(quarnproxy_proxy *handle);

#ifdef __cplusplus
}
#endif
