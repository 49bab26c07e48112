// The interface language (the compiled translation files, the choice at
// start, loading and switching) and the colour-vision settings with the real
// main window.
#include "AppTestSupport.h"
#include "fakes/RecordingDesktopController.h"

#include "core/app/AdjustImage.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/session/SessionInfoBase.h"

#include <QColor>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <stdexcept>
#include <string>

using namespace apptest;

namespace {

// The tests read back what the controller stored through this, so it has to reach the same
// settings the controller writes to.
QSettings &store() {
  return settings();
}

// What the program shows for a menu entry with the translator installed now.
QString menuText(const char *source) {
  // QCoreApplication::translate returns the source text unchanged when no installed translator has
  // it, so getting back the English text here means no translation is active for the "MainMenu"
  // context.
  return QCoreApplication::translate("MainMenu", source);
}

// Sets the process-wide default locale for one scope. On destruction it always restores the C
// locale, not the default that was in force before, so the tests rely on C being the resting
// default.
class LocaleGuard {
public:
  explicit LocaleGuard(const QLocale &locale) { QLocale::setDefault(locale); }
  ~LocaleGuard() { QLocale::setDefault(QLocale::c()); }
};

// A controller that loaded a language leaves no trace for the next test.
class LanguageTest : public ControllerTest {
protected:
  // Each test starts with no stored language. The current log level is kept so TearDown can
  // restore it, and INFO is used in the meantime.
  void SetUp() override {
    ControllerTest::SetUp();
    store().remove(settingsKey::language);
    levelBefore = tamsel::log::getLevel();
    tamsel::log::setLevel(tamsel::log::INFO);
  }
  // The stored key is removed again and the session's language code is reset, because loading a
  // language writes both and both outlive the controller. A later test would otherwise start with
  // them.
  void TearDown() override {
    tamsel::log::setLevel(levelBefore);
    ControllerTest::TearDown(); // the controller's translator goes with it
    store().remove(settingsKey::language);
    SessionInfo().setLanguageCode(QStringLiteral("en"));
  }

  // With a window, a fresh engine is made, and it gets the "osTheme" context property before the
  // controller is built on it. Without one, the controller gets whatever engine the fixture
  // already holds; this method does not create one.
  RecordingDesktopController &desktop(bool withWindow) {
    if (withWindow) {
      engine = std::make_unique<QQmlApplicationEngine>();
      engine->rootContext()->setContextProperty(QStringLiteral("osTheme"), 2);
    }
    auto *made = new RecordingDesktopController(engine.get());
    setAppControlBase(made);
    return *made;
  }

  int levelBefore = 0;

  // Gives 0 when the Translation singleton is missing. A load is seen as this value changing sign,
  // so the tests first assert that it is nonzero: 1 becomes -1, while 0 would stay 0.
  int refreshFlag() {
    QObject *translation = AppControlBase()->qmlSingleton(QStringLiteral("Translation"), 1, 0);
    return translation ? translation->property("languageRefreshWorkaround").toInt() : 0;
  }
};

// As the menu does: the window's signal, which the controller's slot takes.
void chooseLanguage(AppControllerBase &c, const char *code) {
  // Sends only the bare code, such as "de". The controller's slot turns it into a file name, as
  // the stored values checked afterwards show.
  ASSERT_NE(c.window(), nullptr);
  QMetaObject::invokeMethod(c.window(), "switchLanguage",
                            Q_ARG(QString, QString::fromLatin1(code)));
}

// The window's frame made now, as the program does once its pages come; the
// about dialogue's logo needs the image provider.
QObject *frameOf(QQmlApplicationEngine &engine, QQuickWindow *window) {
  // The provider is registered before "framed" is set, since setting it builds the frame and its
  // about dialogue's logo. The result is null if the frame property holds no object.
  registerAdjustImageProvider(&engine);
  window->setProperty("framed", true);
  return window->property("frame").value<QObject *>();
}

// Gives an invalid QColor when the ColourSpace singleton or its atoms object is missing, so a
// missing object fails the comparison instead of crashing.
QColor atom(AppControllerBase &c, const char *name) {
  QObject *space = c.qmlSingleton(QStringLiteral("ColourSpace"), 1, 0);
  QObject *atoms = space ? space->property("atoms").value<QObject *>() : nullptr;
  return atoms ? atoms->property(name).value<QColor>() : QColor();
}

} // namespace

// Files for Japanese and Spanish are compiled but never chosen; those locales fall back to
// "kestrodesktop_en". A country with no file of its own, such as Switzerland or Canada, still gets
// the file for its language.
TEST_F(LanguageTest, TheDefaultLocaleChoosesAmongTheCompiledFiles) {
  EXPECT_EQ(
      availableTranslations(),
      (QStringList{"kestrodesktop_de", "kestrodesktop_en", "kestrodesktop_es", "kestrodesktop_fr",
                   "kestrodesktop_jp", "kestrodesktop_sv", "kestrodesktop_zh-s"}));
  RecordingDesktopController &c = desktop(false);
  struct Case {
    QLocale locale;
    QString baseName;
  } cases[] = {
      {QLocale(QLocale::Swedish, QLocale::Sweden), "kestrodesktop_sv"},
      {QLocale(QLocale::Japanese, QLocale::Japan), "kestrodesktop_en"},
      {QLocale(QLocale::Chinese, QLocale::China), "kestrodesktop_zh-s"},
      {QLocale(QLocale::German, QLocale::Switzerland), "kestrodesktop_de"},
      {QLocale(QLocale::French, QLocale::Canada), "kestrodesktop_fr"},
      {QLocale(QLocale::Spanish, QLocale::Spain), "kestrodesktop_en"}, // shipped, not offered
      {QLocale::c(), "kestrodesktop_en"},
  };
  // Each iteration's guard puts the C locale back before the next case. The locale name is printed
  // with any failure, since all the cases share one assertion.
  for (const Case &each : cases) {
    LocaleGuard locale(each.locale);
    EXPECT_EQ(c.translationFileBaseName(), each.baseName) << each.locale.name().toStdString();
  }
}

TEST(ControllerLanguageSets, TheFirstListedCodeOfTheLanguageWinsUnlessOneMatchesExactly) {
  struct Case {
    QStringList translations;
    QString locale;
    QString code;
  } cases[] = {
      {{"k_de", "k_sv"}, "sv_FI", "sv"},
      {{"k_de", "k_fr"}, "sv_SE", "en"},
      {{"k_zh-s"}, "zh_TW", "zh-s"},
      {{"k_es", "k_fr"}, "es_MX", "en"},    // only considered codes count
      {{"sv", "k_de"}, "sv_SE", "sv"},      // a name without "_" is its own code
      {{"k_fr", "k_en"}, "en", "en"},       // an exact match returns at once
      {{"k_de", "k_de_CH"}, "de_CH", "de"}, // "de_CH" is no considered code
  };
  // The code is the part after the first "_", and only the codes listed in the cases count. For
  // example, sv_FI with {"k_de", "k_sv"} gives "sv" because "k_sv" has the locale's language.
  // sv_SE with only de and fr available falls back to "en". "k_de_CH" yields "de_CH", which is not
  // a considered code, so de_CH still gets "de".
  for (const Case &each : cases)
    EXPECT_EQ(preferredLanguageCode(each.translations, each.locale), each.code)
        << each.locale.toStdString();
}

// A load stores the full base name, sets the session code to the part after the prefix ("zh-s"),
// enables vertical text for that code, translates the menu and flips the refresh flag.
TEST_F(LanguageTest, ALoadedFileIsInstalledStoredAndRefreshesTheTexts) {
  RecordingController &c = start(true);
  const int flag = refreshFlag();
  ASSERT_NE(flag, 0);
  c.loadLanguageFile(QStringLiteral("kestrodesktop_zh-s"));
  EXPECT_EQ(store().value(settingsKey::language).toString(), "kestrodesktop_zh-s");
  EXPECT_EQ(SessionInfo().getLanguageCode(), "zh-s");
  EXPECT_TRUE(SessionInfo().allowVerticalText());
  EXPECT_EQ(menuText("Language"), QString::fromUtf8("语言"));
  EXPECT_EQ(refreshFlag(), -flag);

  // A missing file leaves no translator behind and changes nothing stored.
  try {
    // This load fails, and the menu afterwards is back in English. So the zh-s translator that was
    // installed before is gone as well, while the stored name and the session code keep their zh-s
    // values.
    c.loadLanguageFile(QStringLiteral("kestrodesktop_xx"));
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error &error) {
    EXPECT_EQ(std::string(error.what()), "failed to load language file");
  }
  EXPECT_EQ(menuText("Language"), "Language");
  EXPECT_EQ(store().value(settingsKey::language).toString(), "kestrodesktop_zh-s");
  EXPECT_EQ(SessionInfo().getLanguageCode(), "zh-s");
}

TEST_F(LanguageTest, TheWindowsTranslatedTextsFollowASwitch) {
  // The header item found before the first switch is checked again after each one. Its text
  // follows without the frame being rebuilt.
  RecordingDesktopController &c = desktop(true);
  QQuickWindow *window = c.window();
  ASSERT_NE(window, nullptr);
  QObject *frame = frameOf(*engine, window);
  ASSERT_NE(frame, nullptr);
  QObject *header = frame->findChild<QObject *>(QStringLiteral("accessibilityHeader"));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->property("text").toString(), "Accessibility");

  chooseLanguage(c, "de");
  EXPECT_EQ(header->property("text").toString(), "Barrierefreiheit");
  EXPECT_EQ(store().value(settingsKey::language).toString(), "kestrodesktop_de");
  EXPECT_EQ(SessionInfo().getLanguageCode(), "de");

  chooseLanguage(c, "sv");
  EXPECT_EQ(header->property("text").toString(), QString::fromUtf8("Tillgänglighet"));
  EXPECT_EQ(store().value(settingsKey::language).toString(), "kestrodesktop_sv");
  EXPECT_EQ(SessionInfo().getLanguageCode(), "sv");
}

// French is loaded first so that the English text afterwards shows the earlier translator was
// removed by the failed switch, not merely never installed.
TEST_F(LanguageTest, AFailedSwitchIsLoggedAndLeavesTheTextsUntranslated) {
  RecordingDesktopController &c = desktop(true);
  chooseLanguage(c, "fr");
  ASSERT_EQ(menuText("Language"), "Langue");
  LogCapture capture;
  chooseLanguage(c, "xx");
  EXPECT_TRUE(capture.contains("Switching to language xx failed: failed to load language file"));
  EXPECT_EQ(menuText("Language"), "Language");
  // The bare code is what the switch stored before loading.
  EXPECT_EQ(store().value(settingsKey::language).toString(), "xx");
}

// The Swedish locale makes "kestrodesktop_sv" the system's choice. An absent key takes that choice
// quietly. A stored file name is used as it is. A bare code like "fr" names no file, so the
// failure is logged and the system's choice is installed and stored in its place.
TEST_F(LanguageTest, StartUpFallsBackFromAStoredLanguageThatNamesNoFile) {
  LocaleGuard locale(QLocale(QLocale::Swedish, QLocale::Sweden));
  struct Case {
    QVariant stored; // invalid: absent
    QString installed;
    QString code;
    bool warned;
  } cases[] = {
      {{}, "kestrodesktop_sv", "sv", false},
      {QStringLiteral("kestrodesktop_zh-s"), "kestrodesktop_zh-s", "zh-s", false},
      {QStringLiteral("fr"), "kestrodesktop_sv", "sv", true}, // left by a failed switch
  };
  for (const Case &each : cases) {
    // The code is reset for each case, so one case's result cannot satisfy the next case's check.
    SessionInfo().setLanguageCode(QStringLiteral("en"));
    if (each.stored.isValid())
      store().setValue(settingsKey::language, each.stored);
    else
      store().remove(settingsKey::language);
    RecordingDesktopController &c = desktop(false);
    LogCapture capture;
    c.startDesktopController({QStringLiteral("TamselKestro")});
    EXPECT_EQ(store().value(settingsKey::language).toString(), each.installed);
    EXPECT_EQ(SessionInfo().getLanguageCode(), each.code);
    EXPECT_EQ(capture.contains("failed to load language file"), each.warned);
    // The controller is released before the next case sets a new one.
    releaseAppControlBase();
  }
}

// SetUp removed the stored key, and this controller's preferred name has no file. Both attempts
// fail, and start-up must still go on, with exactly one warning.
TEST_F(LanguageTest, WithNoTranslationAtAllStartUpGoesOnUntranslated) {
  // The system's choice fails too when the stored name and the preferred one
  // are both missing: a controller whose preferred file does not exist.
  class NoFileController : public RecordingDesktopController {
  public:
    QString translationFileBaseName() const override { return QStringLiteral("kestrodesktop_xx"); }
  };
  auto *c = new NoFileController;
  setAppControlBase(c);
  LogCapture capture;
  c->startDesktopController({QStringLiteral("TamselKestro")});
  const auto warnings = capture.containing("No translation installed");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].level, tamsel::log::WARNING);
  EXPECT_EQ(menuText("Language"), "Language");
}

// An unset option reads back as 0, and unset atoms read back as the pure primaries. A change from
// the window is stored and the theme is applied again with the atoms in use.
// applyStoredColourSettings brings back both the option and the stored atoms.
TEST_F(ControllerTest, StoredColourSettingsReachTheWindowAndItsChangesAreStored) {
  RecordingController &c = start(true);
  QQuickWindow *window = c.window();
  ASSERT_NE(window, nullptr);
  QObject *frame = frameOf(*engine, window);
  ASSERT_NE(frame, nullptr);
  QObject *dialogue = frame->property("accessibilityDialogue").value<QObject *>();
  ASSERT_NE(dialogue, nullptr);
  const auto selected = [dialogue] {
    QVariant option;
    QMetaObject::invokeMethod(dialogue, "getSelectedColourblindOption",
                              Q_RETURN_ARG(QVariant, option));
    return option.toInt();
  };

  // Nothing stored: the custom entry and the pure primaries.
  for (const QString &key : {settingsKey::selectedColourblindOption, settingsKey::atomicRed,
                             settingsKey::atomicGreen, settingsKey::atomicBlue})
    store().remove(key);
  c.applyStoredColourSettings();
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(atom(c, "red"), QColor(255, 0, 0));
  EXPECT_EQ(atom(c, "green"), QColor(0, 255, 0));
  EXPECT_EQ(atom(c, "blue"), QColor(0, 0, 255));

  // A change in the window is stored, the theme applied again with the
  // atoms in use, and the stored values come back at the next start.
  QObject *theme = c.qmlSingleton(QStringLiteral("Theme"), 1, 0);
  QObject *space = c.qmlSingleton(QStringLiteral("ColourSpace"), 1, 0);
  ASSERT_NE(theme, nullptr);
  ASSERT_NE(space, nullptr);
  // Reads the theme's application error colour as a probe of whether the theme has taken the
  // current atoms. The application object is used without a null check.
  const auto error = [theme] {
    auto *application = theme->property("application").value<QObject *>();
    return application->property("error").value<QColor>();
  };
  const QColor before = error();
  const QColor violet(0x80, 0x00, 0xff);
  // Writing the atom directly only changes ColourSpace. The theme keeps its old colours until
  // something applies it.
  space->property("atoms").value<QObject *>()->setProperty("red", violet);
  ASSERT_EQ(error(), before) << "themes take the atoms only when applied";
  // Through the window's signal, the three colours are stored and the theme is applied, so the
  // error colour moves away from its earlier value.
  QMetaObject::invokeMethod(window, "colourAtomsChanged", Q_ARG(QColor, violet),
                            Q_ARG(QColor, QColor(0, 255, 0)), Q_ARG(QColor, QColor(0, 0, 255)));
  EXPECT_EQ(store().value(settingsKey::atomicRed).value<QColor>(), violet);
  EXPECT_EQ(store().value(settingsKey::atomicGreen).value<QColor>(), QColor(0, 255, 0));
  EXPECT_NE(error(), before);
  const QColor applied = error();

  // Red goes back to pure red in ColourSpace only, while violet stays stored. The option change
  // then shows the theme being applied with the atoms in use, not the stored ones: the error
  // colour returns to "before".
  space->property("atoms").value<QObject *>()->setProperty("red", QColor(255, 0, 0));
  QMetaObject::invokeMethod(window, "colourblindOptionChanged", Q_ARG(int, 7));
  EXPECT_EQ(store().value(settingsKey::selectedColourblindOption).toInt(), 7);
  EXPECT_EQ(error(), before) << "the option's slot applies the theme too";

  // This reloads option 7 and the stored violet red, and applies the theme again, so the error
  // colour matches the one seen after the window's change.
  c.applyStoredColourSettings();
  EXPECT_EQ(selected(), 7);
  EXPECT_EQ(atom(c, "red"), violet);
  EXPECT_EQ(atom(c, "green"), QColor(0, 255, 0));
  EXPECT_EQ(error(), applied);
}
