/*
 * Pins the values of the named application colours and the exact-match lookup from MIME type to
 * image format.
 */
#include "core/app/Colours.h"
#include "core/app/ImageTypes.h"

#include <gtest/gtest.h>

#include <string>

TEST(Colours, Values) {
  struct Named {
    const char *name;
    const QColor &colour;
    const char *hex;
  };
  const Named table[] = {
      {"navyGray", colours::navyGray, "#868b99"},
      {"blueBackdrop", colours::blueBackdrop, "#272f39"},
      {"complementGreen", colours::complementGreen, "#60c3ab"},
      {"darkNavy", colours::darkNavy, "#1c2332"},
      {"fadedPlum", colours::fadedPlum, "#615f6a"},
      {"highlightBlue", colours::highlightBlue, "#0082c2"},
      {"sand", colours::sand, "#c8c3ab"},
      {"stormGray", colours::stormGray, "#454a52"},
      {"black", colours::black, "#000000"},
      {"white", colours::white, "#ffffff"},
      {"red", colours::red, "#ff0000"},
      {"green", colours::green, "#00ff00"},
      {"blue", colours::blue, "#0000ff"},
      {"cyan", colours::cyan, "#00ffff"},
      {"magenta", colours::magenta, "#ff00ff"},
      {"yellow", colours::yellow, "#ffff00"},
      {"orange", colours::orange, "#ff5900"},
      {"brown", colours::brown, "#ab6428"},
      {"darkBrown", colours::darkBrown, "#804000"},
      {"olive", colours::olive, "#959500"},
      {"darkKhaki", colours::darkKhaki, "#857639"},
  };
  // SCOPED_TRACE names the failing colour, and each colour must also be fully opaque.
  for (const Named &entry : table) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(entry.colour.name().toStdString(), entry.hex);
    EXPECT_EQ(entry.colour.alpha(), 255);
  }

  // QColor equality includes how the colour was made: orange is an HSV colour.
  EXPECT_EQ(colours::orange, QColor::fromHsv(21, 255, 255));
  // orange is built from HSV, so its RGB conversion compares unequal even though the hex name
  // matches: hue 21 gives a green of about 255 × 21 / 60 ≈ 89, which is 0x59, hence #ff5900.
  EXPECT_NE(colours::orange, colours::orange.toRgb());
  EXPECT_EQ(colours::orange.hsvHue(), 21);
  EXPECT_EQ(colours::orange.hsvSaturation(), 255);
  EXPECT_EQ(colours::orange.value(), 255);
  // darkNavy is an RGB colour, so it equals its own RGB conversion.
  EXPECT_EQ(colours::darkNavy, colours::darkNavy.toRgb());
}

TEST(ImageTypes, LookupIsExactAndCaseSensitive) {
  EXPECT_EQ(imageTypes.size(), 3u);
  // Only exact matches give a format; a different case, a trailing space, an unknown type, an
  // empty string and null all give an empty string.
  const std::pair<const char *, std::string> cases[] = {
      {"image/jpeg", "JPG"},
      {"image/png", "PNG"},
      {"image/svg+xml", "SVG"},
      {"IMAGE/PNG", ""},
      {"image/gif", ""},
      {"image/png ", ""},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto &[mime, format] : cases) {
    SCOPED_TRACE(mime ? mime : "(null)");
    const char *result = imageFormatForMimeType(mime);
    // Even a miss returns a non-null empty string.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::string(result), format);
  }
  // Checking the size again shows that misses add no entries.
  EXPECT_EQ(imageTypes.size(), 3u);
}
