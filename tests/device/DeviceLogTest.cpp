/*
 * Checks the information text that a connection writes to the log. blocks() scans the captured
 * records for the six dump functions of brel::Device::Impl, drops the lines that record engine
 * calls, and returns the rest in capture order. The tests compare those records with exact strings
 * built with padded(). Each test connects through connectTo first, so the dumps have run before
 * blocks() reads capture under its mutex. The cases cover the default simulated description, a
 * changed description with a failing master gain read, a warning level that suppresses every block
 * but not the gain read, and the log file written between InitLogger and CloseLogger.
 */
#include "DeviceTestSupport.h"
#include "core/app/Settings.h"
#include "core/app/StringConstants.h"
#include "core/log/Logging.h"
#include "util/FileUtils.h"

using namespace device_testing;

namespace {

// One captured dump record: the short name of the dump function that wrote it, and the full
// message text.
struct Block {
  std::string function;
  std::string message;
};

// The records of the six dumps, in the order they were written.
std::vector<Block> blocks(LogCapture &capture) {
  // Each name is searched for as a substring of the recorded qualified function name. None of the
  // six qualified names contains another, so one event yields at most one Block, and the outer
  // loop keeps capture order.
  static const char *const dumps[] = {"logDeviceInfo", "logSpeakers", "logDeviceFeatures",
                                      "logCrossTerms", "logInputs",   "logFilterInfo"};
  std::vector<Block> found;
  // Held for the whole scan so the event list is not changed while it is iterated.
  std::lock_guard lock(capture.mutex);
  // rfind with position 0 is a starts-with test. An entry logged from inside a dump whose message
  // begins with "brel_", such as the brel_dev_speaker_gain call under logDeviceInfo, is an engine
  // call record and is left out.
  for (const auto &event : capture.events)
    for (const char *dump : dumps)
      if (event.function.find(std::string("brel::Device::Impl::") + dump) != std::string::npos &&
          event.message.rfind("brel_", 0) != 0) // not an engine call's own line
        found.push_back({dump, event.message});
  return found;
}

// Right-pads with spaces up to width and never truncates; the conditional keeps width - size from
// wrapping round when the text is already longer. Example: padded("Sub", 12) is "Sub" plus nine
// spaces, and padded("Surround right", 10) comes back unchanged.
std::string padded(const std::string &text, size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

} // namespace

// One default connection gives nine blocks: logDeviceInfo writes four (the device summary and the
// master, stimuli and microphone gain ranges), then each other dump writes one.
TEST_F(DeviceTest, EveryReadIsDumpedAsSixBlocksInOrder) {
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  const std::vector<Block> found = blocks(capture);
  std::vector<std::string> functions;
  for (const Block &block : found)
    functions.push_back(block.function);
  // The sequence of dump names is compared before the count is asserted, so a mismatch shows which
  // blocks came and in what order.
  EXPECT_EQ(functions,
            (std::vector<std::string>{"logDeviceInfo", "logDeviceInfo", "logDeviceInfo",
                                      "logDeviceInfo", "logSpeakers", "logDeviceFeatures",
                                      "logCrossTerms", "logInputs", "logFilterInfo"}));
  // Stops the test before found is indexed up to 8 if the count differs.
  ASSERT_EQ(found.size(), 9u);
  EXPECT_EQ(found[0].message, "Manufacturer: Simulated Audio\nModel: SP-51 simulated processor\n"
                              "Uuid: 3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16\nConfiguration: 5.1\n"
                              "Sample rate: 48000\n#speakers: 6\n#mics: 1");
  EXPECT_EQ(found[1].message,
            "Master gain\n - Current: -40\n - Max    : 0\n - Min    : -80\n - Step   : 0.5");
  EXPECT_EQ(found[2].message, "Stimuli gain\n - Max    : 10\n - Min    : -20\n - Step   : 1");
  EXPECT_EQ(found[3].message, "Mic gain\n - Max    : 40\n - Min    : 0\n - Step   : 1");
  // The longest name, "Right surround", sets the name column to 14.
  const auto speakerLine = [](const std::string &name, int group, int input,
                              const std::string &type) {
    // Columns line up under the heading. The heading pads "Name " to 15, so "Group ID" fills
    // columns 15 to 22 and "Input" fills 24 to 28. A row puts the group digit at 14 + 8 = 22 and
    // the input digit at 22 + 1 + 5 = 28, each under the last letter of its heading.
    return "\n" + padded(name, 14) + padded("", 8) + std::to_string(group) + padded("", 5) +
           std::to_string(input) + " " + type;
  };
  EXPECT_EQ(found[4].message, "Speakers as reported by the device:\n" + padded("Name ", 15) +
                                  "Group ID Input Type" + speakerLine("Left", 1, 0, "Fullrange") +
                                  speakerLine("Right", 1, 1, "Fullrange") +
                                  speakerLine("Centre", 2, 2, "Fullrange") +
                                  speakerLine("Subwoofer", 3, 3, "Subwoofer") +
                                  speakerLine("Left surround", 4, 4, "Fullrange") +
                                  speakerLine("Right surround", 4, 5, "Fullrange"));
  EXPECT_EQ(found[5].message, "Supported features: Sorvel, BC, EQ\n Max crossover: 150");
  EXPECT_EQ(found[6].message, "Cross terms per sub section:\n0: Unlimited\n1: 4");
  EXPECT_EQ(found[7].message,
            "Inputs:\n" + padded("Name ", 15) + "Type\n" + padded("Front left", 14) + " Normal\n" +
                padded("Front right", 14) + " Normal\n" + padded("Centre", 14) + " Normal\n" +
                padded("LFE", 14) + " LFE\n" + padded("Surround left", 14) + " Normal\n" +
                padded("Surround right", 14) + " Normal");
  // The filter row right-aligns index 0 in five columns, adds three spaces, then pads the
  // technology name to 30, so the message ends with 17 trailing spaces after the 13-letter name.
  EXPECT_EQ(found[8].message, "Device has 4 filter slots.\nCurrent filters:\nIndex   Technology\n"
                              "    0   " +
                                  padded("Tamsel Kestro", 30));

  // The engine calls are logged under the operation that made them.
  const auto loggedUnder = [&](const std::string &label, const std::string &function) {
    // Each lookup takes the lock itself, so it can be repeated after disconnect adds more records.
    std::lock_guard lock(capture.mutex);
    for (const auto &event : capture.events)
      if (event.message == padded(label, 50) && event.function.find(function) != std::string::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(loggedUnder("brel_dev_zazadiv", "brel::Device::Impl::Impl"));
  EXPECT_TRUE(loggedUnder("brel_dev_subscribe", "brel::Device::Impl::Impl"));
  EXPECT_TRUE(loggedUnder("brel_dev_speaker_gain", "brel::Device::Impl::logDeviceInfo"));
  EXPECT_TRUE(loggedUnder("brel_dev_deviceinfo", "brel::Device::Impl::refreshDeviceData"));
  EXPECT_TRUE(loggedUnder("brel_dev_slotinfo", "brel::Device::Impl::updateSlotInfo"));
  EXPECT_TRUE(loggedUnder("brel_params_get_info", "brel::Device::Impl::updateParameterInfo"));
  // Disconnecting is expected to run the Impl destructor, whose unsubscribe and disconnect calls
  // are looked up next.
  brel::Device::instance()->disconnect();
  EXPECT_TRUE(loggedUnder("brel_dev_unsubscribe", "brel::Device::Impl::~Impl"));
  EXPECT_TRUE(loggedUnder("brel_dev_disconnect", "brel::Device::Impl::~Impl"));
}

// With two speakers the longest name, "Centre front", has 12 letters, so the name column is 12
// wide and the heading pads "Name " to 13. Speakers without a group print group 0, and types 101
// and 9 print as Atmos and Unknown.
TEST_F(DeviceTest, BlocksFollowWhatTheDeviceReports) {
  json description = defaultDescription();
  description["speakers"] = {{{"name", "Centre front"}, {"input", 0}, {"type", 101}},
                             {{"name", "Sub"}, {"input", 1}, {"type", 9}}};
  description["inputs"] = {{{"name", "A"}}, {{"name", "B"}, {"type", 1}}};
  description["capabilities"] = {{"processUnits", 1}};
  description["slots"] = {json::object(), json::object()};
  description["gains"]["mic"] = {{"min", 0}, {"max", 0}, {"step", 1}};
  loadDescription(description);
  // Makes the master gain read fail, so the master gain block reports the failure with only the
  // range.
  brel_test_force_result("brel_dev_speaker_gain", BREL_GENERAL_ERROR, 1);
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  const std::vector<Block> found = blocks(capture);
  ASSERT_EQ(found.size(), 8u); // no microphone gain block for an empty range
  // With the microphone block gone, index 1 is still the master gain and the speaker block moves
  // from index 4 to 3; index 2 (stimuli gain) is not checked.
  EXPECT_EQ(found[1].message,
            "Device supports master gain, but fetching it failed.\n - Max: 0\n - Min: -80");
  EXPECT_EQ(found[3].message, "Speakers as reported by the device:\n" + padded("Name ", 13) +
                                  "Group ID Input Type\nCentre front        0     0 Atmos\n" +
                                  padded("Sub", 12) + "        0     1 Unknown");
  // With capabilities holding only processUnits, no feature is listed and no crossover line
  // follows.
  EXPECT_EQ(found[4].message, "Supported features: ");
  EXPECT_EQ(found[5].message, "Cross terms per sub section:\n0: 0");
  // The input name column is never narrower than "Name": with one-letter names, "A" is padded to
  // 4. An input without a type prints Normal, while type 1 prints LFE.
  EXPECT_EQ(found[6].message, "Inputs:\nName Type\nA    Normal\nB    LFE");
  // The two empty slot objects are counted as slots but give no filter row.
  EXPECT_EQ(found[7].message, "Device has 2 filter slots.\nCurrent filters:\nIndex   Technology");
}

// At WARNING level no info block is written, yet the master gain is still read exactly once, so
// the read does not depend on the dump being logged.
TEST_F(DeviceTest, WithInfoOffNoBlockIsWrittenButTheMasterGainIsRead) {
  tamsel::log::setLevel(tamsel::log::WARNING);
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  EXPECT_TRUE(blocks(capture).empty());
  const auto names = functionNames(engineCalls());
  EXPECT_EQ(std::count(names.begin(), names.end(), "brel_dev_speaker_gain"), 1);
}

TEST_F(DeviceTest, TheLogFileHoldsTheCallsAndTheBlocks) {
  settings().setValue(settingsKey::logLevel, QStringLiteral("info"));
  logging::InitLogger();
  DeviceSignals heard;
  ASSERT_TRUE(connectTo(heard));
  // Disconnecting before CloseLogger lets the destructor's entries, searched for below, be written
  // while the file logger is open.
  brel::Device::instance()->disconnect();
  logging::CloseLogger();
  const QString text = ReadFile(todaysLog(QString()));
  // Each line of a multi-line dump is searched for on its own, and the engine call entry is
  // matched together with its "INFO" level column and padding.
  for (const char *expected :
       {"INFO    brel_dev_zazadiv", "brel::Device::Impl::Impl",
        "Supported features: Sorvel, BC, EQ", " Max crossover: 150",
        "Cross terms per sub section:", "1: 4", "Current filters:", "brel::Device::Impl::~Impl"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}
