// scripts/launch.sh as a user runs it: the local cloud and the probe server
// around the program, stopped and cleaned away however the program ends.
#include "RealDisplay.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

using tamsel::test::fileBytes;
using tamsel::test::tempHome;

namespace {

// Bounds the poll for the first page, which covers bringing up both servers and the program.
constexpr int startTimeoutMs = 120000;
// Bounds each wait for a launcher to exit, including the destructor's wait after SIGTERM.
constexpr int stopTimeoutMs = 60000;
// The log line the program writes when it shows its first page; waitForFirstPage polls for it.
const QString firstPageLine = QStringLiteral("Page transition: (none) -> UserLogin");

// A home, a temporary folder and a process group of its own for each run.
class Launch {
public:
  // A home of that name left by an earlier launch is emptied first, unless
  // the launch is to share it.
  enum class Home { Fresh, Shared };
  // The test's process id in the name: test programs run side by side with
  // one HOME must not share a launch home and its cloud's lock.
  explicit Launch(const QString &name, const QStringList &extraEnvironment = {},
                  Home home = Home::Fresh)
      : home_(tempHome() + QStringLiteral("/launch-%1-%2").arg(name).arg(::getpid())),
        ownsHome_(home == Home::Fresh) {
    // A shared launch leaves the home as the owning launch made it.
    if (ownsHome_)
      QDir(home_).removeRecursively();
    // Creates the home as well, since the temporary folder lies inside it.
    QDir().mkpath(temporaryFolder());
    // Starts from the test's own environment so PATH and the like reach bash, then overrides what
    // must point into the launch home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::map<QString, QString> own = {
        {QStringLiteral("HOME"), home_},
        {QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config")},
        {QStringLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/.local/share")},
        {QStringLiteral("XDG_CACHE_HOME"), home_ + QStringLiteral("/.cache")},
        {QStringLiteral("XDG_STATE_HOME"), home_ + QStringLiteral("/.local/state")},
        {QStringLiteral("TMPDIR"), temporaryFolder()},
        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
        {QStringLiteral("TAMSEL_BIN_DIR"), QStringLiteral(TAMSEL_TEST_BINARY_DIR "/bin")},
        {QStringLiteral("KAUDIO_WASAPI_NON_EXCLUSIVE"), QStringLiteral("ON")},
        {QStringLiteral("KAUDIO_USE_PORTAUDIO"), QStringLiteral("OFF")}};
    // These entries replace any value the test environment already had.
    for (const auto &[key, value] : own)
      environment.insert(key, value);
    // Extra entries come as KEY=value and are split at the first equals sign, so the value may
    // itself hold one.
    for (const QString &entry : extraEnvironment) {
      const qsizetype equals = entry.indexOf(QLatin1Char('='));
      environment.insert(entry.left(equals), entry.mid(equals + 1));
    }
    // The launched script never sees this variable even when the test process has it.
    environment.remove(QStringLiteral("TAMSEL_TEST_CHILD"));
    launcher.setProcessEnvironment(environment);
    // As a shell starts a command: a process group of its own, which a
    // Ctrl-C reaches as a whole.
    launcher.setChildProcessModifier([] { ::setpgid(0, 0); });
  }
  // The launcher started its own process group, so the negative id sends SIGTERM to the script and
  // every child it still has; only if that group outlasts the wait is the launcher itself killed.
  ~Launch() {
    if (launcher.state() != QProcess::NotRunning) {
      ::kill(-static_cast<pid_t>(launcher.processId()), SIGTERM);
      if (!launcher.waitForFinished(stopTimeoutMs))
        launcher.kill();
    }
    // A shared launch leaves removal to the launch that owns the home.
    if (ownsHome_)
      QDir(home_).removeRecursively();
  }

  // The script is run through bash with no arguments; the environment set in the constructor is
  // all it gets.
  void start() {
    launcher.start(QStringLiteral("bash"),
                   {QStringLiteral(TAMSEL_SOURCE_DIR "/scripts/launch.sh")});
  }

  QString temporaryFolder() const { return home_ + QStringLiteral("/tmp"); }
  QString stateFolder() const {
    return home_ + QStringLiteral("/.local/share/TamselKestro/testcloud");
  }
  QString processorFolder() const {
    return home_ + QStringLiteral("/.local/share/TamselKestro/simulated-processor");
  }
  // Joins every .log file in the program's logs folder, in the folder's name order; an absent
  // folder gives an empty text.
  QString log() const {
    QString text;
    const QDir logs(home_ + QStringLiteral("/Tamsel/logs"));
    for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files))
      text += QString::fromUtf8(fileBytes(logs.filePath(name)));
    return text;
  }
  // The logs folder is taken as the sign that the program itself ran.
  bool programStarted() const { return QDir(home_ + QStringLiteral("/Tamsel/logs")).exists(); }

  // The launcher's children by program name, as far as they run.
  std::map<QString, pid_t> children() const {
    // Scans /proc for processes whose parent is the launcher's bash, so only direct children are
    // found.
    std::map<QString, pid_t> found;
    const auto parent = static_cast<pid_t>(launcher.processId());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
      bool number = false;
      const pid_t pid = entry.toInt(&number);
      // Only numeric entries in /proc are processes.
      if (!number)
        continue;
      const QByteArray stat = fileBytes(QStringLiteral("/proc/%1/stat").arg(pid));
      // The parent's id follows the name in parentheses and the state.
      const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
      // A process gone between listing and reading gives empty bytes, one empty field, and is
      // skipped.
      if (fields.size() < 2 || fields[1].toInt() != parent)
        continue;
      // Keyed by program name, so of two children with one name the later one scanned wins.
      found[programOf(pid)] = pid;
    }
    return found;
  }

  // The base name of the first NUL-separated argument; a process that no longer exists gives an
  // empty name.
  static QString programOf(pid_t pid) {
    const QByteArray command = fileBytes(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return QFileInfo(QString::fromLocal8Bit(command.left(command.indexOf('\0')))).fileName();
  }

  // Waits until the program has shown its first page, keeping the servers'
  // and the program's ids as they appear. False when it does not come.
  bool waitForFirstPage(std::map<QString, pid_t> &seen) {
    // Children are recorded on each round, so ids of processes that exit later are still known to
    // the caller.
    QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired()) {
      for (const auto &[name, pid] : children())
        seen[name] = pid;
      if (log().contains(firstPageLine))
        return true;
      // Once the launcher has exited, the log is checked one last time, since the page may have
      // been logged just before.
      if (launcher.state() == QProcess::NotRunning)
        return log().contains(firstPageLine);
      // Serves as a 50 ms sleep that returns early when the launcher exits.
      launcher.waitForFinished(50);
    }
    return false;
  }

  QProcess launcher;

private:
  QString home_;
  bool ownsHome_ = true;
};

// Porcelain status is compared before and after the launches, so any file the script leaves in the
// source tree shows up as a difference.
QByteArray gitStatus() {
  QProcess git;
  git.start(QStringLiteral("git"), {QStringLiteral("-C"), QStringLiteral(TAMSEL_SOURCE_DIR),
                                    QStringLiteral("status"), QStringLiteral("--porcelain")});
  // A failed or unavailable git gives the same text before and after, so the comparison then
  // checks nothing.
  if (!git.waitForFinished(60000) || git.exitCode() != 0)
    return QByteArrayLiteral("(no git status)");
  return git.readAllStandardOutput();
}

// Keeps only the permission bits; a path that cannot be stat'ed gives 0, which fails any expected
// mode.
unsigned modeOf(const QString &path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Gone, or another program under a reused id.
bool ended(pid_t pid, const QString &program) {
  // Polls every 50 ms for up to 10 seconds; an empty name from a vanished process counts as ended.
  QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired()) {
    if (Launch::programOf(pid) != program)
      return true;
    QThread::msleep(50);
  }
  return false;
}

// The folder 0700 and its files 0600; `required` among them unless empty.
void expectOwnerOnly(const QString &folder, const QString &required) {
  EXPECT_EQ(modeOf(folder), 0700u) << folder.toStdString();
  // Hidden files count too, so a leftover dot file with other permissions is caught.
  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  if (!required.isEmpty()) {
    EXPECT_TRUE(files.contains(required)) << files.join(' ').toStdString();
  }
  for (const QString &name : files)
    EXPECT_EQ(modeOf(folder + '/' + name), 0600u) << name.toStdString();
}

// Names as programOf gives them: base names of each process's first argument.
const QString cloudProgram = QStringLiteral("tamsel_testcloud");
const QString probeProgram = QStringLiteral("tamsel_probeserver");
const QString mainProgram = QStringLiteral("TamselKestro");

} // namespace

TEST(Launcher, HoweverTheProgramEndsTheServersStopAndTheTemporaryFolderGoes) {
  enum class Ending { ByItself, TermToProgram, CtrlC, AbortOfProgram };
  const struct {
    const char *name;
    Ending ending;
    int status;
    const char *logged;
  } cases[] = {
      // Without a window manager offscreen, the program ends itself once its
      // first page is drawn, through the same quit as a closed window.
      {"closed", Ending::ByItself, 0, "--- Program exit UTC"},
      {"sigterm", Ending::TermToProgram, 0, "Quitting on SIGTERM"},
      {"ctrl-c", Ending::CtrlC, 0, "Quitting on SIGINT"},
      {"abort", Ending::AbortOfProgram, 128 + SIGABRT, ""},
  };
  // Taken once before all cases, so every case is checked against the tree as it was before any
  // launch.
  const QByteArray gitBefore = gitStatus();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Only the case that ends by itself gets the first-page variable; every other case ends the
    // program with a signal.
    Launch launch(QString::fromLatin1(c.name),
                  c.ending == Ending::ByItself
                      ? QStringList{QStringLiteral("TAMSEL_REPORT_FIRST_PAGE=1")}
                      : QStringList{});
    launch.start();
    std::map<QString, pid_t> seen;
    ASSERT_TRUE(launch.waitForFirstPage(seen))
        << launch.launcher.readAllStandardError().toStdString() << launch.log().toStdString();
    // Both servers must have been seen as the launcher's children while they ran, or their ends
    // could not be checked.
    ASSERT_TRUE(seen.count(cloudProgram) && seen.count(probeProgram));

    // The child made itself group leader with setpgid(0, 0), so the group id equals the launcher's
    // process id.
    const auto group = static_cast<pid_t>(launch.launcher.processId());
    switch (c.ending) {
    case Ending::ByItself:
      break;
    case Ending::TermToProgram:
      ASSERT_TRUE(seen.count(mainProgram));
      // The simulated processor keeps its slots beside the cloud's state.
      EXPECT_TRUE(fileBytes(QStringLiteral("/proc/%1/environ").arg(seen[mainProgram]))
                      .split('\0')
                      .contains(("BREL_SIM_STATE=" + launch.processorFolder() +
                                 QStringLiteral("/state.json"))
                                    .toLocal8Bit()));
      // The signal goes to the program alone; the script must then stop the servers on its own.
      ASSERT_EQ(::kill(seen[mainProgram], SIGTERM), 0);
      break;
    case Ending::CtrlC:
      // A negative id reaches the whole group, as a terminal's Ctrl-C does.
      ASSERT_EQ(::kill(-group, SIGINT), 0);
      break;
    case Ending::AbortOfProgram:
      ASSERT_TRUE(seen.count(mainProgram));
      ASSERT_EQ(::kill(seen[mainProgram], SIGABRT), 0);
      break;
    }
    ASSERT_TRUE(launch.launcher.waitForFinished(stopTimeoutMs));
    const QString errors = QString::fromLocal8Bit(launch.launcher.readAllStandardError());
    // Bash itself exits normally even when the program aborted; the program's end shows only in
    // the exit code.
    EXPECT_EQ(launch.launcher.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launch.launcher.exitCode(), c.status) << errors.toStdString();
    EXPECT_TRUE(launch.launcher.readAllStandardOutput().contains("The cloud is local"));
    EXPECT_TRUE(launch.log().contains(QLatin1String(c.logged))) << launch.log().toStdString();

    // Uses the ids recorded while the servers ran, since they are no longer the launcher's
    // children.
    EXPECT_TRUE(ended(seen[cloudProgram], cloudProgram));
    EXPECT_TRUE(ended(seen[probeProgram], probeProgram));
    // No temporary file or folder of the script may remain under TMPDIR.
    EXPECT_EQ(QDir(launch.temporaryFolder())
                  .entryList({QStringLiteral("tamsel-launch.*")}, QDir::AllEntries | QDir::Hidden),
              QStringList());
    // The cloud's state folder and its files must be readable by the owner only, and the state
    // file must exist.
    expectOwnerOnly(launch.stateFolder(), QStringLiteral("state"));
    // No device was connected: the processor's memory has no file yet.
    expectOwnerOnly(launch.processorFolder(), {});
    // The source tree must be as it was before the launches.
    EXPECT_EQ(gitStatus().toStdString(), gitBefore.toStdString());
  }
}

TEST(Launcher, ASecondLauncherSaysTheCloudIsInUseAndLeavesTheFirstAlone) {
  // Stays running through the second launch; its destructor is what finally removes the shared
  // home.
  Launch first(QStringLiteral("first"));
  first.start();
  std::map<QString, pid_t> seen;
  ASSERT_TRUE(first.waitForFirstPage(seen)) << first.log().toStdString();
  ASSERT_TRUE(seen.count(cloudProgram) && seen.count(mainProgram));
  const QString stateFile = first.stateFolder() + QStringLiteral("/state");
  const QByteArray stateBefore = fileBytes(stateFile);

  // The same home: the same state folder.
  Launch second(QStringLiteral("first"), {}, Launch::Home::Shared);
  second.start();
  ASSERT_TRUE(second.launcher.waitForFinished(stopTimeoutMs));
  const QStringList errors = QString::fromLocal8Bit(second.launcher.readAllStandardError())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_NE(second.launcher.exitCode(), 0);
  // The refusal must be one line on standard error, naming the state folder and saying it is in
  // use.
  ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
  EXPECT_TRUE(errors[0].contains(first.stateFolder())) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains(QStringLiteral("in use"))) << errors[0].toStdString();

  // The first launch's cloud and program must still be running under the ids seen earlier.
  EXPECT_EQ(Launch::programOf(seen[cloudProgram]), cloudProgram);
  EXPECT_EQ(Launch::programOf(seen[mainProgram]), mainProgram);
  // The refused launch must not have written the first launch's state.
  EXPECT_EQ(fileBytes(stateFile), stateBefore);
  ASSERT_EQ(::kill(seen[mainProgram], SIGTERM), 0);
  ASSERT_TRUE(first.launcher.waitForFinished(stopTimeoutMs));
  EXPECT_EQ(first.launcher.exitCode(), 0);
}

// Each case writes a state file the cloud cannot read; the script must refuse to start and leave
// the file untouched.
TEST(Launcher, AStateFileTheCloudCannotReadStopsTheStartAndStaysAsItIs) {
  const struct {
    const char *name;
    QByteArray content;
  } cases[] = {
      {"empty", QByteArray()},
      {"foreign", QByteArrayLiteral("not a state file\n")},
      {"damaged-account", QByteArrayLiteral("tamsel-testcloud-state 1\naccount 00zz - - - -\n")},
      {"unknown-line", QByteArrayLiteral("tamsel-testcloud-state 1\nsomething else\n")},
      {"bad-token-time", QByteArrayLiteral("tamsel-testcloud-state 1\ntoken 0011 2233 12x\n")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Launch launch(QStringLiteral("bad-state-") + QLatin1String(c.name));
    // The folder gets owner-only permissions, so only the file's content is wrong.
    QDir().mkpath(launch.stateFolder());
    QFile::setPermissions(launch.stateFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString stateFile = launch.stateFolder() + QStringLiteral("/state");
    {
      QFile file(stateFile);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    launch.start();
    ASSERT_TRUE(launch.launcher.waitForFinished(stopTimeoutMs));
    const QStringList errors = QString::fromLocal8Bit(launch.launcher.readAllStandardError())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_NE(launch.launcher.exitCode(), 0);
    // Exactly one error line, and it must name the state file.
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors[0].contains(stateFile)) << errors[0].toStdString();
    // No logs folder: the program never ran.
    EXPECT_FALSE(launch.programStarted());
    EXPECT_EQ(fileBytes(stateFile), c.content);
    // The temporary folder must be left empty when the start is refused.
    EXPECT_EQ(QDir(launch.temporaryFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
  }
}

// On a desktop's X server: the login page comes with no dialogue over it, and
// the start-up work ran once.
TEST(Launcher, OnARealDisplayTheLoginPageComesWithoutADialogue) {
  QString why;
  // Gives an empty display with a reason when no usable X server exists, and the test is skipped.
  const QString display = tamsel::test::realDisplay(why);
  if (display.isEmpty())
    GTEST_SKIP() << "no X display for the launcher: " << why.toStdString();
  // The display entries join the launch environment as extra KEY=value entries.
  Launch launch(QStringLiteral("xcb"), tamsel::test::onDisplay(display));
  launch.start();
  std::map<QString, pid_t> seen;
  ASSERT_TRUE(launch.waitForFirstPage(seen))
      << launch.launcher.readAllStandardError().toStdString() << launch.log().toStdString();
  ASSERT_TRUE(seen.count(mainProgram));
  ASSERT_EQ(::kill(seen[mainProgram], SIGTERM), 0);
  ASSERT_TRUE(launch.launcher.waitForFinished(stopTimeoutMs));
  EXPECT_EQ(launch.launcher.exitCode(), 0) << launch.launcher.readAllStandardError().toStdString();
  const QString log = launch.log();
  // Exactly one call in the log, so the start-up work ran once.
  EXPECT_EQ(tamsel::test::loggedCalls(log, QStringLiteral("tq_initialize")), 1)
      << log.toStdString();
  // A refused initialisation is what put the start-up failure dialogue up.
  EXPECT_FALSE(log.contains(QRegularExpression(QStringLiteral("tq_initialize +-> "))))
      << log.toStdString();
  // Exactly one transition to the login page.
  EXPECT_EQ(log.count(QStringLiteral("Page transition: (none) -> UserLogin")), 1);
}
