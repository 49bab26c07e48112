/* Test control of the relay stand-in; never part of its interface. */
#pragma once

#include "quarnproxy.h"

#ifdef __cplusplus
extern "C" {
#endif

QUARNPROXY_API void quarnproxy_test_emit_log(int level, const char *message);
QUARNPROXY_API void quarnproxy_test_fail_set_logger(int code);
QUARNPROXY_API int quarnproxy_test_log_level(void);

/* Makes the named function ("quarnproxy_register_proxy", "quarnproxy_get_port",
   "quarnproxy_destroy_proxy") return code for its next `times` calls (-1: every call, 0:
   clear) without doing anything else. */
QUARNPROXY_API void quarnproxy_test_force_result(const char *function, int code, int times);
/* Clears every forced result and restores the write timeout. */
QUARNPROXY_API void quarnproxy_test_reset_controls(void);
/* Relays registered and not destroyed. */
QUARNPROXY_API int quarnproxy_test_open_relays(void);
/* Relayed connections open now, over all relays. */
QUARNPROXY_API int quarnproxy_test_open_connections(void);
/* How long a write towards a peer may wait, and a half-closed link may stay silent, before
   the link is closed (0: the 30 s default). */
QUARNPROXY_API void quarnproxy_test_set_write_timeout(int milliseconds);

#ifdef __cplusplus
}
#endif
