#pragma once

// The library's log statements: the level is tested first, the text is
// delivered verbatim under the given function name. Logging never throws:
// it runs inside the handlers that keep exceptions in the library.

#include "PublishLog.h"

#define TAPWELL_LOG(level, function, text) PUBLISH_LOG(level, function, text)
