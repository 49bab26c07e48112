#include "CrashDumper.h"

void installCrashDumper() {}
