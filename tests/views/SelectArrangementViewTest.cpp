// The arrangement page controller with its real page: the menu built from
// the session's available arrangements, the choice applied on leaving the
// page or through the confirm dialogue, over the engine stand-in's
// ready-made measurement.
#include "DesignEngine.h"
#include "LogCapture.h"
#include "SessionAccess.h"
#include "SimulatedProcessorPage.h"
#include "ViewPageFixture.h"
#include "fakes/FakeWrappers.h"
#include "views/SelectArrangementDesktop.h"

#include "core/log/Log.h"
#include "core/session/SessionInfoDesktop.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <brel.h>
#include <brel_test.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QMetaMethod>
#include <QQuickItem>
#include <QTest>

namespace {

using page_views::plain;
using page_views::ViewPageTest;
using tamsel::test::PageName;

// Tests the arrangement page controller against its loaded page. The fixture starts the engine for
// a measuring page, loads the page and applies a theme, then tears down in the opposite order.
// Helpers read page and menu properties, call page functions by name, write the menu out as text,
// imitate a click, and seed the session's measured positions. The tests cover the names the
// controller reaches, the log names, the menu and its preselections, which arrangement the page
// shows, when a choice reaches the session, the confirm dialogue, the confirm button and its
// tooltip, the panels, reading a record, and the pictures. The three negative ids stand for the
// Home, Auditorium and Stage categories; arrangements are non-negative, since they index the
// availability lists below.
constexpr int homeId = -1;
constexpr int auditoriumId = -2;
constexpr int stageId = -3;

// Holds one true per arrangement, indexed by arrangement value. This is the shape that
// setAvailableArrangements receives.
QVariantList allAvailable() {
  QVariantList list;
  for (int i = 0; i < Arrangement::NumValues; ++i)
    list.append(true);
  return list;
}

// Starts with every entry false, then sets each listed arrangement to true. Each listed value must
// lie between 0 and NumValues - 1, because it indexes the list directly.
QVariantList availableOnly(std::initializer_list<int> arrangements) {
  QVariantList list;
  for (int i = 0; i < Arrangement::NumValues; ++i)
    list.append(false);
  for (int a : arrangements)
    list[a] = true;
  return list;
}

class SelectArrangementViewTest : public ViewPageTest<SelectArrangementDesktop> {
protected:
  // The engine has to be running for a measuring page before loadPage, so the page's controller
  // starts against it. ASSERT_NO_FATAL_FAILURE ends SetUp early if starting the engine fails. The
  // theme is applied to the harness after the page exists.
  void SetUp() override {
    ViewPageTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(page_views::startEngineForMeasuringPage());
    loadPage();
    page_views::applyTheme(*harness, QStringLiteral("BrightTheme"));
  }

  // The view and the harness go first, so no page is still alive when the held measurement, the
  // device and the engine are released. The controller pointer is cleared last.
  void TearDown() override {
    view.reset();
    harness.reset();
    page_views::releaseMeasurementAndDevice();
    page_views::endEngine();
    releaseAppControlBase();
    controller = nullptr;
  }

  // Reads the page's menu object again on every call, so helpers always use the menu the page
  // currently holds.
  QObject *menu() const { return page->property("menu").value<QObject *>(); }
  QVariant pageValue(const char *name) const { return plain(page->property(name)); }
  QVariant menuValue(const char *name) const { return plain(menu()->property(name)); }
  // An invalid (default) argument means the page function is called with no parameters. Otherwise
  // the value is passed as a single QVariant, for functions declared with one parameter.
  void callPage(const char *function, const QVariant &argument = {}) const {
    if (argument.isValid())
      QMetaObject::invokeMethod(page, function, Q_ARG(QVariant, argument));
    else
      QMetaObject::invokeMethod(page, function);
  }
  // The option names of the menu, nested menus in brackets after their option.
  QString menuText(QObject *level = nullptr) const {
    if (level == nullptr)
      level = menu();
    QStringList parts;
    // Each option is read as an object with a name and an optional submenu. A null submenu adds no
    // brackets.
    for (const QVariant &entry : plain(level->property("options")).toList()) {
      QObject *option = entry.value<QObject *>();
      QString text = option->property("name").toString();
      if (QObject *nested = option->property("submenu").value<QObject *>())
        text += QStringLiteral("[%1]").arg(menuText(nested));
      parts.append(text);
    }
    return parts.join(QLatin1Char(' '));
  }
  // What a click on that option does: selects it and marks it clicked.
  void choose(int id) {
    QVariant found;
    QMetaObject::invokeMethod(menu(), "select", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, id));
    ASSERT_TRUE(found.toBool()) << id;
    QMetaObject::invokeMethod(menu(), "noteClick", Q_ARG(QVariant, id));
  }
  // Measured positions in the session and a held engine measurement with them.
  void measured(std::vector<bool> positions) {
    tamsel::test::holdMeasurement(R"({"positions": [0, 1, 2]})");
    SessionTestAccess::setPositions(SessionInfo(), positions,
                                    std::vector<bool>(positions.size(), true));
  }
  // The availability is set before the page becomes current. processEvents then lets any queued
  // work from entering the page run before the test checks anything.
  void enter() {
    callPage("setAvailableArrangements", allAvailable());
    view->setCurrentPage(true);
    QCoreApplication::processEvents();
  }
  void leave() {
    view->setCurrentPage(false);
    QCoreApplication::processEvents();
  }
  // Always reads exactly positions 0 to 3. For example, after measured({true, true, true}) with
  // nothing cleared, the result is {true, true, true, false}.
  std::vector<bool> measuredPositions() const {
    std::vector<bool> flags;
    for (int p = 0; p < 4; ++p)
      flags.push_back(SessionInfo().isPositionMeasured(p));
    return flags;
  }
  // Captures the log for the whole test; the dialogue test checks it for its message.
  LogCapture capture;
};

TEST_F(SelectArrangementViewTest,
       ThePageHasEveryNameTheControllerReachesAndTheInterfaceKeepsItsOrder) {
  using K = PageName::Kind;
  // Lists each function with its number of arguments, plus the properties and the signal, all
  // looked up on the loaded page.
  const std::vector<PageName> names = {
      {K::Function, "refresh", 0},          {K::Function, "setAvailableArrangements", 1},
      {K::Function, "resetArrangement", 0}, {K::Property, "arrangement"},
      {K::Property, "confirmChange"},       {K::Property, "allowChange"},
      {K::Property, "readyToProceed"},      {K::Property, "done"},
      {K::Signal, "changesConfirmed()"},
  };
  EXPECT_EQ(tamsel::test::missingPageNames(page, names), QStringList());

  const QMetaObject &meta = SelectArrangementDesktop::staticMetaObject;
  const QList<QByteArray> expected = {"updateAvailableArrangements()", "changesConfirmed()"};
  // Compares the exact list of methods the class itself declares, in order. Inherited methods are
  // left out, so adding, renaming or reordering one fails here.
  ASSERT_EQ(page_views::ownMethodSignatures(meta), expected);
  EXPECT_EQ(view->pageId(), QStringLiteral("SelectArrangement"));
  EXPECT_EQ(view->measurementModeRequirement(), 2);
  EXPECT_EQ(view->version(), 0);
  EXPECT_EQ(pageValue("title").toString(), QStringLiteral("Select Sweet Spot"));
  EXPECT_EQ(pageValue("logTitleName").toString(), QStringLiteral("Select Sweet Spot"));
  EXPECT_EQ(pageValue("helpTitle").toString(), QStringLiteral("Select sweet spot"));
  // The page starts done and with changes allowed. Confirmation is not yet needed, because no
  // positions are measured.
  EXPECT_TRUE(pageValue("done").toBool());
  EXPECT_TRUE(pageValue("allowChange").toBool());
  EXPECT_FALSE(pageValue("confirmChange").toBool());
}

// Each known arrangement maps to its enum name. Out-of-range values such as 42 or -1 both fall
// back to "Chair".
TEST_F(SelectArrangementViewTest, LogNamesOfTheArrangements) {
  const std::vector<std::pair<int, const char *>> cases = {
      {Arrangement::Chair, "Chair"},
      {Arrangement::FocusedSofa, "FocusedSofa"},
      {Arrangement::WideSofa, "WideSofa"},
      {Arrangement::Studio, "Studio"},
      {Arrangement::SmallAuditorium, "SmallAuditorium"},
      {Arrangement::LargeAuditorium, "LargeAuditorium"},
      {Arrangement::SmallStage, "SmallStage"},
      {Arrangement::LargeStage, "LargeStage"},
      {Arrangement::CarSeat, "CarSeat"},
      {Arrangement::Debug, "Debug"},
      {42, "Chair"},
      {-1, "Chair"},
  };
  for (const auto &[arrangement, name] : cases)
    EXPECT_EQ(SelectArrangementDesktop::arrangementName(arrangement), QString::fromLatin1(name))
        << arrangement;
}

TEST_F(SelectArrangementViewTest, TheMenuOffersWhatIsAvailableWithItsPreselections) {
  struct Case {
    QVariantList availability;
    const char *menu;
    int homeSelection; // the Home submenu's preselection, or -100 without one
  };
  // For example, in the second case only Chair and WideSofa remain in Home. The Home submenu then
  // shows "Focused Expanded" and preselects WideSofa.
  const std::vector<Case> cases = {
      {allAvailable(),
       "Home[Focused Wide Expanded] Studio Auditorium[Classroom Theatre] Stage[Small Large]",
       Arrangement::FocusedSofa},
      {availableOnly({Arrangement::Chair, Arrangement::WideSofa, Arrangement::LargeAuditorium,
                      Arrangement::LargeStage}),
       "Home[Focused Expanded] Auditorium[Theatre] Stage[Large]", Arrangement::WideSofa},
      {availableOnly({Arrangement::Chair, Arrangement::SmallStage}), "Home[Focused] Stage[Small]",
       Arrangement::Chair},
      {availableOnly({Arrangement::Studio, Arrangement::CarSeat, Arrangement::Debug}), "Studio",
       -100},
  };
  // The device's data arrived: the session's list, all of them.
  emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  // This is checked before any explicit setAvailableArrangements call. The device signal alone
  // must produce the full menu.
  EXPECT_EQ(menuText(), QString::fromLatin1(cases[0].menu));
  // The session's own arrangement is selected over its category's preselection.
  SessionInfo().setArrangement(Arrangement::Studio, 0);
  for (const Case &c : cases) {
    callPage("setAvailableArrangements", c.availability);
    EXPECT_EQ(menuText(), QString::fromLatin1(c.menu));
    // -100 marks the case with no Home entry, where the first option would be Studio and have no
    // submenu.
    if (c.homeSelection == -100)
      continue;
    // Every case that reaches this point lists Home first, so option 0 is the Home category.
    QObject *home = plain(menuValue("options")).toList().value(0).value<QObject *>();
    QObject *nested = home->property("submenu").value<QObject *>();
    EXPECT_EQ(plain(nested->property("currentSelection")).toInt(), c.homeSelection) << c.menu;
  }
}

TEST_F(SelectArrangementViewTest, TheMenuSelectsTheSessionsArrangementShowingItsCategoryOrItself) {
  struct Case {
    int session;
    int selected;
    int categoryClick; // after the device's data arrived
  };
  // Debug is not offered in the menu, so a Debug session shows Chair. Studio has no category, so
  // its category click is Studio itself.
  const std::vector<Case> cases = {
      {Arrangement::Chair, Arrangement::Chair, homeId},
      {Arrangement::WideSofa, Arrangement::WideSofa, homeId},
      {Arrangement::Debug, Arrangement::Chair, homeId},
      {Arrangement::Studio, Arrangement::Studio, Arrangement::Studio},
      {Arrangement::LargeAuditorium, Arrangement::LargeAuditorium, auditoriumId},
      {Arrangement::SmallStage, Arrangement::SmallStage, stageId},
  };
  // Each iteration sets the session first, then triggers the update the device signal would cause,
  // so the page recomputes from that session.
  for (const Case &c : cases) {
    SessionInfo().setArrangement(c.session, 0);
    // The device's data arrived: the session's available arrangements, the category shown.
    QMetaObject::invokeMethod(view.get(), "updateAvailableArrangements");
    EXPECT_EQ(pageValue("arrangement").toInt(), c.selected) << c.session;
    EXPECT_EQ(plain(page->property("mostRecentClick")).toInt(), c.categoryClick) << c.session;
    EXPECT_TRUE(pageValue("readyToProceed").toBool());
    // Entering the page shows the arrangement itself.
    view->setCurrentPage(true);
    EXPECT_EQ(plain(page->property("mostRecentClick")).toInt(), c.selected) << c.session;
    // Leaving without processEvents is enough here; the next iteration sets a new session
    // arrangement anyway.
    view->setCurrentPage(false);
  }
  // The session's change selects the new arrangement.
  SessionInfo().setArrangement(Arrangement::SmallAuditorium, 0);
  // No update call is made. The session's arrangementChanged alone must move the page's selection.
  EXPECT_EQ(pageValue("arrangement").toInt(), int(Arrangement::SmallAuditorium));
}

TEST_F(SelectArrangementViewTest,
       LeavingThePageAppliesTheChoiceOnlyWithoutFurtherMeasuredPositions) {
  struct Case {
    const char *name;
    std::vector<bool> measured;
    int chosen;
    int expected;
  };
  // The choice reaches the session only while at most one position is measured. With {true, false,
  // true} the session keeps Chair and emits nothing.
  const std::vector<Case> cases = {
      {"nothing measured", {}, Arrangement::Studio, Arrangement::Studio},
      {"main position measured", {true}, Arrangement::LargeStage, Arrangement::LargeStage},
      {"a further position measured", {true, false, true}, Arrangement::Studio, Arrangement::Chair},
      {"the same arrangement", {true}, Arrangement::Chair, Arrangement::Chair},
  };
  for (const Case &c : cases) {
    SessionInfo().setArrangement(Arrangement::Chair, 0);
    SessionTestAccess::setPositions(SessionInfo(), c.measured,
                                    std::vector<bool>(c.measured.size(), true));
    // The spy is created after the reset to Chair, so that reset is not counted and only changes
    // made from entering onward are.
    QSignalSpy changed(&SessionInfo(), &SessionInfoBase::arrangementChanged);
    enter();
    // Depends on the number of positions set, not on how many are true. {true, false, true} has
    // three entries, so confirmation is needed.
    EXPECT_EQ(pageValue("confirmChange").toBool(), c.measured.size() > 1) << c.name;
    choose(c.chosen);
    leave();
    EXPECT_EQ(int(SessionInfo().getArrangement()), c.expected) << c.name;
    // No signal is expected both when the choice is blocked and when Chair is chosen again,
    // because either way the session still holds Chair.
    EXPECT_EQ(changed.count(), c.expected != Arrangement::Chair ? 1 : 0) << c.name;
  }
}

TEST_F(SelectArrangementViewTest, TheConfirmDialogueClearsOrKeepsTheFurtherMeasurements) {
  struct Case {
    const char *answer;
    int arrangement;
    std::vector<bool> after;
    bool logged;
  };
  // dismiss keeps Chair and every measurement. clearNonMainMeasurements switches and keeps only
  // position 0. keepAllMeasurements switches, keeps all measurements and logs that it did.
  const std::vector<Case> cases = {
      {"dismiss", Arrangement::Chair, {true, true, true, false}, false},
      {"clearNonMainMeasurements", Arrangement::LargeStage, {true, false, false, false}, false},
      {"keepAllMeasurements", Arrangement::LargeStage, {true, true, true, false}, true},
  };
  for (const Case &c : cases) {
    SessionInfo().setArrangement(Arrangement::Chair, 0);
    measured({true, true, true});
    // The count is taken before each iteration, so the check below demands exactly one new
    // dialogue per answer.
    const int dialogues = messageCount("showDialogue", MessageId::Change_arrangement);
    enter();
    EXPECT_TRUE(pageValue("confirmChange").toBool());
    EXPECT_TRUE(pageValue("allowChange").toBool());
    choose(Arrangement::LargeStage);
    QMetaObject::invokeMethod(page, "changesConfirmed");
    ASSERT_EQ(messageCount("showDialogue", MessageId::Change_arrangement), dialogues + 1);
    const auto shown = message("showDialogue", MessageId::Change_arrangement);
    // The count argument equals the three positions that measured() put into the session.
    EXPECT_EQ(shown->arguments.value(1).toMap().value(QStringLiteral("count")).toInt(), 3);
    EXPECT_EQ(shown->arguments.value(2).toInt(), -1);
    ASSERT_TRUE(controller->pressDialogueButton(MessageId::Change_arrangement,
                                                QString::fromLatin1(c.answer)));
    QCoreApplication::processEvents();
    EXPECT_EQ(int(SessionInfo().getArrangement()), c.arrangement) << c.answer;
    EXPECT_EQ(measuredPositions(), c.after) << c.answer;
    EXPECT_EQ(capture.contains("Arrangement changed to LargeStage and kept the measurements made "
                               "under other arrangement"),
              c.logged)
        << c.answer;
    // Leaving afterwards changes nothing more.
    leave();
    EXPECT_EQ(int(SessionInfo().getArrangement()), c.arrangement) << c.answer;
    // The held measurement is released each iteration so that the next measured() call holds a
    // fresh one.
    page_views::releaseMeasurementAndDevice();
  }
  // The positions kept beyond the new count still count.
  EXPECT_GE(SessionInfo().getNumPositions(), 3);
}

TEST_F(SelectArrangementViewTest, ConfirmingTheArrangementTheSessionHasChangesNothing) {
  SessionInfo().setArrangement(Arrangement::Studio, 0);
  measured({true, true, true});
  enter();
  // The spy starts after entering, so it sees only what confirming causes.
  QSignalSpy changed(&SessionInfo(), &SessionInfoBase::arrangementChanged);
  QMetaObject::invokeMethod(page, "changesConfirmed");
  // Even the clearing answer leaves every measurement alone, because the page's choice equals the
  // session's arrangement.
  ASSERT_TRUE(controller->pressDialogueButton(MessageId::Change_arrangement,
                                              QStringLiteral("clearNonMainMeasurements")));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(measuredPositions(), (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(
      plain(page->property("confirmButton").value<QObject *>()->property("visible")).toBool());
}

TEST_F(SelectArrangementViewTest,
       TheConfirmButtonShowsForAChangedArrangementAndExplainsWhenDisabled) {
  // The positions are set directly and no engine measurement is held, so allowChange is false.
  SessionInfo().setArrangement(Arrangement::Chair, 0);
  SessionTestAccess::setPositions(SessionInfo(), {true, true}, {true, true});
  enter(); // no engine measurement
  EXPECT_FALSE(pageValue("allowChange").toBool());
  auto *button = page->property("confirmButton").value<QQuickItem *>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isVisible()); // the session's own arrangement
  // Choosing a category leaves no concrete arrangement that differs from the session, so the
  // button stays hidden.
  choose(auditoriumId);              // a category: no button either
  EXPECT_FALSE(button->isVisible());
  choose(Arrangement::LargeAuditorium);
  EXPECT_TRUE(button->isVisible());
  // The button is visible but disabled, because allowChange is false.
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->property("text").toString(), QStringLiteral("Confirm change"));

  QObject *tip = page->property("confirmToolTip").value<QObject *>();
  QQuickWindow *window = harness->window();
  const QPoint centre =
      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
  QTest::mouseMove(window, centre);
  // The tooltip opens after its 200 ms delay while the pointer rests on the button. The wait
  // allows up to 2000 ms.
  EXPECT_EQ(tip->property("delay").toInt(), 200);
  EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("visible").toBool(); }, 2000));
  EXPECT_EQ(tip->property("text").toString(),
            QStringLiteral("In order to resume measurements, connect to a recording device."));
  // Moving the pointer to a corner away from the button must close the tooltip again.
  QTest::mouseMove(window, QPoint(1, 1));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->property("visible").toBool(); }, 2000));
}

TEST_F(SelectArrangementViewTest, PanelsFollowTheMostRecentClick) {
  SessionInfo().setArrangement(Arrangement::Chair, 0);
  enter();
  // A missing item counts as not shown, so a panel that was never created reads as hidden.
  const auto shown = [&](const char *name) {
    auto *item = page->findChild<QQuickItem *>(QString::fromLatin1(name));
    return item != nullptr && item->isVisible();
  };
  const auto veil = [&](const char *category) {
    auto *item = page->findChild<QQuickItem *>(QString::fromLatin1(category));
    return item->property("backgroundMode").toBool();
  };
  // With Chair selected, both the Home category panel and the Chair panel (arrangement-0) are
  // shown. The category panel is in background mode behind it.
  EXPECT_TRUE(shown("category-home"));
  EXPECT_TRUE(shown("arrangement-0"));
  EXPECT_TRUE(veil("category-home"));
  EXPECT_FALSE(shown("category-auditorium"));

  // Clicking a category shows that category's panel in front, not in background mode, and hides
  // the Home panels.
  choose(stageId);
  EXPECT_TRUE(shown("category-stage"));
  EXPECT_FALSE(veil("category-stage"));
  EXPECT_FALSE(shown("arrangement-0"));
  EXPECT_FALSE(shown("category-home"));

  // The panel names follow arrangement values, so Studio is arrangement-3. Its panel replaces the
  // category panel.
  choose(Arrangement::Studio);
  EXPECT_TRUE(shown("arrangement-3"));
  EXPECT_FALSE(shown("category-stage"));
  auto *studio = page->findChild<QQuickItem *>(QStringLiteral("arrangement-3"));
  auto *positions = studio->findChild<QQuickItem *>(QStringLiteral("positionsText"));
  EXPECT_EQ(positions->property("text").toString(), QStringLiteral("9 measurement positions"));
}

TEST_F(SelectArrangementViewTest, ReadingTheRecordShowsTheLoadedChoice) {
  // The page's choice is Studio while the session holds SmallStage. Reading the record must bring
  // back the session's arrangement.
  callPage("setAvailableArrangements", allAvailable());
  SessionInfo().setArrangement(Arrangement::SmallStage, 0);
  choose(Arrangement::Studio);
  QByteArray bytes;
  // An empty, read-only stream with version 0 is read.
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  view->deserialize(stream, 0);
  // The check polls for up to 2000 ms, so the page may update through the event loop rather than
  // during deserialize.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return pageValue("arrangement").toInt() == int(Arrangement::SmallStage); }, 2000));
  EXPECT_EQ(plain(page->property("mostRecentClick")).toInt(), int(Arrangement::SmallStage));
}

TEST_F(SelectArrangementViewTest, PicturesOfTheHomeCategoryTheTheatreAndTheCouple) {
  SessionInfo().setArrangement(Arrangement::FocusedSofa, 0);
  enter();
  choose(homeId);
  // Each grab waits 600 ms first, so the page has time to change after the click before it is
  // captured.
  QTest::qWait(600);
  EXPECT_FALSE(harness->grab(QStringLiteral("arrangement-home")).isEmpty());
  choose(Arrangement::LargeAuditorium);
  QTest::qWait(600);
  EXPECT_FALSE(harness->grab(QStringLiteral("arrangement-theatre")).isEmpty());
  // The couple on their sofa.
  choose(Arrangement::WideSofa);
  QTest::qWait(600);
  // arrangement-2 is the WideSofa panel, and it must have an illustration item.
  auto *expanded = page->findChild<QQuickItem *>(QStringLiteral("arrangement-2"));
  ASSERT_NE(expanded, nullptr);
  EXPECT_NE(expanded->property("illustrationItem").value<QQuickItem *>(), nullptr);
  EXPECT_FALSE(harness->grab(QStringLiteral("arrangement-expanded")).isEmpty());
}

} // namespace
