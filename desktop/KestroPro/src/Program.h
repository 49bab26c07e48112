#pragma once

#include <QString>

// The whole program run: start-up, event loop, stop. Returns the event loop's exit code.
int runTamselKestro(int argc, char *argv[]);

// Registers the fonts under ":/assets/fonts/<folder>" with the application.
void registerFonts(const QString &folder);
