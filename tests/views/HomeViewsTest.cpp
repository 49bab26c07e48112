// The home view's page controllers over their real pages: the room
// activation results of the Home page, the rooms and soundscapes offered for
// deletion, and the create-room dialogue on the stand-in LAN.
#include "AccountAccess.h"
#include "Artefacts.h"
#include "LanTestSupport.h"
#include "ViewPageFixture.h"
#include "fakes/FakeWrappers.h"

#include "core/account/AccountData.h"
#include "core/account/AccountDataNames.h"
#include "core/account/AccountRecords.h"
#include "core/app/AppTypes.h"
#include "views/homeview/AddNewRoomDesktop.h"
#include "views/homeview/EnvironmentDesktop.h"
#include "views/homeview/HomeviewDesktop.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace page_views;
using namespace lan_testing;
using namespace accountDataEnums;

// Dereferences the singleton directly; the tests rely on the fixture having created it.
AccountData &account() {
  return *AccountData::instance();
}

// Same for the device search handler, which is created with the LAN case.
DeviceZazadivionHandlerSingleton &handler() {
  return *DeviceZazadivionHandlerSingleton::instance();
}

// A room as the create-room dialogue stores it.
QString newRoom(const QString &name, const QString &deviceName, const QString &address,
                const QString &upnpId = QString()) {
  // EXPECT_NE records a failure but lets the test go on; the caller then gets an empty uuid.
  RoomData *room = account().createRoom(name);
  EXPECT_NE(room, nullptr);
  if (room == nullptr)
    return QString();
  // Stores the device by name, address with port, and UPnP id (empty by default), as the
  // create-room dialogue does. The returned uuid identifies the room to the other calls.
  room->setValue(RoomDataKey::deviceName, deviceName);
  room->setValue(RoomDataKey::deviceIp, address);
  room->setValue(RoomDataKey::deviceUPnPUuid, upnpId);
  return room->stringValue(RoomDataKey::uuid);
}

// A soundscape of a new room that is open.
QString soundscapeOfAnOpenRoom(const QString &name) {
  // Each call creates another room named Lounge and opens it, so the soundscape belongs to the
  // active room.
  const QString room = newRoom(QStringLiteral("Lounge"), QStringLiteral("Processor"),
                               QStringLiteral("10.0.0.5:5000"));
  AccountDataTestAccess::openRoom(room);
  SoundscapeData *soundscape = account().createSoundscape(name, std::nullopt, false);
  EXPECT_NE(soundscape, nullptr);
  // Empty when the soundscape could not be made, which the callers assert against.
  return soundscape != nullptr ? soundscape->stringValue(SoundscapeDataKey::uuid) : QString();
}

// Fixed manufacturer and model, so the New_found_device notification's parameters can be compared.
upnp::Device lanDeviceRecord(const QString &name, const QString &uniqueId, const QString &ip,
                             int port) {
  upnp::Device device;
  device.manufacturer = QStringLiteral("Maker");
  device.model = QStringLiteral("Model");
  device.name = name;
  device.uniqueId = uniqueId;
  device.ipAddress = ip;
  device.port = port;
  return device;
}

// A page's options menu opened for uuid (beside the page's first options
// button); the options as "id: text" with their availability, in order.
struct OptionsMenu {
  // Null when the button or the menu was not found; choose then fails its assertion.
  QQuickItem *menu = nullptr;
  // Entries are "id: text" with the availability flag, in the order of the ids asked for.
  std::vector<std::pair<QString, bool>> options;
};

// Opens the menu by calling the page's open function with the first options button and the uuid,
// then looks up each id through the menu's findOption. An id without an entry records a failure
// and is left out, so the list comparison fails.
OptionsMenu openOptions(QQuickItem *page, const char *open, const QString &menuName,
                        const QString &uuid, const QStringList &ids) {
  OptionsMenu result;
  QQuickItem *button = tamsel::test::findVisualChild(page, QStringLiteral("optionsButton"));
  EXPECT_NE(button, nullptr);
  if (button == nullptr)
    return result;
  QMetaObject::invokeMethod(page, open, Q_ARG(QVariant, QVariant::fromValue<QObject *>(button)),
                            Q_ARG(QVariant, uuid));
  result.menu = tamsel::test::findVisualChild(page, menuName);
  EXPECT_NE(result.menu, nullptr);
  if (result.menu == nullptr)
    return result;
  EXPECT_TRUE(result.menu->isVisible());
  for (const QString &id : ids) {
    QVariant entry;
    QMetaObject::invokeMethod(result.menu, "findOption", Q_RETURN_ARG(QVariant, entry),
                              Q_ARG(QVariant, id));
    auto *item = entry.value<QObject *>();
    EXPECT_NE(item, nullptr) << qPrintable(id);
    if (item != nullptr)
      result.options.emplace_back(id + QStringLiteral(": ") + item->property("text").toString(),
                                  item->property("available").toBool());
  }
  return result;
}

// Chooses the option as a click on the menu entry would.
void choose(const OptionsMenu &options, const QString &id) {
  ASSERT_NE(options.menu, nullptr);
  QMetaObject::invokeMethod(options.menu, "itemClicked", Q_ARG(QVariant, id));
}

// qInstallMessageHandler returns the handler it replaces. Installing nullptr briefly and putting
// the old one straight back reads the current handler without changing it.
QtMessageHandler currentMessageHandler() {
  const QtMessageHandler current = qInstallMessageHandler(nullptr);
  qInstallMessageHandler(current);
  return current;
}

// A case may open a second page while its own is open (the export case opens
// the info bar). Once both are gone the console must reach the handler that
// was there before: a handler chained to itself loops on the next message,
// which the home-view themes write as they are applied.
TEST(NestedPageHarnesses, LeaveTheConsoleAsTheyFoundItAndHomeviewThemesStillApply) {
  // Two destruction orders are checked: inner before outer at the end of scope, and the outer
  // harness reset first while the inner one still lives.
  tamsel::test::ensureApplication();
  const QtMessageHandler before = currentMessageHandler();
  {
    PageHarness outer;
    PageHarness inner;
  }
  {
    auto first = std::make_unique<PageHarness>();
    PageHarness second;
    first.reset();
  }
  ASSERT_EQ(currentMessageHandler(), before);

  // Each theme paints the window in its background: Dark76 and Light92 of the
  // tone scale around the midpoint #5E7573.
  PageHarness harness;
  // Each channel of the window colour must lie within 1 of the expected value.
  for (const auto &[theme, red, green, blue] :
       {std::tuple{QStringLiteral("HomeviewDarkTheme"), 23, 28, 28},
        std::tuple{QStringLiteral("HomeviewLightTheme"), 242, 244, 244}}) {
    ASSERT_NO_FATAL_FAILURE(applyTheme(harness, theme));
    const QColor bg = harness.window()->color();
    EXPECT_NEAR(bg.red(), red, 1) << qPrintable(theme);
    EXPECT_NEAR(bg.green(), green, 1) << qPrintable(theme);
    EXPECT_NEAR(bg.blue(), blue, 1) << qPrintable(theme);
  }
}

// Each test gets a running LAN case, fixed search and report timings on the handler, and a new
// account, before the page loads.
template <typename View> class HomeViewTest : public ViewPageTest<View> {
protected:
  void SetUp() override {
    ViewPageTest<View>::SetUp();
    ASSERT_NO_FATAL_FAILURE(startLanCase());
    DeviceSearchTestAccess::setSearchTimes(handler(), 800, 300);
    DeviceSearchTestAccess::setDefaultReportDelay(handler(), 100);
    accountUuid = tamsel::test::newUuid();
    AccountDataTestAccess::switchAccount(accountUuid);
    ASSERT_NO_FATAL_FAILURE(this->loadPage());
  }
  // The account is detached from the handler and the search stopped before the room is closed and
  // the LAN case ended.
  void TearDown() override {
    handler().forgetListener(&account());
    handler().stopSearch();
    AccountDataTestAccess::openRoom(QString());
    endLanCase();
    ViewPageTest<View>::TearDown();
  }
  // rfind at position 0 is a prefix test: it counts upnp_do_search calls with a null address, i.e.
  // searches not aimed at one device.
  static int generalSearches() {
    int n = 0;
    for (const LanCall &call : lanCalls())
      n += call.function.rfind("upnp_do_search", 0) == 0 && call.address == "(null)" ? 1 : 0;
    return n;
  }
  // Pictures of the page in both home-view themes: <name>.png (dark) and <name>-light.png.
  void grabInBothThemes(const QString &name) {
    // The dark picture takes the plain name and the light one adds "-light". The 50 ms wait lets
    // the new theme paint before the grab.
    for (const auto &[theme, suffix] :
         {std::pair{QStringLiteral("HomeviewDarkTheme"), QString()},
          std::pair{QStringLiteral("HomeviewLightTheme"), QStringLiteral("-light")}}) {
      ASSERT_NO_FATAL_FAILURE(applyTheme(*this->harness, theme));
      QTest::qWait(50);
      EXPECT_FALSE(tamsel::test::grabToArtefact(this->harness->window(), name + suffix).isEmpty());
    }
  }
  // Kept as a field so tests can refer to the account they switched to.
  QString accountUuid;
};

// ---- Home page ------------------------------------------------------------------------

using HomeviewTest = HomeViewTest<HomeviewDesktop>;

// Besides the names the controller uses on the page, HomeviewDesktop's own meta-object must add
// only the deletion-request signal.
TEST_F(HomeviewTest, ThePageHasWhatTheControllerReachesByName) {
  const std::vector<PageName> names = {
      {PageName::Kind::Property, QStringLiteral("error")},
      {PageName::Kind::Function, QStringLiteral("showErrorMsg"), 1},
      {PageName::Kind::Function, QStringLiteral("showCreateRoomDialogue"), 1},
      {PageName::Kind::Function, QStringLiteral("showCreateSoundscapeDialogue"), 0},
      {PageName::Kind::Signal, QStringLiteral("soundscapeDeletionRequested(QString)")},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());
  EXPECT_EQ(ownMethodSignatures(HomeviewDesktop::staticMetaObject),
            QList<QByteArray>{"soundscapeDeletionRequested(QString)"});
}

// The room's device never answers, so activation reports ongoing and then failed. Until that
// second result, no general search has run.
TEST_F(HomeviewTest, EachRoomResultSetsTheOverlayThePageAndTheNotifications) {
  // A room whose device does not answer.
  const QString lounge = newRoom(QStringLiteral("Lounge"), QStringLiteral("Processor"),
                                 QStringLiteral("10.0.0.5:5000"));
  QSignalSpy results(&account(), &AccountData::activateRoomResult);
  account().activateRoom(lounge);
  EXPECT_EQ(lastOverlay(), int(OverlayType::ZazadivingToRoom));
  EXPECT_EQ(generalSearches(), 0);
  // results.at(1) is the second result; the first is the ongoing one.
  ASSERT_TRUE(waitUntil([&] { return results.size() >= 2; }));
  EXPECT_EQ(results.at(1).at(0).toInt(), int(ActivateRoomStatus::failed));
  EXPECT_EQ(lastOverlay(), int(OverlayType::None));
  EXPECT_TRUE(page->property("error").toBool());
  // The first result other than ongoing starts the one general search of the run.
  EXPECT_EQ(generalSearches(), 1);
  const auto failed = message("showNotification", MessageId::Room_connection_failed);
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->arguments.value(1).toMap().value(QStringLiteral("name")).toString(),
            QStringLiteral("Lounge"));
  EXPECT_EQ(failed->arguments.value(2).toInt(), int(NotificationPolicy::UpdateElseAdd));

  // "Try again" activates the room again and takes the notification away.
  ASSERT_TRUE(failed->link);
  results.clear();
  failed->link();
  EXPECT_EQ(messageCount("removeNotification", MessageId::Room_connection_failed), 1);
  ASSERT_GE(results.size(), 1);
  EXPECT_EQ(results.at(0).at(0).toInt(), int(ActivateRoomStatus::ongoing));
  EXPECT_EQ(account().connectingRoomUuid(), lounge);
  ASSERT_TRUE(waitUntil([&] { return results.size() >= 2; }));
  EXPECT_EQ(generalSearches(), 1);

  // Success clears the error; a room without soundscapes says so.
  controller->log.clear();
  // Success is emitted directly, after opening the room, as happens once a room connects.
  AccountDataTestAccess::openRoom(lounge); // as a connected room becomes the active one
  emit account().activateRoomResult(ActivateRoomStatus::success);
  EXPECT_EQ(lastOverlay(), int(OverlayType::None));
  EXPECT_FALSE(page->property("error").toBool());
  EXPECT_EQ(messageCount("showNotification", MessageId::Zazadived_to_room_with_no_soundscapes), 1);
  EXPECT_EQ(generalSearches(), 1);

  // No room selected: nothing at all.
  controller->log.clear();
  // noSelectedRoom leaves both overlay and notifications untouched.
  emit account().activateRoomResult(ActivateRoomStatus::noSelectedRoom);
  EXPECT_TRUE(controller->log.calls(QStringLiteral("setOverlayType")).empty());
  EXPECT_TRUE(controller->log.calls(QStringLiteral("showNotification")).empty());
}

// The first time the page becomes current, it emits no activation result. Only after a result has
// arrived does becoming current again reactivate the open room.
TEST_F(HomeviewTest, ActivationReconnectsTheActiveRoomOnlyAfterTheFirstResult) {
  const QString lounge = newRoom(QStringLiteral("Lounge"), QStringLiteral("Processor"),
                                 QStringLiteral("10.0.0.5:5000"));
  AccountDataTestAccess::openRoom(lounge);
  QSignalSpy results(&account(), &AccountData::activateRoomResult);
  view->setCurrentPage(true);
  EXPECT_EQ(results.size(), 0); // the start-up activation is the controller's
  view->setCurrentPage(false);

  emit account().activateRoomResult(ActivateRoomStatus::success);
  // Stops the search the earlier activation started, so the next activation begins afresh.
  handler().stopSearch();
  results.clear();
  view->setCurrentPage(true);
  ASSERT_GE(results.size(), 1);
  EXPECT_EQ(results.at(0).at(0).toInt(), int(ActivateRoomStatus::ongoing));
  EXPECT_EQ(account().connectingRoomUuid(), lounge);
}

// A device whose UPnP id a room already stores is not offered; one with a new id is.
TEST_F(HomeviewTest, ANewDeviceIsOfferedOnlyWhenNoRoomUsesIt) {
  newRoom(QStringLiteral("Lounge"), QStringLiteral("Used"), QStringLiteral("10.0.0.5:5000"),
          QStringLiteral("uuid:used"));
  view->foundADevice(lanDeviceRecord(QStringLiteral("Used"), QStringLiteral("uuid:used"),
                                     QStringLiteral("10.0.0.5"), 5000),
                     true);
  EXPECT_EQ(messageCount("showNotification", MessageId::New_found_device), 0);

  view->foundADevice(lanDeviceRecord(QStringLiteral("Den amp"), QStringLiteral("uuid:new"),
                                     QStringLiteral("10.0.0.6"), 5000),
                     true);
  const auto offered = message("showNotification", MessageId::New_found_device);
  ASSERT_TRUE(offered.has_value());
  const QVariantMap parameters = offered->arguments.value(1).toMap();
  EXPECT_EQ(parameters.value(QStringLiteral("name")).toString(), QStringLiteral("Den amp"));
  EXPECT_EQ(parameters.value(QStringLiteral("model")).toString(), QStringLiteral("Model"));
  EXPECT_EQ(parameters.value(QStringLiteral("manufacturer")).toString(), QStringLiteral("Maker"));
  // New devices use the Add policy, unlike the UpdateElseAdd of the connection notices, and carry
  // a link.
  EXPECT_EQ(offered->arguments.value(2).toInt(), int(NotificationPolicy::Add));
  EXPECT_TRUE(offered->link);
}

// An unknown uuid opens no dialogue. For the real soundscape, dismiss keeps it and delete removes
// it.
TEST_F(HomeviewTest, OnlyAValidSoundscapeOfTheActiveRoomIsOfferedForDeletion) {
  const QString uuid = soundscapeOfAnOpenRoom(QStringLiteral("Evening"));
  ASSERT_FALSE(uuid.isEmpty());

  QMetaObject::invokeMethod(page, "soundscapeDeletionRequested",
                            Q_ARG(QString, tamsel::test::newUuid()));
  EXPECT_FALSE(message("showDialogue", MessageId::Delete_soundscape).has_value());

  QMetaObject::invokeMethod(page, "soundscapeDeletionRequested", Q_ARG(QString, uuid));
  const auto dialogue = message("showDialogue", MessageId::Delete_soundscape);
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments.value(1).toMap().value(QStringLiteral("uuid")).toString(), uuid);
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Delete_soundscape, QStringLiteral("dismiss")));
  EXPECT_NE(account().findSoundscape(uuid), nullptr);
  ASSERT_TRUE(
      controller->pressDialogueButton(MessageId::Delete_soundscape, QStringLiteral("delete")));
  EXPECT_EQ(account().findSoundscape(uuid), nullptr);
}

// The active soundscape's card offers its options; deleting from there asks
// first, for that soundscape.
TEST_F(HomeviewTest, TheCardsOptionsMenuOffersRenameCalibrateAndDelete) {
  const QString uuid = soundscapeOfAnOpenRoom(QStringLiteral("Evening"));
  ASSERT_FALSE(uuid.isEmpty());
  // Activating the soundscape puts it on the card whose options button is opened.
  account().activateSoundscape(uuid);

  const OptionsMenu options = openOptions(
      page, "openSoundscapeOptions", QStringLiteral("soundscapeOptions"), uuid,
      {QStringLiteral("rename"), QStringLiteral("calibrate"), QStringLiteral("delete")});
  const std::vector<std::pair<QString, bool>> expected{{"rename: Rename soundscape", true},
                                                       {"calibrate: Calibrate soundscape", true},
                                                       {"delete: Delete soundscape", true}};
  EXPECT_EQ(options.options, expected);
  ASSERT_NO_FATAL_FAILURE(choose(options, QStringLiteral("delete")));
  const auto dialogue = message("showDialogue", MessageId::Delete_soundscape);
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments.value(1).toMap().value(QStringLiteral("uuid")).toString(), uuid);
}

// The welcome picture is taken before any room exists; the room picture is taken after a room,
// speakers, a device name and three soundscapes are set up.
TEST_F(HomeviewTest, PicturesOfTheWelcomeAndOfARoomWithItsSoundscapes) {
  ASSERT_NO_FATAL_FAILURE(grabInBothThemes(QStringLiteral("home-welcome")));
  const QString lounge = newRoom(QStringLiteral("Lounge"), QStringLiteral("Simulated processor"),
                                 QStringLiteral("127.0.0.1:5000"));
  AccountDataTestAccess::openRoom(lounge);
  // A device as the panel shows it once connected.
  brel::DeviceTestAccess::setNumSpeakers(6);
  SessionInfo().setDeviceName(QStringLiteral("Simulated processor"));
  for (const char *name : {"Evening", "Movie night", "Vinyl"})
    ASSERT_NE(account().createSoundscape(QString::fromUtf8(name), std::nullopt, false), nullptr);
  // Activates the second soundscape in the list so that the pictures show a non-first card as
  // active.
  account().activateSoundscape(account().soundscapeList().at(1).toMap().value("uuid").toString());
  // The drawer opened, so that the cards show.
  QQuickItem *drawer = tamsel::test::findVisualChild(page, QStringLiteral("soundscapeDrawer"));
  ASSERT_NE(drawer, nullptr);
  const qreal collapsed = drawer->height();
  drawer->setProperty("expanded", true);
  // Waits until the drawer is fully open, not only growing, so the grab shows every card.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return drawer->property("openAmount").toReal() == 1.0; }, 2000));
  EXPECT_GT(drawer->height(), collapsed);
  ASSERT_NO_FATAL_FAILURE(grabInBothThemes(QStringLiteral("home-room")));
  // Resets the device data and name so that later tests start without a connected device.
  brel::DeviceTestAccess::disconnect();
  SessionInfo().setDeviceName(QString());
}

// ---- Rooms page -----------------------------------------------------------------------

using EnvironmentTest = HomeViewTest<EnvironmentDesktop>;

// A random uuid and a room whose folder was removed both get no deletion dialogue.
TEST_F(EnvironmentTest, OnlyAnIntactRoomIsOfferedForDeletion) {
  const QString lounge = newRoom(QStringLiteral("Lounge"), QStringLiteral("Processor"),
                                 QStringLiteral("10.0.0.5:5000"));
  // A room whose folder went away.
  const QString gone =
      newRoom(QStringLiteral("Gone"), QStringLiteral("Other"), QStringLiteral("10.0.0.6:5000"));
  ASSERT_TRUE(account().findRoom(gone)->folder().removeRecursively());

  for (const QString &uuid : {tamsel::test::newUuid(), gone}) {
    QMetaObject::invokeMethod(page, "roomDeletionRequested", Q_ARG(QString, uuid));
    EXPECT_FALSE(message("showDialogue", MessageId::Delete_room).has_value()) << qPrintable(uuid);
  }

  QMetaObject::invokeMethod(page, "roomDeletionRequested", Q_ARG(QString, lounge));
  const auto dialogue = message("showDialogue", MessageId::Delete_room);
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments.value(1).toMap().value(QStringLiteral("uuid")).toString(), lounge);
  // The folder is captured before deletion so that its removal from disk can be checked once the
  // room record is gone.
  const QDir folder = account().findRoom(lounge)->folder();
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Delete_room, QStringLiteral("delete")));
  EXPECT_EQ(account().findRoom(lounge), nullptr);
  EXPECT_FALSE(folder.exists());
}

// "Edit soundscapes" only for the active room, "Configure room setup" never;
// "Delete room" asks for the room the menu was opened for.
TEST_F(EnvironmentTest, TheRoomOptionsFollowTheActiveRoom) {
  const QString lounge = newRoom(QStringLiteral("Lounge"), QStringLiteral("Processor"),
                                 QStringLiteral("10.0.0.5:5000"));
  const QString studio = newRoom(QStringLiteral("Studio"), QStringLiteral("Amplifier"),
                                 QStringLiteral("10.0.0.7:5000"));
  AccountDataTestAccess::openRoom(lounge);
  const QStringList ids{QStringLiteral("rename"), QStringLiteral("editSoundscapes"),
                        QStringLiteral("configure"), QStringLiteral("delete")};
  // Editing soundscapes is available only for the open room, and configuring is never available.
  for (const auto &[uuid, active] : {std::pair{lounge, true}, std::pair{studio, false}}) {
    const OptionsMenu options =
        openOptions(page, "openRoomOptions", QStringLiteral("roomOptions"), uuid, ids);
    const std::vector<std::pair<QString, bool>> expected{
        {"rename: Rename room", true},
        {"editSoundscapes: Edit soundscapes", active},
        {"configure: Configure room setup", false},
        {"delete: Delete room", true}};
    EXPECT_EQ(options.options, expected) << qPrintable(uuid);
  }
  // The menu is opened for the room that is not open, and delete must name that room.
  const OptionsMenu options =
      openOptions(page, "openRoomOptions", QStringLiteral("roomOptions"), studio, ids);
  ASSERT_NO_FATAL_FAILURE(choose(options, QStringLiteral("delete")));
  const auto dialogue = message("showDialogue", MessageId::Delete_room);
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments.value(1).toMap().value(QStringLiteral("uuid")).toString(), studio);
}

TEST_F(EnvironmentTest, PictureOfThreeRooms) {
  const QString lounge = newRoom(QStringLiteral("Lounge"), QStringLiteral("Simulated processor"),
                                 QStringLiteral("127.0.0.1:5000"));
  newRoom(QStringLiteral("Studio"), QStringLiteral("Studio amplifier"),
          QStringLiteral("10.0.0.7:5000"));
  newRoom(QStringLiteral("Kitchen"), QStringLiteral("Kitchen receiver"),
          QStringLiteral("10.0.0.8:5000"));
  AccountDataTestAccess::openRoom(lounge);
  // findChild searches QObject children, unlike findVisualChild elsewhere.
  auto *grid = page->findChild<QQuickItem *>(QStringLiteral("roomGrid"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->property("count").toInt(), 3);
  ASSERT_NO_FATAL_FAILURE(grabInBothThemes(QStringLiteral("rooms")));
}

// ---- Create-room dialogue -------------------------------------------------------------

class AddNewRoomTest : public HomeViewTest<AddNewRoomDesktop> {
protected:
  // The offered devices as their entries read: name, then the address.
  QStringList deviceTexts() const {
    // Walks the whole visual tree. An entry is an item whose objectName starts with "device" and
    // that has a checked property; its contentItem's text is collected. std::function allows the
    // lambda to call itself.
    QStringList texts;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
      if (item->objectName().startsWith(QLatin1String("device")) &&
          item->property("checked").isValid()) {
        if (auto *label = item->property("contentItem").value<QQuickItem *>())
          texts.append(label->property("text").toString());
      }
      for (QQuickItem *child : item->childItems())
        visit(child);
    };
    visit(page);
    return texts;
  }
};

TEST_F(AddNewRoomTest, OnlyDevicesNoRoomUsesAreOffered) {
  newRoom(QStringLiteral("Lounge"), QStringLiteral("Used"), QStringLiteral("10.0.0.5:5000"),
          QStringLiteral("uuid:used"));
  // The first device's UPnP id matches the room's, so only the second and the simulated processor
  // may be offered.
  const upnp_device used = lanDevice("uuid:used", "10.0.0.5");
  const upnp_device fresh = lanDevice("uuid:fresh", "10.0.0.6", 5001);
  ASSERT_NO_FATAL_FAILURE(addLanDevice(used, 20));
  ASSERT_NO_FATAL_FAILURE(addLanDevice(fresh, 40));

  QMetaObject::invokeMethod(page, "start");
  QObject *devices = page->property("devices").value<QObject *>();
  ASSERT_NE(devices, nullptr);
  // Waits for the first entry, then for the search to end, then a little longer, so that entries
  // arriving late are counted too.
  ASSERT_TRUE(waitUntil([&] { return devices->property("count").toInt() >= 1; }));
  // The stand-in LAN also holds the simulated processor, which no room uses either.
  ASSERT_TRUE(waitUntil([&] { return !DeviceSearchTestAccess::searching(handler()); }));
  QTest::qWait(100);
  QStringList offered = deviceTexts();
  // Sorted, because entries arrive in discovery order.
  offered.sort();
  EXPECT_EQ(offered, (QStringList{QStringLiteral("Simulated processor  (127.0.0.1:5000)"),
                                  QStringLiteral("uuid:fresh  (10.0.0.6:5001)")}));
  EXPECT_EQ(devices->property("count").toInt(), 2);
  EXPECT_FALSE(page->property("noDevicesFound").toBool());

  // Opened again with nothing new to offer, it says so.
  upnp_test_remove_devices(nullptr);
  // Leaves only the device a room uses, then closes and starts again so that the dialogue searches
  // anew.
  ASSERT_NO_FATAL_FAILURE(addLanDevice(used, 20));
  QMetaObject::invokeMethod(page, "close");
  QMetaObject::invokeMethod(page, "start");
  ASSERT_TRUE(waitUntil([&] { return page->property("noDevicesFound").toBool(); }));
  EXPECT_EQ(devices->property("count").toInt(), 0);
}

// A typed address is passed both as the device name and as the address, with no UPnP id. The room
// is made and activated at once.
TEST_F(AddNewRoomTest, ATypedAddressGetsARoomThatIsActivatedAtOnceAndOnlyOnce) {
  QSignalSpy results(&account(), &AccountData::activateRoomResult);
  const QString address = QStringLiteral("10.0.0.9");
  QMetaObject::invokeMethod(page, "createRoom", Q_ARG(QString, QStringLiteral("Study")),
                            Q_ARG(QString, QString()), Q_ARG(QString, address),
                            Q_ARG(QString, address));
  ASSERT_EQ(account().roomList().size(), 1);
  const QVariantMap room = account().roomList().at(0).toMap();
  EXPECT_EQ(room.value(QStringLiteral("name")).toString(), QStringLiteral("Study"));
  EXPECT_EQ(room.value(QStringLiteral("deviceName")).toString(), address);
  EXPECT_EQ(room.value(QStringLiteral("deviceIp")).toString(), address);
  EXPECT_EQ(room.value(QStringLiteral("deviceUPnPUuid")).toString(), QString());
  ASSERT_GE(results.size(), 1);
  EXPECT_EQ(results.at(0).at(0).toInt(), int(ActivateRoomStatus::ongoing));
  EXPECT_EQ(account().connectingRoomUuid(), room.value(QStringLiteral("uuid")).toString());
  // Stops the search the activation started before the duplicate attempt.
  handler().stopSearch();

  // The same address again is refused as a notification, and no room is made.
  QMetaObject::invokeMethod(page, "createRoom", Q_ARG(QString, QStringLiteral("Study 2")),
                            Q_ARG(QString, QString()), Q_ARG(QString, address),
                            Q_ARG(QString, address));
  // The refusal arrives as a notification naming the new room, and the room list still holds one
  // room.
  ASSERT_TRUE(waitUntil(
      [&] { return messageCount("showNotification", MessageId::Multiple_rooms_same_device) == 1; },
      3000));
  EXPECT_EQ(message("showNotification", MessageId::Multiple_rooms_same_device)
                ->arguments.value(1)
                .toMap()
                .value(QStringLiteral("name"))
                .toString(),
            QStringLiteral("Study 2"));
  EXPECT_EQ(account().roomList().size(), 1);
}

TEST_F(AddNewRoomTest, EachStepProceedsOnlyWithItsInputAndConfirmingMakesTheRoom) {
  upnp_test_remove_devices(nullptr);
  // Reads canProceed from whichever step is active, so the same lambda serves every step.
  const auto canProceed = [&] {
    return page->property("activeStep").value<QObject *>()->property("canProceed").toBool();
  };
  QMetaObject::invokeMethod(page, "start");
  // The first step needs a device. With the LAN emptied, only a typed address provides one.
  EXPECT_FALSE(canProceed());
  QMetaObject::invokeMethod(page, "addDeviceByAddress",
                            Q_ARG(QVariant, QStringLiteral("10.0.0.9")));
  EXPECT_TRUE(canProceed());
  QMetaObject::invokeMethod(page, "next");
  // An empty or blank name blocks the step; a padded name passes and is stored trimmed.
  for (const auto &[name, proceeds] :
       {std::pair{"", false}, std::pair{"   ", false}, std::pair{"  Study  ", true}}) {
    page->setProperty("roomName", QString::fromUtf8(name));
    EXPECT_EQ(canProceed(), proceeds) << '"' << name << '"';
  }
  // The first next moves to confirmation; the second confirms, which hides the dialogue and makes
  // the room.
  QMetaObject::invokeMethod(page, "next");
  QMetaObject::invokeMethod(page, "next");
  EXPECT_FALSE(page->property("visible").toBool());
  ASSERT_EQ(account().roomList().size(), 1);
  const QVariantMap room = account().roomList().at(0).toMap();
  EXPECT_EQ(room.value(QStringLiteral("name")).toString(), QStringLiteral("Study"));
  EXPECT_EQ(room.value(QStringLiteral("deviceIp")).toString(), QStringLiteral("10.0.0.9"));
  handler().stopSearch();
}

TEST_F(AddNewRoomTest, PicturesOfTheThreeSteps) {
  // The devices are added by hand after the LAN is emptied, so the first picture always shows the
  // same two.
  upnp_test_remove_devices(nullptr);
  QMetaObject::invokeMethod(page, "start");
  for (const auto &[name, id, address] :
       {std::tuple{"Living room receiver", "uuid:a", "10.0.0.5:5000"},
        std::tuple{"Studio amplifier", "uuid:b", "10.0.0.6:5000"}})
    QMetaObject::invokeMethod(page, "addDevice", Q_ARG(QVariant, QString::fromUtf8(name)),
                              Q_ARG(QVariant, QString::fromUtf8(id)),
                              Q_ARG(QVariant, QString::fromUtf8(address)));
  // Selecting the second device lets the first picture show a selection and lets next proceed.
  page->setProperty("selectedIndex", 1);
  ASSERT_NO_FATAL_FAILURE(grabInBothThemes(QStringLiteral("create-room-1")));
  QMetaObject::invokeMethod(page, "next");
  page->setProperty("roomName", QStringLiteral("Studio"));
  ASSERT_NO_FATAL_FAILURE(grabInBothThemes(QStringLiteral("create-room-2")));
  QMetaObject::invokeMethod(page, "next");
  // The third step has index 2.
  EXPECT_EQ(page->property("activeIndex").toInt(), 2);
  ASSERT_NO_FATAL_FAILURE(grabInBothThemes(QStringLiteral("create-room-3")));
  // Closing ends the dialogue's search before the fixture tears down.
  QMetaObject::invokeMethod(page, "close");
}

} // namespace
