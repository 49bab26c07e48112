/* Test control of the relay stand-in; never part of its interface. */
#pragma once

#include "quarnproxy.h"

#ifdef __cplusplus
extern "C" {
#endif

QUARNPROXY_API void quarnproxy_test_emit_log(int level, const char *message);
QUARNPROXY_API void quarnproxy_test_fail_set_logger(int code);
QUARNPROXY_API int quarnproxy_test_log_level(void);

#ifdef __cplusplus
}
#endif
