/* Test control of the LAN search stand-in; never part of its interface. */
#pragma once

#include "upnp.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

UPNP_API void upnp_test_emit_log(int level, const char *message);
UPNP_API int upnp_test_log_level(void);

/* ---- The simulated LAN -------------------------------------------------------------------
   It starts with the simulated processor's record (the description BREL_SIM_DEVICE names,
   else the built-in one), which answers 100 ms after a search. Changes reach searches
   started afterwards. */

/* Adds a device that answers each search delay_ms after it starts, `copies` times (a LAN
   device may answer one search more than once). The record and its icons are copied; null
   texts count as empty. Returns 1 for a null record, a negative delay or copies below 1. */
UPNP_API int upnp_test_add_device(const upnp_device *device, int delay_ms, int copies);
/* Changes delay and copies of every device with this unique id; 1 when there is none. */
UPNP_API int upnp_test_set_device_timing(const char *unique_id, int delay_ms, int copies);
/* Removes every device with this unique id (null: every device). */
UPNP_API void upnp_test_remove_devices(const char *unique_id);

/* Makes the named function return code for its next `times` calls (-1: every call, 0: clear)
   without doing anything else. */
UPNP_API void upnp_test_force_result(const char *function, int code, int times);
/* Restores the description's LAN, clears forced results and the call log. */
UPNP_API void upnp_test_reset(void);

/* ---- Call log (always on) and sessions ------------------------------------------------- */

typedef struct upnp_test_call {
  const char *function;
  const void *session; /* the session the call named or made, or null */
  const char *address; /* the search address; null for a general search and other calls */
  int result;
} upnp_test_call;

UPNP_API size_t upnp_test_call_count(void);
/* Fills one entry; its texts stay readable until upnp_test_clear_calls or upnp_test_reset.
   Returns 1 when the index is out of range. */
UPNP_API int upnp_test_call_at(size_t index, upnp_test_call *call);
UPNP_API void upnp_test_clear_calls(void);
/* Sessions created and not yet destroyed. */
UPNP_API int upnp_test_open_sessions(void);

#ifdef __cplusplus
}
#endif
