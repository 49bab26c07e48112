/*
 * Checks version::parseVersion, Version::toString, operator< and programVersion. Parsing needs
 * three dot-separated numbers at the very start of the text. A trailing -dirty sets isDirty, any
 * other remainder goes to extra with its leading dash dropped, and isRelease holds only when
 * nothing follows. Text that does not start this way gives the default record, whose major is -1.
 * Ordering compares major, minor and patch only, so the default record sorts below 0.0.0.
 */
#include "core/app/Version.h"
#include "core/app/BuildInfo.h"

#include <gtest/gtest.h>

#include <climits>

using version::Version;

namespace {

// One expected parse: the three numbers, both flags and the extra text, each compared field by
// field.
struct ParseCase {
  const char *text;
  int major, minor, patch;
  bool isRelease, isDirty;
  const char *extra;
};

} // namespace

TEST(Version, ParsesVersionTexts) {
  // A remainder starting with a dot, such as .4, stays in extra with its dot and still clears
  // isRelease. A number too large for an int reads as 0 without affecting the flags.
  const ParseCase cases[] = {
      {"3.13.16", 3, 13, 16, true, false, ""},
      {"3.13.16-12-g1a2b3c4-dirty", 3, 13, 16, false, true, "12-g1a2b3c4"},
      {"3.13.16-dirty", 3, 13, 16, false, true, ""},
      {"3.13.16-rc1", 3, 13, 16, false, false, "rc1"},
      {"3.13.16.4", 3, 13, 16, false, false, ".4"},
      {"10.0.123456", 10, 0, 123456, true, false, ""},
      // Too large for 32 bits: that number reads as 0.
      {"99999999999.2.3", 0, 2, 3, true, false, ""},
      // Not beginning with a version: the default record.
      {"v3.13.16", -1, 0, 0, false, false, ""},
      {" 3.13.16", -1, 0, 0, false, false, ""},
      {"3.13", -1, 0, 0, false, false, ""},
      {"", -1, 0, 0, false, false, ""},
      {"release 3.13.16", -1, 0, 0, false, false, ""},
  };
  for (const ParseCase &c : cases) {
    SCOPED_TRACE(c.text);
    const Version v = version::parseVersion(QString::fromUtf8(c.text));
    EXPECT_EQ(v.major, c.major);
    EXPECT_EQ(v.minor, c.minor);
    EXPECT_EQ(v.patch, c.patch);
    EXPECT_EQ(v.isRelease, c.isRelease);
    EXPECT_EQ(v.isDirty, c.isDirty);
    EXPECT_EQ(v.extra, QString::fromUtf8(c.extra));
  }
}

TEST(Version, ToStringWithAndWithoutDetails) {
  // The plain form drops extra and the flags. The detailed form lists extra and then dirty in
  // parentheses, joined by a comma, and adds nothing for a release.
  const Version dev = version::parseVersion(QStringLiteral("3.13.16-12-g1a2b3c4-dirty"));
  EXPECT_EQ(dev.toString(), QStringLiteral("3.13.16"));
  EXPECT_EQ(dev.toString(true), QStringLiteral("3.13.16 (12-g1a2b3c4, dirty)"));
  EXPECT_EQ(version::parseVersion(QStringLiteral("3.13.16-rc1")).toString(true),
            QStringLiteral("3.13.16 (rc1)"));
  EXPECT_EQ(version::parseVersion(QStringLiteral("3.13.16")).toString(true),
            QStringLiteral("3.13.16"));
  // Leading zeros vanish because each number is held as an int and printed from it.
  EXPECT_EQ(version::parseVersion(QStringLiteral("03.013.0016")).toString(),
            QStringLiteral("3.13.16"));
}

TEST(Version, OrdersByNumbersOnly) {
  // A default-constructed Version equals the record parsed from text that does not start with a
  // version.
  const Version none;
  const Version program = version::programVersion();
  EXPECT_TRUE(none < program);
  EXPECT_FALSE(program < none);
  EXPECT_TRUE(none < version::parseVersion(QStringLiteral("0.0.0")));

  // The first differing number decides.
  const auto v = [](const char *text) { return version::parseVersion(QString::fromUtf8(text)); };
  EXPECT_TRUE(v("3.13.99") < v("3.14.0"));
  EXPECT_TRUE(v("3.99.99") < v("4.0.0"));
  EXPECT_TRUE(v("3.13.15") < v("3.13.16"));
  EXPECT_FALSE(v("3.14.0") < v("3.13.99"));

  // Flags and extra take no part: neither orders before the other.
  const Version release = v("3.13.16");
  // A release and builds with the same numbers compare as equal, whatever their flags or extra
  // text.
  for (const char *text : {"3.13.16-dirty", "3.13.16-12-gabc", "3.13.16-12-gabc-dirty"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(release < v(text));
    EXPECT_FALSE(v(text) < release);
  }
}

// The expectations match the version and build number compiled into this build, so this test fails
// whenever either of them changes.
TEST(Version, ProgramVersion) {
  const Version program = version::programVersion();
  EXPECT_EQ(program.major, 3);
  EXPECT_EQ(program.minor, 13);
  EXPECT_EQ(program.patch, 16);
  EXPECT_TRUE(program.isRelease);
  EXPECT_FALSE(program.isDirty);
  EXPECT_TRUE(program.extra.isEmpty());
  EXPECT_STREQ(buildInfo::buildNumber, "1607-7b48307a");
}
