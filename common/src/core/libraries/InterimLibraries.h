#pragma once

// Log entry point of the recording-endpoint library. Until that library is
// linked, the small stand-in in InterimLibraries.cpp serves the same call;
// once the library's own header is on the include path, it is used instead
// and the stand-in drops out.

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
