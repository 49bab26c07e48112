/*
 * Defaults until the program entry sets them: Bright theme, OpenGL plots.
 */
#include "ProcessGlobals.h"

int osTheme = 2;
bool plotsUseOpenGl = true;
