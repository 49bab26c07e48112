// Device records, the LAN search session over the stand-in and the icon
// provider's store.
#include "LanTestSupport.h"

#include "core/app/IconImageProvider.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <cstring>
#include <thread>

using namespace lan_testing;

namespace {

// Builds one record with every text field filled. It is the baseline that each equality case below
// changes in a single field.
upnp::Device record() {
  return {QStringLiteral("Maker"),
          QStringLiteral("Name"),
          QStringLiteral("Model"),
          QStringLiteral("uuid:1"),
          QStringLiteral("10.0.0.1"),
          80,
          5000,
          0,
          6};
}

// Each case copies the baseline, changes exactly one field and checks whether == still holds. Only
// restPort and serviceFlags may differ while the records still compare equal. Text compares
// case-sensitively: "Maker" against "maker" must be unequal, and a trailing space added to model
// also breaks equality.
TEST(LanRecords, EqualityIgnoresRestPortAndServiceFlagsOnly) {
  // Two default-constructed records must compare equal, so == reads no field that could differ
  // between fresh instances.
  EXPECT_EQ(upnp::Device(), upnp::Device());
  const upnp::Device base = record();
  struct Case {
    const char *label;
    std::function<void(upnp::Device &)> change;
    bool equal;
  } cases[] = {
      {"restPort", [](upnp::Device &d) { d.restPort = 81; }, true},
      {"serviceFlags", [](upnp::Device &d) { d.serviceFlags = 1; }, true},
      {"connectionKind", [](upnp::Device &d) { d.connectionKind = 1; }, false},
      {"port", [](upnp::Device &d) { d.port = 5001; }, false},
      {"manufacturer", [](upnp::Device &d) { d.manufacturer = QStringLiteral("maker"); }, false},
      {"name", [](upnp::Device &d) { d.name.clear(); }, false},
      {"model", [](upnp::Device &d) { d.model += QLatin1Char(' '); }, false},
      {"uniqueId", [](upnp::Device &d) { d.uniqueId = QStringLiteral("uuid:2"); }, false},
      {"ipAddress", [](upnp::Device &d) { d.ipAddress = QStringLiteral("10.0.0.2"); }, false},
  };
  for (const Case &c : cases) {
    // All cases share the one EXPECT_EQ below, so the trace labels any failure with the field that
    // was changed.
    SCOPED_TRACE(c.label);
    // A fresh copy for each case keeps one change from leaking into base or into later cases.
    upnp::Device changed = base;
    c.change(changed);
    EXPECT_EQ(changed == base, c.equal);
  }
}

// hasServiceFlag is true when the mask and serviceFlags share at least one bit, not only when
// every bit of the mask is set. With flags 4, mask 6 matches through its 4 bit, mask 4 matches
// outright, and mask 2 shares nothing. A default record matches no mask, not even 63.
TEST(LanRecords, ServiceFlagsMatchAnyCommonBit) {
  upnp::Device filtering;
  filtering.serviceFlags = 4;
  EXPECT_TRUE(filtering.hasServiceFlag(6));
  EXPECT_TRUE(filtering.hasServiceFlag(4));
  EXPECT_FALSE(filtering.hasServiceFlag(2));
  EXPECT_FALSE(upnp::Device().hasServiceFlag(63));
}

// iconFormat matches the MIME type exactly and case-sensitively. A known type, a type it does not
// know ("image/gif"), the upper-case "image/PNG" and a null pointer are all checked. The last
// three must give an empty string rather than null, because EXPECT_STREQ treats null and "" as
// different.
TEST(LanRecords, IconFormatsFollowTheMimeTypeExactly) {
  const std::pair<const char *, const char *> cases[] = {
      {"image/jpeg", "JPG"}, {"image/png", "PNG"}, {"image/svg+xml", "SVG"},
      {"image/gif", ""},     {"image/PNG", ""},    {nullptr, ""}};
  // A null char pointer cannot be streamed, so a failing null case is labelled "null" instead.
  for (const auto &[mime, format] : cases)
    EXPECT_STREQ(upnp::iconFormat(mime), format) << (mime != nullptr ? mime : "null");
}

// Fixture that records every deviceFound emission and counts how many arrive off the application
// thread.
class LanSession : public LanTest {
protected:
  // Replies as a GUI-thread receiver gets them.
  struct Reply {
    upnp::Device device;
    QList<upnp::IconData> icons;
    bool onOtherThread = false;
  };
  // Two slots are attached. The first uses the default connection type with the handler as
  // context, so an emission from another thread is queued and runs on the handler's thread, which
  // here is the application thread. The second is a direct connection, so it runs on the emitting
  // thread and can see which thread that is.
  void listen(UPnPHandler &handler) {
    QObject::connect(&handler, &UPnPHandler::deviceFound, &handler,
                     [this](const upnp::Device &d, const QList<upnp::IconData> &icons) {
                       replies.push_back({d, icons, false});
                     });
    QObject::connect(
        &handler, &UPnPHandler::deviceFound, &handler,
        [this](const upnp::Device &, const QList<upnp::IconData> &) {
          if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++otherThread;
        },
        Qt::DirectConnection);
  }
  // Appended only by the queued slot on the application thread, so it needs no lock.
  std::vector<Reply> replies;
  // Incremented on the emitting thread and read by the test thread, hence atomic.
  std::atomic<int> otherThread{0};
};

// Three replies are expected: the two devices added here plus the processor already on the test
// LAN, which is identified below by its uuid.
TEST_F(LanSession, ReportsTheProcessorWithItsIconsFromTheLibrarysThread) {
  const uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a'};
  const upnp_icon icons[] = {{"image/gif", 16, 8, gif, sizeof gif}};
  upnp_device withGif = lanDevice("uuid:gif", "127.0.0.2");
  withGif.icons = icons;
  withGif.icon_count = 1;
  // A null friendly_name must arrive as an empty name in the record, as checked below.
  withGif.friendly_name = nullptr;
  addLanDevice(withGif, 0);
  addLanDevice(lanDevice("uuid:plain", "127.0.0.3"), 0);

  UPnPHandler handler;
  listen(handler);
  // An empty QString requests a general search with no address.
  handler.doSearch(QString());
  // Waits for the queued slots to have run for all three devices.
  ASSERT_TRUE(waitUntil([&] { return replies.size() >= 3; }));
  // Every emission came from a thread other than the application's. GUI receivers therefore rely
  // on queued delivery to get the replies on their own thread.
  EXPECT_EQ(otherThread, 3);

  // Replies may arrive in any order, so they are keyed by uniqueId before checking.
  std::map<QString, Reply> byId;
  for (const Reply &r : replies)
    byId[r.device.uniqueId] = r;
  // at() throws if the processor never replied, which fails the test instead of reading a
  // default-constructed Reply.
  const Reply &processor = byId.at(QStringLiteral("uuid:3c7e9a52-6f1d-4b8e-a2c4-5d9f0e8b7a16"));
  EXPECT_EQ(processor.device.name, QStringLiteral("Simulated processor"));
  EXPECT_EQ(processor.device.manufacturer, QStringLiteral("Simulated Audio"));
  EXPECT_EQ(processor.device.ipAddress, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(processor.device.port, 5000);
  EXPECT_EQ(processor.device.restPort, 5080);
  EXPECT_EQ(processor.device.serviceFlags, 38);
  ASSERT_EQ(processor.icons.size(), 1);
  // The "image/png" MIME type was turned into the "PNG" format through iconFormat.
  EXPECT_STREQ(processor.icons[0].format, "PNG");
  EXPECT_EQ(processor.icons[0].width, 32);
  EXPECT_TRUE(processor.icons[0].data.startsWith("\x89PNG"));

  const Reply &gifDevice = byId.at(QStringLiteral("uuid:gif"));
  EXPECT_TRUE(gifDevice.device.name.isEmpty());
  ASSERT_EQ(gifDevice.icons.size(), 1);
  // The GIF icon is still delivered with its size and bytes. Its format is empty because
  // iconFormat has no entry for "image/gif".
  EXPECT_STREQ(gifDevice.icons[0].format, "");
  EXPECT_EQ(gifDevice.icons[0].height, 8);
  EXPECT_EQ(gifDevice.icons[0].data, QByteArray("GIF89a"));
  // A device that advertises no icons still replies, with an empty icon list.
  EXPECT_TRUE(byId.at(QStringLiteral("uuid:plain")).icons.isEmpty());
}

// Three searches run on one handler. The first and third pass no address and the second passes a
// literal one. The forced failure makes the third doSearch throw a DeviceError::Error value
// instead of returning a code.
TEST_F(LanSession, SearchesPassTheirAddressAndFailuresThrowTheirCodes) {
  {
    UPnPHandler handler;
    handler.doSearch(QString());
    handler.doSearch(QStringLiteral("127.0.0.1"));
    // Makes the library's search call fail, so the third doSearch below throws.
    upnp_test_force_result("upnp_do_search_root_device_with_address", 2, 1);
    try {
      handler.doSearch(QString());
      ADD_FAILURE() << "no exception";
    } catch (DeviceError::Error error) {
      EXPECT_EQ(error, DeviceError::UpnpSearchFailed);
    }
    // A failed search leaves the session open. It is released only when the handler is destroyed
    // at the closing brace.
    EXPECT_EQ(upnp_test_open_sessions(), 1); // open until the handler goes
  }
  // The call log records the address each search passed. An empty QString reaches the library as a
  // null pointer, logged as "(null)".
  std::vector<std::string> addresses;
  for (const LanCall &call : lanCalls())
    if (call.function == "upnp_do_search_root_device_with_address")
      addresses.push_back(call.address);
  EXPECT_EQ(addresses, (std::vector<std::string>{"(null)", "127.0.0.1", "(null)"}));
  // The session closes asynchronously after destruction, hence a wait rather than an immediate
  // check.
  EXPECT_TRUE(waitUntil([] { return upnp_test_open_sessions() == 0; }));

  // With session creation forced to fail, the constructor itself throws, so `refused` is never
  // fully constructed.
  upnp_test_force_result("upnp_create_session", 2, 1);
  try {
    UPnPHandler refused;
    ADD_FAILURE() << "no exception";
  } catch (DeviceError::Error error) {
    EXPECT_EQ(error, DeviceError::CreateUpnpSession);
  }
  EXPECT_EQ(upnp_test_open_sessions(), 0);
  EXPECT_EQ(lanCallCount("upnp_destroy_session"), 1);
  // Failures are logged with the call's name and the result's name.
  const auto failures = logged(tamsel::log::ERROR, "upnp_create_session");
  // Exactly one error line names upnp_create_session, and it carries " -> " followed by the name
  // of the returned result.
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_NE(failures[0].find(" -> UPNP_FAILED:"), std::string::npos) << failures[0];
}

// The device keeps replying during the search. heard must stay below 2001, which matches the 2000
// passed when adding it.
TEST_F(LanSession, NoReplyReachesADestroyedHandler) {
  addLanDevice(lanDevice("uuid:chatty", "127.0.0.2"), 0, 2000);
  std::atomic<bool> destroyed{false};
  std::atomic<int> late{0};
  std::atomic<int> heard{0};
  // A raw pointer, so the test chooses the exact moment of deletion while replies are still
  // flowing.
  auto *handler = new UPnPHandler;
  // A direct connection runs the lambda on the emitting thread, so it can observe an emission that
  // races with the deletion. The short sleep slows each emission and widens that window. The
  // counters are atomics because they are written there and read here.
  QObject::connect(
      handler, &UPnPHandler::deviceFound, handler,
      [&](const upnp::Device &, const QList<upnp::IconData> &) {
        ++heard;
        if (destroyed)
          ++late;
        QThread::usleep(50);
      },
      Qt::DirectConnection);
  handler->doSearch(QString());
  // Deleting only after more than 20 replies makes sure the search is in mid-stream.
  ASSERT_TRUE(waitUntil([&] { return heard > 20; }));
  delete handler;
  // Set once delete has returned. Any slot run that still sees the flag counts as late, and zero
  // late means no emission follows the return of delete.
  destroyed = true;
  // The session closes on a pool thread after the handler has gone.
  EXPECT_TRUE(waitUntil([] { return upnp_test_open_sessions() == 0; }));
  EXPECT_EQ(late, 0);
  EXPECT_LT(heard, 2001);
}

// delete returns without waiting for the session to close. The open count drops to zero
// afterwards, with exactly one destroy call.
TEST_F(LanSession, DestructionClosesTheSessionWithoutWaiting) {
  auto *handler = new UPnPHandler;
  handler->doSearch(QString());
  EXPECT_EQ(upnp_test_open_sessions(), 1);
  delete handler;
  EXPECT_TRUE(waitUntil([] { return upnp_test_open_sessions() == 0; }));
  EXPECT_EQ(lanCallCount("upnp_destroy_session"), 1);
}

// Builds an icon whose bytes are just the format text. The format pointer refers to the caller's
// string literal, so that literal must outlive the IconData.
upnp::IconData icon(const char *format, int width, int height) {
  return {width, height, QByteArray(format), format};
}

// Renders each icon as "FORMAT WxH" so kept lists compare as plain strings. An empty format gives
// a leading space, as in " 8x8".
std::vector<std::string> describe(const QList<upnp::IconData> &icons) {
  std::vector<std::string> result;
  for (const upnp::IconData &i : icons)
    result.push_back(std::string(i.format) + " " + std::to_string(i.width) + "x" +
                     std::to_string(i.height));
  return result;
}

// setDeviceIcons returns how many icons it kept, and deviceIcons gives them back in kept order. In
// the first case the 64x64 JPG is dropped beside an SVG and PNGs. In the third, the 32x32 JPG
// gives way to the PNG of that size while the 16x16 JPG stays. An icon with no usable format is
// kept as given. The last case's brand keeps no icons at all.
TEST(IconStore, KeepsTheUsableIconsOfEachDevice) {
  // The provider is a process-wide instance that needs an application object first.
  tamsel::test::ensureApplication();
  IconImageProvider *provider = IconImageProvider::instance();
  struct Case {
    const char *label;
    QList<upnp::IconData> icons;
    QString brand;
    std::vector<std::string> kept;
  } cases[] = {
      {"svg with pngs",
       {icon("PNG", 48, 48), icon("JPG", 64, 64), icon("SVG", 100, 100), icon("PNG", 120, 120)},
       QStringLiteral("Maker"),
       {"PNG 48x48", "SVG 100x100", "PNG 120x120"}},
      {"jpgs only", {icon("JPG", 32, 32), icon("JPG", 64, 64)}, {}, {"JPG 32x32", "JPG 64x64"}},
      {"png beats a jpg of its size",
       {icon("JPG", 32, 32), icon("PNG", 32, 32), icon("JPG", 16, 16)},
       {},
       {"PNG 32x32", "JPG 16x16"}},
      {"nothing usable stays as advertised", {icon("", 8, 8)}, {}, {" 8x8"}},
      {"none", {}, {}, {}},
      {"built-in logo", {icon("PNG", 48, 48)}, QStringLiteral("LECTAR"), {}},
  };
  // Each case stores under a fresh id, uuid:1 upward, so cases do not overwrite each other. uuid:1
  // holds the first case and is reused below.
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    const QString id = QStringLiteral("uuid:%1").arg(++n);
    EXPECT_EQ(provider->setDeviceIcons(id, c.icons, c.brand), int(c.kept.size()));
    EXPECT_EQ(describe(provider->deviceIcons(id)), c.kept);
    // The brand is stored per id even when no icons were kept.
    EXPECT_EQ(provider->brand(id), c.brand);
  }

  // Selecting a device: its brand is also known under its name, and its
  // icons become the current ones.
  provider->aliasDevice(QStringLiteral("uuid:1"), QStringLiteral("Living room"));
  // After aliasing, the brand is found under the alias, and the first case's kept icons become the
  // current ones.
  EXPECT_EQ(provider->brand(QStringLiteral("Living room")), QStringLiteral("Maker"));
  EXPECT_EQ(describe(provider->currentIcons()), cases[0].kept);
  // Aliasing an id that has no stored entry empties the current icons and gives the alias no
  // brand.
  provider->aliasDevice(QStringLiteral("uuid:unknown"), QStringLiteral("Typed"));
  EXPECT_TRUE(provider->currentIcons().isEmpty());
  EXPECT_TRUE(provider->brand(QStringLiteral("Typed")).isEmpty());
}

} // namespace
