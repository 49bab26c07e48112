#pragma once

// Values fixed once at start by the program entry.

// The operating system's theme as a ColourScheme option: 1 (Dark) or 2 (Bright).
extern int osTheme;

// False under the software renderers: plots are then drawn without OpenGL.
extern bool plotsUseOpenGl;
