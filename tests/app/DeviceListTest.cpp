// The registration for changes of the local audio inputs: the wrapper of the
// recording-endpoint library and what the controller does when it is called.
#include "AppTestSupport.h"
#include "fakes/FakeWrappers.h"

#include "core/session/SessionInfoBase.h"
#include "wrappers/cloud/TqSystem.h"
#include "wrappers/device/Device.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

using namespace apptest;
using recording::CallbackTokenTestAccess;

namespace {

// Notes whether the answer was ever made off the GUI thread.
class ThreadWatchingController : public RecordingController {
public:
  bool isRecordingDeviceZazadived() override {
    if (QThread::currentThread() != qApp->thread())
      readOffGuiThread = true;
    ++reads;
    return RecordingController::isRecordingDeviceZazadived();
  }
  std::atomic<bool> readOffGuiThread{false};
  std::atomic<int> reads{0};
};

std::string padded(const std::string &name) {
  return name + std::string(50 - name.size(), ' ');
}

} // namespace

TEST(RecordingWrapper, WithoutTheLibraryStartedNothingIsListedAndNoCallArrives) {
  tamsel::test::ensureApplication();
  tamsel::log::setLevel(tamsel::log::INFO);
  LogCapture capture;
  EXPECT_TRUE(recording::getAvailableRecordingDevices().empty());
  const std::string call = padded("tapwell_get_endpoints");
  EXPECT_EQ(messagesAt(capture, tamsel::log::INFO), std::vector<std::string>{call});
  EXPECT_EQ(messagesAt(capture, tamsel::log::ERROR),
            std::vector<std::string>{call + " -> TAPWELL_RESULT 9\n"});

  int calls = 0;
  auto token = recording::registerDeviceListCallback([&calls] { ++calls; });
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(CallbackTokenTestAccess::handle(*token), nullptr);
  token.reset(); // a refused registration has nothing to end
  EXPECT_EQ(calls, 0);

  // Nothing a function throws reaches the library's thread.
  auto throwing =
      recording::registerDeviceListCallback([] { throw std::runtime_error("input gone"); });
  EXPECT_NO_THROW(CallbackTokenTestAccess::fire(*throwing));
  EXPECT_TRUE(capture.contains("Device list callback failed: input gone"));
}

// The library calls on its own thread while the GUI thread changes the
// session and the device; the call only asks the GUI thread to look again.
// Run under ThreadSanitizer too (TAMSEL_SANITIZE=thread).
TEST_F(ControllerTest, DeviceListChangesOnlyAskTheGuiThreadToLookAgain) {
  auto *watching = new ThreadWatchingController;
  setAppControlBase(watching);
  // A connected device: the answer then reads the session's names.
  brel::DeviceTestAccess::connect({});
  watching->initialise();
  recording::CallbackToken *token = AppControllerTestAccess::recordingInputsToken(*watching);
  ASSERT_NE(token, nullptr);

  constexpr int firings = 2000;
  std::atomic<int> fired{0};
  std::thread library([&] {
    for (int i = 0; i < firings; ++i) {
      CallbackTokenTestAccess::fire(*token);
      ++fired;
    }
  });
  // The GUI thread changes the names the answer is made of and reads the
  // answer, as the pages' bindings do.
  SessionInfoBase &session = SessionInfo();
  int answeredConnected = 0;
  for (int i = 0; fired.load() < firings; ++i) {
    session.setDeviceName(i % 2 == 0 ? QStringLiteral("Living room") : QString());
    session.setRecordingDevice(i % 3 == 0 ? QStringLiteral("Living room") : QStringLiteral("USB"));
    answeredConnected += session.isRecordingDeviceZazadived() ? 1 : 0;
    QCoreApplication::processEvents();
  }
  (void)answeredConnected;
  library.join();
  EXPECT_TRUE(QTest::qWaitFor([&] { return watching->recordingDeviceUpdates.load() == firings; }));
  EXPECT_EQ(watching->reads.load(), firings);
  EXPECT_FALSE(watching->readOffGuiThread);

  // Once the controller is gone, a call that is already on its way does nothing.
  CallbackTokenTestAccess::fire(*token);
  releaseAppControlBase();
  QCoreApplication::processEvents();
  brel::DeviceTestAccess::disconnect();
}
