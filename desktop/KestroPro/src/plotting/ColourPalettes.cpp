/*
 * Builds the colour triples for the filter-design palette and for the measurement page. The
 * palette takes sixteen hand-set triples and derives the pale and vivid colours of 102 more from
 * each measured colour's hue, with its own HSV conversion. The measurement triples pair fixed
 * colours and highlights with a blend towards a contrast colour, shuffled with std::rand. Their
 * order therefore follows the generator's seed, which FilterDesignColourMapping::randomise resets.
 */
#include "ColourPalettes.h"

#include "core/app/AppControlBase.h"

#include <QVariant>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// The first entries with all three colours as designed.
constexpr std::array<std::array<std::uint32_t, 3>, 16> designedEntries{{
    {0x992e92, 0xb27daf, 0xcc3dc3},
    {0x47b2a1, 0x7db2aa, 0x3dccb6},
    {0xc5cc66, 0xaeb27d, 0xc2cc3d},
    {0x111e73, 0x7d84b2, 0x3d50cc},
    {0xccbb66, 0xb2aa7d, 0xccb43d},
    {0x47abb2, 0x7dafb2, 0x3dc3cc},
    {0x6e2e99, 0x9c7db2, 0x933dcc},
    {0xe68a8a, 0xb27d7d, 0xcc3d3d},
    {0x992e79, 0xb27da2, 0xcc3da1},
    {0x47b288, 0x7db29d, 0x3dcc94},
    {0xadcc66, 0xa2b27d, 0xa1cc3d},
    {0x113573, 0x7d90b2, 0x3d72cc},
    {0xcca366, 0xb29d7d, 0xcc933d},
    {0x4792b2, 0x7da2b2, 0x3da1cc},
    {0x3c2e99, 0x837db2, 0x503dcc},
    {0xe69f8a, 0xb2897d, 0xcc5e3d},
}};

// The measured colours of the further entries; their target and corrected
// colours follow from the hue.
constexpr std::array<std::uint32_t, 102> measuredColours{
    0x992e47, 0x47b26f, 0x66cc7e, 0x116273, 0xcc8b66, 0x4779b2, 0x2e3999, 0xe6b58a, 0x8c2323,
    0x9db247, 0x66cc96, 0x11733f, 0xcc7466, 0x4760b2, 0x2e5299, 0xe6ca8a, 0x628c23, 0xb2af47,
    0x66ccad, 0x3f7311, 0xd977c5, 0x4747b2, 0x2e8499, 0xe6df8a, 0x318c23, 0xb29647, 0x66ccc5,
    0x731e11, 0xbf77d9, 0x7947b2, 0x2e9995, 0xd6e68a, 0x238c46, 0xb27d47, 0x66bbcc, 0x7f1953,
    0x7a77d9, 0xab47b2, 0x2e997c, 0xabe68a, 0x23708c, 0xb26447, 0x66a3cc, 0x4d197f, 0x77a1d9,
    0xb247a1, 0x2e9963, 0x8ae693, 0x23588c, 0xb24b47, 0x668bcc, 0x1d197f, 0x7ed977, 0xb2476f,
    0x8e992e, 0x8ae6a8, 0x233f8c, 0xbf569c, 0x8866cc, 0x19467f, 0xe68aae, 0xb24756, 0x998b2e,
    0x8ae6be, 0x8c234d, 0x9956bf, 0xcc66c9, 0x195d7f, 0xe68ac4, 0x70a63a, 0x99722e, 0x8ae6d3,
    0x7f3819, 0x565dbf, 0xcc6699, 0x19757f, 0xdc8ae6, 0x3ea63a, 0x99592e, 0x8ae2e6, 0x7f5019,
    0x5676bf, 0xcc6681, 0x197f72, 0xb18ae6, 0x3aa650, 0x99402e, 0x8acde6, 0x7f6819, 0x568ebf,
    0xcc6669, 0x197f5a, 0x8a8de6, 0x3a7ea6, 0xa63a73, 0x8ab8e6, 0x687f19, 0x56bf5d, 0x80bf56,
    0x197f2b, 0x8aa2e6, 0x3a65a6,
};

// QColor built from a QRgb ignores the alpha byte, so these 24-bit values give opaque colours.
QColor rgb(std::uint32_t value) {
  return QColor(static_cast<QRgb>(value));
}

// Hue in degrees of an opaque colour, from its 8-bit components.
double hueOf(const QColor &colour) {
  const double r = colour.red() / 255.0;
  const double g = colour.green() / 255.0;
  const double b = colour.blue() / 255.0;
  const double max = std::max({r, g, b});
  const double delta = max - std::min({r, g, b});
  // Greys have no hue and count as 0 degrees.
  if (delta <= 0)
    return 0;
  double hue = 0;
  if (max == r)
    hue = (g - b) / delta;
  else if (max == g)
    hue = 2 + (b - r) / delta;
  else
    hue = 4 + (r - g) / delta;
  // Sector offsets 0, 2 and 4 put red, green and blue at 0, 120 and 240 degrees; pure green gives
  // 2 × 60 = 120.
  hue *= 60;
  // Reds leaning to blue give a negative value, for example -0.5 × 60 = -30, which becomes 330.
  return hue < 0 ? hue + 360 : hue;
}

// Computed in double precision and rounded once, so that every build gives
// the same components.
QColor hsvColour(double hue, double saturation, double value) {
  const double sector = hue / 60;
  // The modulo folds 360 degrees back into sector 0; hue 90 gives sector 1.5, index 1 and f 0.5.
  const int index = static_cast<int>(std::floor(sector)) % 6;
  const double f = sector - std::floor(sector);
  const double p = value * (1 - saturation);
  const double q = value * (1 - saturation * f);
  const double t = value * (1 - saturation * (1 - f));
  const std::array<std::array<double, 3>, 6> sectors{{
      {value, t, p},
      {q, value, p},
      {p, value, t},
      {p, q, value},
      {t, p, value},
      {value, p, q},
  }};
  const auto &c = sectors[static_cast<size_t>(index)];
  // Rounds to the nearest byte with halves away from zero: 0.5 × 255 = 127.5 gives 128.
  const auto byte = [](double x) { return static_cast<int>(std::lround(x * 255)); };
  return QColor(byte(c[0]), byte(c[1]), byte(c[2]));
}

struct MeasurementPair {
  QColor colour;
  QColor highlight;
};

// Built on the first call and shared by every later one.
const std::array<MeasurementPair, 10> &measurementPairs() {
  static const std::array<MeasurementPair, 10> pairs{{
      {rgb(0x4e3a47), rgb(0xcb6386)},
      {rgb(0x1f1b35), rgb(0x592ce2)},
      {rgb(0xa7b277), rgb(0xa2c200)},
      {rgb(0x70585a), rgb(0xc24100)},
      {rgb(0x58445b), rgb(0xbb52aa)},
      {rgb(0x4f6179), rgb(0x0082c2)},
      {rgb(0xa2925e), rgb(0xc2a200)},
      {rgb(0x43354f), rgb(0x9131bf)},
      {rgb(0x3f6e61), rgb(0x1bb458)},
      {rgb(0x756862), rgb(0xb5710a)},
  }};
  return pairs;
}

// The colour at half saturation, mixed with the contrast colour 60 : 40.
QColor contrastBlend(const QColor &colour, const QColor &contrast) {
  const QColor half = QColor::fromHsv(colour.hsvHue(), 128, colour.value());
  // Truncates towards zero: a contrast component of 255 and a half-saturation component of 100
  // give 153 + 40 = 193.
  const auto mix = [](int a, int b) { return static_cast<int>(0.6 * a + 0.4 * b); };
  return QColor(mix(contrast.red(), half.red()), mix(contrast.green(), half.green()),
                mix(contrast.blue(), half.blue()), 255);
}

} // namespace

std::vector<ColourTriple> filterDesignPalette() {
  std::vector<ColourTriple> palette;
  // Sixteen designed and 102 derived triples, 118 in all.
  palette.reserve(designedEntries.size() + measuredColours.size());
  for (const auto &entry : designedEntries)
    palette.push_back({rgb(entry[0]), rgb(entry[1]), rgb(entry[2])});
  for (const std::uint32_t value : measuredColours) {
    const QColor measured = rgb(value);
    const double hue = hueOf(measured);
    // Pale at value 178 rather than 178.5, as the designed entries are.
    palette.push_back({measured, hsvColour(hue, 0.3, 178.0 / 255), hsvColour(hue, 0.7, 0.8)});
  }
  return palette;
}

std::vector<ColourTriple> measurementColours(const QColor &contrast) {
  std::vector<ColourTriple> triples;
  triples.reserve(measurementPairs().size());
  for (const MeasurementPair &pair : measurementPairs()) {
    ColourTriple triple{pair.colour, pair.highlight, contrastBlend(pair.colour, contrast)};
    // Each triple goes before a randomly chosen existing one and never after the last. The first
    // pair's triple therefore stays last, and std::rand is called nine times.
    const size_t at = triples.empty() ? 0 : static_cast<size_t>(std::rand()) % triples.size();
    triples.insert(triples.begin() + static_cast<std::ptrdiff_t>(at), std::move(triple));
  }
  return triples;
}

std::vector<ColourTriple> measurementColours() {
  QColor contrast(Qt::white);
  // Each step that finds nothing leaves the contrast white.
  if (AppControllerBase *controller = AppControlBase()) {
    if (QObject *theme = controller->qmlSingleton(QStringLiteral("Theme"), 1, 0)) {
      if (auto *application = theme->property("application").value<QObject *>())
        contrast = application->property("contrast").value<QColor>();
    }
  }
  return measurementColours(contrast);
}

int colourComponentToByte(float fraction) {
  // The float is widened first, so the product and the rounding happen in double precision.
  return static_cast<int>(std::lround(static_cast<double>(fraction) * 255));
}
