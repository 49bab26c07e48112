/* Test control of the engine stand-in; never part of the engine's interface. */
#pragma once

#include "brel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Sends a message through the registered logger when its level passes. */
BREL_API void brel_test_emit_log(int level, const char *message);
/* Replaces the last error text. */
BREL_API void brel_test_set_last_error(const char *text);
/* Makes brel_set_logger return this code (0 restores normal behaviour). */
BREL_API void brel_test_fail_set_logger(int code);
/* Makes brel_last_errmsg return this count instead of the true one (-1 restores). */
BREL_API void brel_test_override_errmsg_count(long long count);
/* How often brel_last_errmsg has been called. */
BREL_API long long brel_test_errmsg_calls(void);
/* The level last given to brel_set_logger. */
BREL_API int brel_test_log_level(void);

#ifdef __cplusplus
}
#endif
