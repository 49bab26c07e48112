#pragma once

// The whole program run: start-up, event loop, stop. Returns the event loop's exit code.
int runTamselKestro(int argc, char *argv[]);
