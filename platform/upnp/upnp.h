/* The LAN device search library's flat C interface: search sessions for root devices. */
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

/* ---- Search sessions -------------------------------------------------------------------- */

typedef struct upnp_session upnp_session;

typedef struct upnp_icon {
  const char *mime_type; /* e.g. "image/png" */
  int32_t width;         /* pixels */
  int32_t height;
  const uint8_t *data; /* the image file's bytes */
  int32_t size;
} upnp_icon;

/* A found root device. Texts are UTF-8; the record and everything it points to are valid
   during the callback only. */
typedef struct upnp_device {
  const char *manufacturer;
  const char *friendly_name;
  const char *model_name;
  const char *ip_address;
  const char *unique_id; /* the device's UDN */
  uint16_t port;         /* the device protocol's port */
  uint16_t rest_port;
  int32_t connection_kind; /* 1: reached through the local relay; 0: directly */
  int32_t service_flags;   /* 1 recording, 2 stimuli, 4 filtering, 8 playback, 16 tuning,
                              32 parameters */
  const upnp_icon *icons;
  uint32_t icon_count;
} upnp_device;

/* Runs on a thread of the library, once per device and search. */
typedef void (*upnp_device_callback)(const upnp_device *device, void *user);

/* Opens a session whose searches report to callback with user. */
UPNP_API int upnp_create_session(upnp_session **session, upnp_device_callback callback, void *user);
/* Starts a search for root devices and returns at once; address null: every device on the
   LAN, else only the devices at that IP address. */
UPNP_API int upnp_do_search_root_device_with_address(upnp_session *session, const char *address);
/* Closes the session. Once it returns, no callback of the session runs, and none starts
   later; called from the session's own callback it returns after that callback instead. */
UPNP_API int upnp_destroy_session(upnp_session *session);

#ifdef __cplusplus
}
#endif
