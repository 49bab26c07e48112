// The simulated processor keeps its filter slots between processes, like a device's own
// memory, but only in the file BREL_SIM_STATE names.
#include "BrelTestSupport.h"
#include "TestSupport.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>

#include <cstdio>

#include <sys/stat.h>

using namespace brel_testing;
using nlohmann::json;

namespace {

// Position 0 in the parameter list; it is passed by address as a one-element list of positions.
constexpr int32_t gainTrim = 0; // the built-in processor's per-slot parameter

// The engine's warnings, on the output the parent reads.
void printWarning(int, const char *message) {
  // Flushing at once puts each warning into the output the parent captures, in order and before
  // the child exits.
  std::printf("BREL-WARNING: %s\n", message);
  std::fflush(stdout);
}

// Installs the logger first, so warnings raised while the engine starts are printed too. Failures
// are recorded, and the handle is returned either way, possibly null.
brel_device *startAndConnect() {
  EXPECT_EQ(brel_set_logger(1, &printWarning), BREL_SUCCESS);
  EXPECT_EQ(brel_initialize(7), BREL_SUCCESS) << lastError();
  brel_device *handle = nullptr;
  EXPECT_EQ(brel_dev_zazadiv(&handle, "127.0.0.1", 5000), BREL_SUCCESS) << lastError();
  return handle;
}

// What the processor would keep, read through the test controls.
json kept() {
  // Reduces the test state to the parts a restart should keep. "65554" is the trim parameter's id,
  // the one SimProcessorTest reads back, holding one value per slot.
  const json state = json::parse(brel_test_device_state());
  json names = json::array();
  for (const json &slot : state["slots"])
    names.push_back(slot["name"]);
  return {{"slots", names},
          {"activeSlot", state["activeSlot"]},
          {"processing", state["processing"]},
          {"trims", state["parameters"]["65554"]}};
}

// Only slot 0 named and active, processing on, and all four trims 0.
const json freshProcessor = {{"slots", {"Living room", "", "", ""}},
                             {"activeSlot", 0},
                             {"processing", true},
                             {"trims", {0.0, 0.0, 0.0, 0.0}}};
// What StartsFreshThenChangesTheSlots leaves behind. The trim was set after slot 1 became active,
// so 2.5 sits at index 1.
const json changedProcessor = {{"slots", {"Living room", "Kept filter", "", ""}},
                               {"activeSlot", 1},
                               {"processing", false},
                               {"trims", {0.0, 2.5, 0.0, 0.0}}};

// An empty string means the file opened; anything else names the path, so callers can compare
// against QString(). The result of the write itself is not checked.
QString writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return QStringLiteral("cannot write ") + path;
  file.write(bytes);
  return {};
}

// Permission bits, including setuid, setgid and sticky, of path; 0 when stat fails.
unsigned modeOf(const QString &path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Runs one of the child cases below; its output, after checking that it passed.
QString runChild(const char *name, const QStringList &environment) {
  // Runs this binary filtered to one SimMemoryChild case, with the extra environment. It requires
  // exit code 0 and the pass line for exactly one test, so a child that skipped or failed is
  // caught here.
  const auto child = tamsel::test::runSelfAsChild(
      QStringLiteral("SimMemoryChild.") + QLatin1String(name), environment);
  EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
  EXPECT_TRUE(child.output.contains(QStringLiteral("[  PASSED  ] 1 test")))
      << child.output.toStdString();
  return child.output;
}

} // namespace

// Run only as children of the tests below: each is a fresh process, as a new run of the
// program is.
TEST(SimMemoryChild, StartsFreshThenChangesTheSlots) {
  // Skips in an ordinary run; only a child process runs the case.
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of SimMemory";
  brel_device *handle = startAndConnect();
  // The process must begin from the built-in state: either no file is named, or the named file is
  // missing or unusable.
  EXPECT_EQ(kept(), freshProcessor);
  const brel_slot_info info{"Kept filter", "made by the test", "Tamsel Kestro", "u-kept", 5000};
  ASSERT_EQ(brel_dev_set_slotinfo(handle, &info, 1), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_set_active_slot(handle, 1), BREL_SUCCESS);
  const double trim = 2.5;
  // Count 1, so only the first position and value are used. Slot 1 is already active, so the trim
  // goes to slot 1.
  ASSERT_EQ(brel_params_set_values(handle, &gainTrim, &trim, 1, 0), BREL_SUCCESS);
  ASSERT_EQ(brel_dev_set_processing_state(handle, 0), BREL_SUCCESS);
  EXPECT_EQ(kept(), changedProcessor);
  brel_terminate();
}

// A new process with the same file finds the changed state. This includes slot 1's description,
// technology, uuid and time, which kept() does not cover.
TEST(SimMemoryChild, FindsTheChangedSlots) {
  if (!tamsel::test::isChildProcess())
    GTEST_SKIP() << "runs as a child of SimMemory";
  brel_device *handle = startAndConnect();
  EXPECT_EQ(kept(), changedProcessor);
  brel_slot_info info{};
  ASSERT_EQ(brel_dev_slotinfo(&info, handle, 1), BREL_SUCCESS);
  EXPECT_STREQ(info.description, "made by the test");
  EXPECT_STREQ(info.technology, "Tamsel Kestro");
  EXPECT_STREQ(info.uuid, "u-kept");
  EXPECT_EQ(info.time_ms, 5000);
  brel_terminate();
}

TEST(SimMemory, TheSlotsOutliveTheProcessOnlyWhereAFileIsNamed) {
  // Clears any inherited BREL_SIM_STATE, so the first runs really have no variable.
  qunsetenv("BREL_SIM_STATE");
  const QString folder = tamsel::test::tempHome() + QStringLiteral("/sim-memory");
  // Starts from an empty folder, so files from earlier runs cannot pass for this run's.
  QDir(folder).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/processor.json");

  // Without the variable each process has a fresh processor and nothing is written.
  for (int run = 0; run < 2; ++run)
    EXPECT_FALSE(runChild("StartsFreshThenChangesTheSlots", {}).contains("BREL-WARNING"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());

  // With it, a missing file is a fresh processor; its changes are there in the next process.
  const QStringList named = {QStringLiteral("BREL_SIM_STATE=") + path};
  EXPECT_FALSE(runChild("StartsFreshThenChangesTheSlots", named).contains("BREL-WARNING"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("processor.json")})
      << "the temporary file is renamed over the named one";
  // Readable and writable by the owner only.
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_FALSE(runChild("FindsTheChangedSlots", named).contains("BREL-WARNING"));
}

TEST(SimMemory, AFileThatCannotBeUsedGivesAFreshProcessorAndStaysAsItIs) {
  qunsetenv("BREL_SIM_STATE");
  const QString folder = tamsel::test::tempHome() + QStringLiteral("/sim-memory-damaged");
  QDir(folder).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/processor.json");
  const QStringList named = {QStringLiteral("BREL_SIM_STATE=") + path};

  // A good file to damage: the one a changed processor leaves.
  runChild("StartsFreshThenChangesTheSlots", named);
  const json good = json::parse(tamsel::test::fileBytes(path).toStdString());
  ASSERT_EQ(good["slots"][1]["name"], "Kept filter");
  // Applies one change to a copy of the good file and serialises it.
  const auto damaged = [&](const std::function<void(json &)> &change) {
    json copy = good;
    change(copy);
    return QByteArray::fromStdString(copy.dump());
  };
  const struct {
    const char *what;
    QByteArray bytes;
  } cases[] = {
      {"not JSON", QByteArrayLiteral("{\"version\": 1, \"slots\": [")},
      {"empty", QByteArray()},
      {"a newer version", damaged([](json &j) { j["version"] = 2; })},
      {"another processor", damaged([](json &j) { j["device"] = "another-uuid"; })},
      {"fewer slots", damaged([](json &j) { j["slots"].erase(3); })},
      {"a slot of the wrong kind", damaged([](json &j) { j["slots"][2]["time"] = "noon"; })},
      {"no such active slot", damaged([](json &j) { j["activeSlot"] = 4; })},
      {"processing missing", damaged([](json &j) { j.erase("processing"); })},
      {"a trim out of range", damaged([](json &j) { j["parameters"]["65554"][1] = 40; })},
      {"an unknown parameter", damaged([](json &j) { j["parameters"]["7"] = {1.0}; })},
  };
  // For each case, the bytes are written and a child is run that expects a fresh processor. Its
  // output must hold exactly one warning naming the path, and the file must still hold exactly
  // those bytes even though the child changed the slots.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(writeFile(path, c.bytes), QString());
    const QString output = runChild("StartsFreshThenChangesTheSlots", named);
    EXPECT_EQ(output.count(QStringLiteral("BREL-WARNING")), 1) << output.toStdString();
    EXPECT_TRUE(
        output.contains(QStringLiteral("BREL-WARNING: the simulated processor's memory ") + path))
        << output.toStdString();
    EXPECT_EQ(tamsel::test::fileBytes(path), c.bytes) << "the changes were not written over it";
  }

  // A file that cannot be read at all.
  ASSERT_TRUE(QFile::remove(path));
  // A directory in the file's place cannot be read: the warning carries the system's "Is a
  // directory" text, and nothing is created inside the directory.
  ASSERT_TRUE(QDir().mkpath(path));
  const QString output = runChild("StartsFreshThenChangesTheSlots", named);
  EXPECT_EQ(output.count(QStringLiteral("BREL-WARNING")), 1) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("Is a directory"))) << output.toStdString();
  EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}
