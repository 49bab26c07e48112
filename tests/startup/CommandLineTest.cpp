// The program's command line as a user meets it: the help text, and an
// option it does not know; and a start that cannot load its main window.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct ProgramRun {
  int exitCode = -1;
  QString output;
  QString errors;
};

QString programHome() {
  return tamsel::test::tempHome() + QStringLiteral("/command-line");
}

ProgramRun runProgram(const QStringList &arguments, const QStringList &extraEnvironment = {}) {
  const QString home = programHome();
  QDir().mkpath(home);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString &variable : extraEnvironment) {
    const qsizetype eq = variable.indexOf(QLatin1Char('='));
    environment.insert(variable.left(eq), variable.mid(eq + 1));
  }
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.remove(QStringLiteral("TAMSEL_TEST_CHILD"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(TAMSEL_PROGRAM_PATH), arguments);
  ProgramRun run;
  if (!program.waitForFinished(60000)) {
    program.kill();
    program.waitForFinished();
    return run;
  }
  run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.output = QString::fromUtf8(program.readAllStandardOutput());
  run.errors = QString::fromUtf8(program.readAllStandardError());
  return run;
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

  QString log;
  const QDir logs(programHome() + QStringLiteral("/Tamsel/logs"));
  for (const QFileInfo &entry : logs.entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
    QFile file(entry.filePath());
    if (file.open(QIODevice::ReadOnly))
      log += QString::fromUtf8(file.readAll());
  }
  // The log wraps its lines: the start of the message is on the first one.
  EXPECT_TRUE(log.contains(expected.left(expected.indexOf(QStringLiteral(" plugin")))))
      << log.toStdString();
}
