#pragma once

#include <QColor>

// Named colours shared by the views. The palette matches the interface's
// colour definitions; four of those differ by one unit in a channel, and
// these keep their own values.
namespace colours {

// Palette of the user interface.
inline const QColor navyGray{134, 139, 153};
inline const QColor blueBackdrop{39, 47, 57};
inline const QColor complementGreen{96, 195, 171};
inline const QColor darkNavy{28, 35, 50};
inline const QColor fadedPlum{97, 95, 106};
inline const QColor highlightBlue{0, 130, 194};
inline const QColor sand{200, 195, 171};
inline const QColor stormGray{69, 74, 82};

// Plain colours.
inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor cyan{0, 255, 255};
inline const QColor magenta{255, 0, 255};
inline const QColor yellow{255, 255, 0};
// An HSV colour: hue 21 of 255 scaled (one twelfth), reads back as RGB 255, 89, 0.
inline const QColor orange = QColor::fromHsv(21, 255, 255);
inline const QColor brown{171, 100, 40};
inline const QColor darkBrown{128, 64, 0};
inline const QColor olive{149, 149, 0};
inline const QColor darkKhaki{133, 118, 57};

} // namespace colours
