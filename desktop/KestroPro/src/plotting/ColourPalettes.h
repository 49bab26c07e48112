#pragma once

#include <QColor>

#include <array>
#include <vector>

// Colours of one curve in its three roles: measured, target and corrected on
// the filter-design page; colour, highlight and contrast blend on the
// measurement page.
using ColourTriple = std::array<QColor, 3>;

// The fixed filter-design palette, 118 triples in table order. Target and
// corrected colours share the measured colour's hue, pale and vivid.
std::vector<ColourTriple> filterDesignPalette();

// The ten measurement colour pairs with their blend against the theme's
// contrast colour, in an order drawn from the C library's random generator;
// the triple of the first pair always ends last.
std::vector<ColourTriple> measurementColours(const QColor &contrast);
// The same against the applied theme's contrast colour (white while no theme
// can be reached).
std::vector<ColourTriple> measurementColours();

// fraction × 255, rounded with halves away from zero.
int colourComponentToByte(float fraction);
