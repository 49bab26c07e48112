#pragma once

void installCrashDumper();
