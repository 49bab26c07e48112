/* Test control of the LAN search stand-in; never part of its interface. */
#pragma once

#include "upnp.h"

#ifdef __cplusplus
extern "C" {
#endif

UPNP_API void upnp_test_emit_log(int level, const char *message);
UPNP_API int upnp_test_log_level(void);

#ifdef __cplusplus
}
#endif
