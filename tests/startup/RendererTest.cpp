/*
 * Checks start-up helpers that can run without a window. The rule table maps a renderer name to
 * environment variables and two OpenGL flags. The migration carries the legacy softwareRendering
 * switch over into the renderer key. The other helpers name graphics API numbers and read the OS
 * dark-theme setting, from a registry value given through a test source or from GTK_THEME.
 */
#include "Startup.h"
#include "registry_test.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

using Env = std::vector<std::pair<QByteArray, QByteArray>>;

// One expected outcome of rendererChoice: the variables it sets, and the two flags it derives.
struct RendererCase {
  const char *text;
  Env environment;
  bool softwareOpenGl;
  bool plotsUseOpenGl;
};

// Only the exact lowercase names "default", "software" and "softwareopengl" have rules of their
// own. Any other text, including "Software", an empty string and non-ASCII text, goes to
// QSG_RHI_BACKEND unchanged and leaves the plots on OpenGL.
TEST(Renderer, RuleTableIsExactAndCaseSensitive) {
  const RendererCase cases[] = {
      {"default", {}, false, true},
      {"software", {{"QSG_RHI_PREFER_SOFTWARE_RENDERER", "1"}}, false, false},
      {"softwareopengl", {{"QSG_RHI_BACKEND", "opengl"}}, true, false},
      {"Software", {{"QSG_RHI_BACKEND", "Software"}}, false, true},
      {"d3d11", {{"QSG_RHI_BACKEND", "d3d11"}}, false, true},
      {"", {{"QSG_RHI_BACKEND", ""}}, false, true},
      {"vulkän", {{"QSG_RHI_BACKEND", "vulk\xc3\xa4n"}}, false, true},
  };
  for (const RendererCase &c : cases) {
    SCOPED_TRACE(c.text);
    const RendererChoice choice = rendererChoice(QString::fromUtf8(c.text));
    EXPECT_EQ(choice.environment, c.environment);
    EXPECT_EQ(choice.useSoftwareOpenGl, c.softwareOpenGl);
    EXPECT_EQ(choice.plotsUseOpenGl, c.plotsUseOpenGl);
  }
}

// An existing renderer value is never overwritten. Without one, a true legacy switch gives
// "softwareopengl", and a false or missing switch gives "default".
TEST(Renderer, LegacySwitchMigratesOnlyWhenRendererIsAbsent) {
  QTemporaryDir dir;
  struct Case {
    QVariant softwareRendering; // invalid: absent
    QVariant renderer;          // invalid: absent
    QString expected;
  } cases[] = {
      {true, {}, QStringLiteral("softwareopengl")},
      {false, {}, QStringLiteral("default")},
      {{}, {}, QStringLiteral("default")},
      {true, QStringLiteral("software"), QStringLiteral("software")},
  };
  int n = 0;
  for (const Case &c : cases) {
    // A separate file for each case, so no case starts with keys left by an earlier one.
    QSettings store(dir.filePath(QString::number(n++) + QStringLiteral(".ini")),
                    QSettings::IniFormat);
    if (c.softwareRendering.isValid())
      store.setValue(QStringLiteral("softwareRendering"), c.softwareRendering);
    if (c.renderer.isValid())
      store.setValue(QStringLiteral("renderer"), c.renderer);
    migrateRendererSetting(store);
    EXPECT_EQ(store.value(QStringLiteral("renderer")).toString(), c.expected);
    // The legacy switch itself stays where it was.
    EXPECT_EQ(store.contains(QStringLiteral("softwareRendering")), c.softwareRendering.isValid());
  }
}

// Numbers 0 to 7 have names. Numbers outside that range, 8 and -1 here, fall back to "Unknown enum
// value".
TEST(Renderer, GraphicsApiNames) {
  EXPECT_EQ(graphicsApiName(0), QStringLiteral("Unknown"));
  EXPECT_EQ(graphicsApiName(3), QStringLiteral("OpenGL"));
  EXPECT_EQ(graphicsApiName(7), QStringLiteral("Null"));
  EXPECT_EQ(graphicsApiName(8), QStringLiteral("Unknown enum value"));
  EXPECT_EQ(graphicsApiName(-1), QStringLiteral("Unknown enum value"));
}

// Only a value read as the number zero means dark: a DWORD 0, or a big-endian DWORD made of four
// zero bytes. A text "0", a zero QWORD and a missing value all read as bright.
TEST(OsTheme, OnlyAZeroNumberMeansDark) {
  namespace reg = platform::registry;
  struct Case {
    std::optional<reg::Value> value;
    bool dark;
  } cases[] = {
      {reg::testing::dword(0), true},
      {reg::testing::dword(1), false},
      {std::nullopt, false},
      {reg::testing::text("0"), false},
      {reg::Value{reg::ValueType::Qword, std::vector<uint8_t>(8, 0)}, false},
      {reg::Value{reg::ValueType::DwordBigEndian, {0, 0, 0, 0}}, true},
  };
  for (const Case &c : cases) {
    // The stub also checks that the theme is looked up under the Personalize key by the
    // AppsUseLightTheme name.
    reg::testing::setSource([&c](reg::Root, const std::string &key, const std::string &name) {
      EXPECT_EQ(key, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
      EXPECT_EQ(name, "AppsUseLightTheme");
      return c.value;
    });
    EXPECT_EQ(isOsDarkTheme(), c.dark);
  }
  // An empty source ends the stubbing, so later tests read the real source again.
  reg::testing::setSource({});
}

TEST(OsTheme, DesktopDarkPreferenceIsRead) {
  // A GTK_THEME ending in ":dark" reads as dark, while the plain theme name reads as bright.
  qputenv("GTK_THEME", "Adwaita:dark");
  EXPECT_TRUE(isOsDarkTheme());
  qputenv("GTK_THEME", "Adwaita");
  EXPECT_FALSE(isOsDarkTheme());
  qunsetenv("GTK_THEME");
  // No preference anywhere: bright.
  EXPECT_FALSE(isOsDarkTheme());
}

} // namespace
