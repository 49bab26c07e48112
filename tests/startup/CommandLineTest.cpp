// The program's command line as a user meets it: the help text, and an
// option it does not know; and a start that cannot load its main window.
#include "ProgramProcess.h"
#include "TestSupport.h"
#include "core/app/BuildInfo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

using tamsel::test::ProgramRun;

QString programHome() {
  return tamsel::test::tempHome() + QStringLiteral("/command-line");
}

ProgramRun runProgram(const QStringList &arguments, const QStringList &changes = {}) {
  return tamsel::test::runProgram(programHome(), arguments, changes);
}

} // namespace

TEST(CommandLine, HelpListsTheOptionsWithTheirTexts) {
  for (const char *option : {"-h", "--help"}) {
    SCOPED_TRACE(option);
    const ProgramRun run = runProgram({QString::fromLatin1(option)});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const char *text :
         {"Tamsel Kestro", "-a, --device-address <address>", "Device address, format ip:port.",
          "Example: -a 127.0.0.1:1234", "-f, --force-device-mic", "Hide other recording devices",
          "-s, --session-path <path>", "Full path to TQ session to use.", "-p, --project <path>",
          "Full path to project file to load.", "-h, --help"})
      EXPECT_TRUE(run.output.contains(QString::fromLatin1(text))) << text << "\n"
                                                                  << run.output.toStdString();
  }
}

TEST(CommandLine, AnUnknownOptionEndsTheProgramWithTheParsersMessage) {
  const ProgramRun run = runProgram({QStringLiteral("--no-such-option")});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.exitCode, -1) << "crashed or hung";
  EXPECT_TRUE(run.errors.contains(QStringLiteral("Unknown option 'no-such-option'")))
      << run.errors.toStdString();
}

// A module the main window imports that cannot be loaded: the program says
// why, in its log too, and ends with an error instead of running on without
// a window.
TEST(CommandLine, AMainWindowThatCannotBeLoadedEndsTheProgramWithAnError) {
  const QString imports = tamsel::test::tempHome() + QStringLiteral("/broken-imports");
  QDir().mkpath(imports + QStringLiteral("/Account"));
  QFile qmldir(imports + QStringLiteral("/Account/qmldir"));
  ASSERT_TRUE(qmldir.open(QIODevice::WriteOnly));
  qmldir.write("module Account\nplugin no_such_plugin\n");
  qmldir.close();

  const ProgramRun run = runProgram({}, {QStringLiteral("QML_IMPORT_PATH=") + imports});
  EXPECT_NE(run.exitCode, -1) << "crashed or never ended";
  EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
  const QString expected =
      QStringLiteral("Failed to load component: qrc:/qml/Main.qml:2 module \"Account\" plugin "
                     "\"no_such_plugin\" not found");
  EXPECT_TRUE(run.errors.contains(expected)) << run.errors.toStdString();

  const QString log = tamsel::test::programLog(programHome());
  // The log wraps its lines: the start of the message is on the first one.
  EXPECT_TRUE(log.contains(expected.left(expected.indexOf(QStringLiteral(" plugin")))))
      << log.toStdString();
}

// What the command line answers by itself needs no display and leaves the
// user's home as it was: no settings file, no log.
TEST(CommandLine, AnswersWithoutADisplayAndLeavesTheHomeAlone) {
  // As the About dialogue shows it.
  const QString version = QStringLiteral("Tamsel Kestro %1\nBuild %2\n")
                              .arg(QString::fromUtf8(buildInfo::softwareVersion),
                                   QString::fromUtf8(buildInfo::buildNumber));
  const struct {
    const char *name;
    QStringList arguments;
    int exitCode;
    QString output;
    const char *error;
  } cases[] = {
      {"help", {QStringLiteral("--help")}, 0, QStringLiteral("-p, --project <path>"), nullptr},
      {"version", {QStringLiteral("--version")}, 0, version, nullptr},
      {"unknown", {QStringLiteral("--no-such-option")}, 1, {}, "Unknown option 'no-such-option'"},
      {"no value", {QStringLiteral("-p")}, 1, {}, "Missing value after '-p'"},
      {"qt option left to qt",
       {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")},
       0,
       version,
       nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString home = tamsel::test::tempHome() + QStringLiteral("/no-display-") +
                         QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-'));
    QDir(home).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home));
    const ProgramRun run =
        tamsel::test::runProgram(home, c.arguments,
                                 {QStringLiteral("-DISPLAY"), QStringLiteral("-WAYLAND_DISPLAY"),
                                  QStringLiteral("-QT_QPA_PLATFORM")});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
    if (!c.output.isEmpty()) {
      EXPECT_TRUE(run.output.contains(c.output)) << run.output.toStdString();
      EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    }
    if (c.error != nullptr) {
      const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
      EXPECT_TRUE(lines[0].contains(QLatin1String(c.error))) << lines[0].toStdString();
    }
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
  }
}
