/*
 * Checks the plotting colour palettes. The filter design palette has 118 triples. Its first 16
 * entries must match the designed triples exactly. Each later entry pairs a measured colour with a
 * pale form and a vivid form of that colour's hue. The measurement colours are ten triples
 * shuffled by std::rand, so reseeding with std::srand repeats their order. Further cases cover the
 * blend of a half-saturated colour into the theme's contrast colour and the rounding of colour
 * fractions to bytes. The expected tables are compared as colour names, so a change to the palette
 * fails at the entry index where it occurs.
 */
#include "plotting/ColourPalettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Compares a triple as its three "#rrggbb" names, so a mismatch prints readable colours. A name
// carries no alpha, which is why opacity is asserted separately below.
Names names(const ColourTriple &triple) {
  return {triple[0].name().toStdString(), triple[1].name().toStdString(),
          triple[2].name().toStdString()};
}

// The palette as designed: the first entries whole, then the measured colours.
const std::vector<Names> designedEntries{
    {"#992e92", "#b27daf", "#cc3dc3"}, {"#47b2a1", "#7db2aa", "#3dccb6"},
    {"#c5cc66", "#aeb27d", "#c2cc3d"}, {"#111e73", "#7d84b2", "#3d50cc"},
    {"#ccbb66", "#b2aa7d", "#ccb43d"}, {"#47abb2", "#7dafb2", "#3dc3cc"},
    {"#6e2e99", "#9c7db2", "#933dcc"}, {"#e68a8a", "#b27d7d", "#cc3d3d"},
    {"#992e79", "#b27da2", "#cc3da1"}, {"#47b288", "#7db29d", "#3dcc94"},
    {"#adcc66", "#a2b27d", "#a1cc3d"}, {"#113573", "#7d90b2", "#3d72cc"},
    {"#cca366", "#b29d7d", "#cc933d"}, {"#4792b2", "#7da2b2", "#3da1cc"},
    {"#3c2e99", "#837db2", "#503dcc"}, {"#e69f8a", "#b2897d", "#cc5e3d"},
};
// Holds the first colour of each entry from index 16 on, in palette order. Its 102 names plus the
// 16 designed entries give the 118 asserted below.
const Names measuredColours{
    "#992e47", "#47b26f", "#66cc7e", "#116273", "#cc8b66", "#4779b2", "#2e3999", "#e6b58a",
    "#8c2323", "#9db247", "#66cc96", "#11733f", "#cc7466", "#4760b2", "#2e5299", "#e6ca8a",
    "#628c23", "#b2af47", "#66ccad", "#3f7311", "#d977c5", "#4747b2", "#2e8499", "#e6df8a",
    "#318c23", "#b29647", "#66ccc5", "#731e11", "#bf77d9", "#7947b2", "#2e9995", "#d6e68a",
    "#238c46", "#b27d47", "#66bbcc", "#7f1953", "#7a77d9", "#ab47b2", "#2e997c", "#abe68a",
    "#23708c", "#b26447", "#66a3cc", "#4d197f", "#77a1d9", "#b247a1", "#2e9963", "#8ae693",
    "#23588c", "#b24b47", "#668bcc", "#1d197f", "#7ed977", "#b2476f", "#8e992e", "#8ae6a8",
    "#233f8c", "#bf569c", "#8866cc", "#19467f", "#e68aae", "#b24756", "#998b2e", "#8ae6be",
    "#8c234d", "#9956bf", "#cc66c9", "#195d7f", "#e68ac4", "#70a63a", "#99722e", "#8ae6d3",
    "#7f3819", "#565dbf", "#cc6699", "#19757f", "#dc8ae6", "#3ea63a", "#99592e", "#8ae2e6",
    "#7f5019", "#5676bf", "#cc6681", "#197f72", "#b18ae6", "#3aa650", "#99402e", "#8acde6",
    "#7f6819", "#568ebf", "#cc6669", "#197f5a", "#8a8de6", "#3a7ea6", "#a63a73", "#8ab8e6",
    "#687f19", "#56bf5d", "#80bf56", "#197f2b", "#8aa2e6", "#3a65a6",
};
// Target and corrected colours of the further entries, from their hue.
const std::vector<Names> hueRuleColours{
    {"#b27d89", "#cc3d5f"}, {"#7db291", "#3dcc73"}, {"#7db289", "#3dcc5f"}, {"#7da9b2", "#3db3cc"},
    {"#b2907d", "#cc713d"}, {"#7d96b2", "#3d80cc"}, {"#7d82b2", "#3d4ccc"}, {"#b2967d", "#cc803d"},
    {"#b27d7d", "#cc3d3d"}, {"#a8b27d", "#b0cc3d"}, {"#7db296", "#3dcc80"}, {"#7db296", "#3dcc80"},
    {"#b2847d", "#cc513d"}, {"#7d89b2", "#3d5fcc"}, {"#7d8fb2", "#3d6dcc"}, {"#b2a27d", "#cca13d"},
    {"#9db27d", "#93cc3d"}, {"#b2b17d", "#ccc83d"}, {"#7db2a2", "#3dcca1"}, {"#96b27d", "#80cc3d"},
    {"#b27da7", "#cc3daf"}, {"#7d7db2", "#3d3dcc"}, {"#7da8b2", "#3db0cc"}, {"#b2ae7d", "#ccc13d"},
    {"#84b27d", "#50cc3d"}, {"#b2a47d", "#cca73d"}, {"#7db2ae", "#3dccc2"}, {"#b2847d", "#cc503d"},
    {"#a47db2", "#a63dcc"}, {"#967db2", "#803dcc"}, {"#7db2b0", "#3dccc7"}, {"#a9b27d", "#b3cc3d"},
    {"#7db28e", "#3dcc6d"}, {"#b2987d", "#cc853d"}, {"#7da9b2", "#3db4cc"}, {"#b27d9b", "#cc3d8e"},
    {"#7e7db2", "#423dcc"}, {"#af7db2", "#c33dcc"}, {"#7db2a4", "#3dcca5"}, {"#90b27d", "#70cc3d"},
    {"#7da4b2", "#3da6cc"}, {"#b28b7d", "#cc643d"}, {"#7d9db2", "#3d93cc"}, {"#987db2", "#863dcc"},
    {"#7d93b2", "#3d7acc"}, {"#b27daa", "#cc3db5"}, {"#7db297", "#3dcc84"}, {"#7db282", "#3dcc4b"},
    {"#7d98b2", "#3d85cc"}, {"#b27f7d", "#cc433d"}, {"#7d90b2", "#3d71cc"}, {"#7f7db2", "#433dcc"},
    {"#80b27d", "#47cc3d"}, {"#b27d91", "#cc3d73"}, {"#adb27d", "#bdcc3d"}, {"#7db28e", "#3dcc6c"},
    {"#7d8bb2", "#3d63cc"}, {"#b27da0", "#cc3d9c"}, {"#8e7db2", "#6d3dcc"}, {"#7d94b2", "#3d7ccc"},
    {"#b27d91", "#cc3d75"}, {"#b27d84", "#cc3d51"}, {"#b2ab7d", "#ccb93d"}, {"#7db29b", "#3dcc8e"},
    {"#b27d92", "#cc3d76"}, {"#9f7db2", "#983dcc"}, {"#b27db0", "#cc3dc8"}, {"#7da0b2", "#3d9ccc"},
    {"#b27d9e", "#cc3d97"}, {"#97b27d", "#85cc3d"}, {"#b29f7d", "#cc983d"}, {"#7db2a7", "#3dccaf"},
    {"#b28d7d", "#cc693d"}, {"#7d80b2", "#3d47cc"}, {"#b27d97", "#cc3d85"}, {"#7dadb2", "#3dbecc"},
    {"#ac7db2", "#bc3dcc"}, {"#7fb27d", "#42cc3d"}, {"#b2927d", "#cc773d"}, {"#7db0b2", "#3dc6cc"},
    {"#b2997d", "#cc8a3d"}, {"#7d8db2", "#3d69cc"}, {"#b27d8b", "#cc3d63"}, {"#7db2ab", "#3dccba"},
    {"#937db2", "#7a3dcc"}, {"#7db287", "#3dcc5a"}, {"#b2867d", "#cc553d"}, {"#7da3b2", "#3da5cc"},
    {"#b2a67d", "#ccac3d"}, {"#7d99b2", "#3d89cc"}, {"#b27d7e", "#cc3d41"}, {"#7db29f", "#3dcc98"},
    {"#7d7eb2", "#3d42cc"}, {"#7d9eb2", "#3d97cc"}, {"#b27d99", "#cc3d89"}, {"#7d97b2", "#3d85cc"},
    {"#a6b27d", "#accc3d"}, {"#7db280", "#3dcc47"}, {"#92b27d", "#76cc3d"}, {"#7db286", "#3dcc56"},
    {"#7d8bb2", "#3d62cc"}, {"#7d92b2", "#3d76cc"},
};

// Measures distance around the hue circle in degrees. hsvHueF is a fraction of a turn, so the
// difference is scaled by 360 and the shorter way is taken. For example, hues of 359° and 1° give
// 358 one way and min(358, 2) = 2.
double hueDistance(const QColor &a, const QColor &b) {
  const double d = std::abs(a.hsvHueF() - b.hsvHueF()) * 360;
  return std::min(d, 360 - d);
}

} // namespace

TEST(FilterDesignPalette, HoldsTheDesignedEntriesAndHueRuleColours) {
  const std::vector<ColourTriple> palette = filterDesignPalette();
  ASSERT_EQ(palette.size(), 118U);
  for (size_t i = 0; i < designedEntries.size(); ++i)
    EXPECT_EQ(names(palette[i]), designedEntries[i]) << "entry " << i;
  ASSERT_EQ(measuredColours.size() + 16, palette.size());
  ASSERT_EQ(hueRuleColours.size() + 16, palette.size());
  // From index 16 on, the second and third colours follow from the first colour's hue. They are
  // checked both by name and by the HSV rules below.
  for (size_t i = 16; i < palette.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    const ColourTriple &entry = palette[i];
    EXPECT_EQ(names(entry), (Names{measuredColours[i - 16], hueRuleColours[i - 16][0],
                                   hueRuleColours[i - 16][1]}));
    // Pale and vivid forms of the measured hue, opaque.
    for (const QColor &colour : entry)
      EXPECT_EQ(colour.alpha(), 255);
    // Both derived forms must stay within 2.5 degrees of the measured colour's hue.
    EXPECT_LT(hueDistance(entry[1], entry[0]), 2.5);
    EXPECT_LT(hueDistance(entry[2], entry[0]), 2.5);
    EXPECT_NEAR(entry[1].valueF(), 0.7, 0.01);
    EXPECT_NEAR(entry[1].hsvSaturationF(), 0.3, 0.01);
    EXPECT_NEAR(entry[2].valueF(), 0.8, 0.01);
    EXPECT_NEAR(entry[2].hsvSaturationF(), 0.7, 0.01);
    // Holds only when all three channels lie in [low, high].
    const auto within = [](const QColor &c, int low, int high) {
      return std::min({c.red(), c.green(), c.blue()}) >= low &&
             std::max({c.red(), c.green(), c.blue()}) <= high;
    };
    EXPECT_TRUE(within(entry[1], 125, 178)) << entry[1].name().toStdString();
    EXPECT_TRUE(within(entry[2], 61, 204)) << entry[2].name().toStdString();
  }
}

TEST(MeasurementColours, TenTriplesShuffledWithTheFirstPairLast) {
  // The shuffle draws from the C library generator, so this seed fixes which triple ends up last.
  std::srand(7);
  const std::vector<ColourTriple> first = measurementColours(Qt::white);
  ASSERT_EQ(first.size(), 10U);
  EXPECT_EQ(first.back()[0].name(), "#4e3a47");
  EXPECT_EQ(first.back()[1].name(), "#cb6386");
  // Collects the first two colours of each triple; a size of 10 proves that no pair repeats.
  std::set<std::pair<QRgb, QRgb>> pairs;
  for (const ColourTriple &triple : first) {
    pairs.insert({triple[0].rgba(), triple[1].rgba()});
    EXPECT_EQ(triple[2].alpha(), 255);
  }
  EXPECT_EQ(pairs.size(), 10U);

  // The order follows the process's generator.
  std::srand(7);
  // Reseeding with the same value must give an equal vector, so the order depends on the generator
  // state alone.
  EXPECT_EQ(measurementColours(Qt::white), first);
  std::vector<std::vector<QRgb>> orders;
  // Across seeds 1 to 4, at least two orders must differ. This shows the generator actually drives
  // the order.
  for (unsigned seed = 1; seed <= 4; ++seed) {
    std::srand(seed);
    std::vector<QRgb> order;
    for (const ColourTriple &triple : measurementColours(Qt::white))
      order.push_back(triple[0].rgba());
    orders.push_back(order);
  }
  EXPECT_GT(std::set<std::vector<QRgb>>(orders.begin(), orders.end()).size(), 1U);
}

TEST(MeasurementColours, BlendHalfSaturatedColourIntoTheThemesContrast) {
  // Finds the triple whose first colour has the given name and returns its third colour. When no
  // name matches it returns an invalid QColor, so the comparisons below fail instead of crashing.
  const auto blendOf = [](const QColor &contrast, const char *colour) {
    for (const ColourTriple &triple : measurementColours(contrast)) {
      if (triple[0].name() == QLatin1String(colour))
        return triple[2];
    }
    return QColor();
  };
  const QColor pair5(0x4f, 0x61, 0x79);
  const QColor onWhite = blendOf(Qt::white, "#4f6179");
  const QColor onBlack = blendOf(Qt::black, "#4f6179");
  // The blend moves toward the contrast colour: lighter on white, darker on black.
  EXPECT_GT(onWhite.lightness(), pair5.lightness());
  EXPECT_LT(onBlack.lightness(), pair5.lightness());
  // Hue 215 and value 121 at saturation 128 are (60, 86, 121); 0.6 of the
  // contrast and 0.4 of that, truncated.
  EXPECT_EQ(onBlack, QColor(24, 34, 48));
  EXPECT_EQ(onWhite, QColor(177, 187, 201));
  // The same rule applies with a coloured contrast: 0.6 × (100, 0, 200) + 0.4 × (60, 86, 121) =
  // (84, 34.4, 168.4), truncated to (84, 34, 168).
  EXPECT_EQ(blendOf(QColor(100, 0, 200), "#4f6179"), QColor(84, 34, 168));
}

// The fraction is scaled by 255 and rounded half away from zero, with no clamping. For example,
// 0.5 → 127.5 → 128, −0.5 → −128, 1.5 → 382.5 → 383, 0.25 → 63.75 → 64.
TEST(ColourComponents, FractionsBecomeBytesWithHalvesAwayFromZero) {
  const std::pair<float, int> cases[] = {{0.0f, 0},     {1.0f, 255}, {0.5f, 128}, {1.5f, 383},
                                         {-0.5f, -128}, {0.1f, 26},  {0.25f, 64}, {0.2f, 51}};
  for (const auto &[fraction, byte] : cases)
    EXPECT_EQ(colourComponentToByte(fraction), byte) << fraction;
}
