// The page controller base: its page, the current-page flag and hooks, its
// record, its thread, and the messages it forwards.
#include "AppTestSupport.h"
#include "fakes/RecordingDesktopController.h"
#include "framework/PresenterDesktop.h"

#include "util/AsyncTasks.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

#include <future>

using namespace apptest;

namespace {

// Notes its hooks, and what the page said about being current at each.
class TestPage : public PresenterDesktop {
public:
  QString pageId() const override { return QStringLiteral("Test"); }
  void activated() override { events << QStringLiteral("activated ") + pageSays(); }
  void deactivated() override { events << QStringLiteral("deactivated ") + pageSays(); }
  void pageAttached(QObject *page) override {
    events << QStringLiteral("attached ") + page->objectName();
  }

  QString pageSays() const {
    const QObject *info =
        pageItem() != nullptr ? pageItem()->property("interfaceInfo").value<QObject *>() : nullptr;
    if (info == nullptr)
      return QStringLiteral("nothing");
    return info->property("isCurrentPage").toBool() ? QStringLiteral("current")
                                                    : QStringLiteral("not current");
  }

  QStringList events;
};

} // namespace

// A controller made on its own starts with no page item, is not current, needs measurement mode 1,
// is not a measurement page and is at record version 0.
TEST_F(ControllerTest, APageStartsDetachedWithAnEmptyRecord) {
  TestPage page;
  EXPECT_EQ(page.pageItem(), nullptr);
  EXPECT_FALSE(page.isCurrentPage());
  EXPECT_EQ(page.measurementModeRequirement(), 1);
  EXPECT_FALSE(page.isMeasurementPage());
  EXPECT_EQ(page.version(), 0);
  // Every page controller answers to its record's name.
  EXPECT_EQ(page.qt_metacast("Serialisable"), static_cast<Serialisable *>(&page));

  // Writing the empty record must give exactly one frame of Serialisable::frameSize bytes. Reading
  // that frame back must neither throw nor leave the stream in an error state.
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    page.write(out);
  }
  EXPECT_EQ(bytes.size(), Serialisable::frameSize);
  QDataStream in(bytes);
  EXPECT_NO_THROW(page.read(in));
  EXPECT_EQ(in.status(), QDataStream::Ok);
}

// The page is built on a pool thread through runAsync. Its thread affinity must still be the
// application's main thread.
TEST_F(ControllerTest, APageMadeOnAPoolThreadLivesOnTheGuiThread) {
  std::promise<TestPage *> made;
  auto page = made.get_future();
  runAsync([&made] { made.set_value(new TestPage); });
  // A zero-length wait_for only polls the future, so qWaitFor keeps the event loop turning until
  // the page has been made.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return page.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  // The unique_ptr takes the page from the future so that it is deleted when the test ends.
  std::unique_ptr<TestPage> owned(page.get());
  EXPECT_EQ(owned->thread(), qApp->thread());
}

TEST_F(ControllerTest, ThePageHearsFirstAndTheHooksRunOnlyOnChanges) {
  RecordingController &c = start(true);
  std::unique_ptr<QObject> item =
      c.loadComponent(QStringLiteral("qrc:/qml/components/"), QStringLiteral("PageTemplate"));
  item->setObjectName(QStringLiteral("Measurement"));
  TestPage page;
  page.setCurrentPage(false); // never current: nothing happens
  page.attachPage(item.get());
  EXPECT_EQ(page.pageItem(), item.get());
  page.setCurrentPage(true);
  // The second true is a repeat. The expected event list holds only one "activated", so setting
  // the same value again runs no hook.
  page.setCurrentPage(true);
  EXPECT_TRUE(page.isCurrentPage());
  const QObject *info = item->property("interfaceInfo").value<QObject *>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->property("isCurrentPage").toBool());
  page.setCurrentPage(false);
  EXPECT_FALSE(info->property("isCurrentPage").toBool());
  // "activated current" shows that the item's flag was already set when activated ran.
  // "deactivated not current" shows that it was already cleared when deactivated ran.
  EXPECT_EQ(page.events, (QStringList{QStringLiteral("attached Measurement"),
                                      QStringLiteral("activated current"),
                                      QStringLiteral("deactivated not current")}));

  // Clearing the page announces nothing.
  page.events.clear();
  // Detaching with nullptr clears the item but does not call pageAttached, which is why events
  // stays empty.
  page.attachPage(nullptr);
  EXPECT_EQ(page.pageItem(), nullptr);
  EXPECT_TRUE(page.events.isEmpty());

  // A page without interfaceInfo still gets both hooks.
  QObject bare;
  bare.setObjectName(QStringLiteral("Bare"));
  page.attachPage(&bare);
  page.setCurrentPage(true);
  page.setCurrentPage(false);
  EXPECT_EQ(page.events,
            (QStringList{QStringLiteral("attached Bare"), QStringLiteral("activated nothing"),
                         QStringLiteral("deactivated nothing")}));

  // A page item the engine deleted is no longer offered.
  page.attachPage(item.get());
  // Once the item is deleted, pageItem reports nullptr. The setCurrentPage call after it must not
  // reach the deleted object.
  item.reset();
  EXPECT_EQ(page.pageItem(), nullptr);
  page.setCurrentPage(true);
}

TEST_F(ControllerTest, PagesForwardMessagesToTheDesktopController) {
  auto *desktop = new RecordingDesktopController;
  setAppControlBase(desktop);
  TestPage page;
  int quitPressed = 0;
  int linkFollowed = 0;
  const QVariantMap parameters{{QStringLiteral("path"), QStringLiteral("/tmp/x")}};
  // The button map ties the key "quit" to a callback. The last argument, 145, is expected back
  // unchanged as the third recorded argument.
  page.showDialogue(MessageId::Save_project_error, parameters,
                    {{QStringLiteral("quit"), [&quitPressed] { ++quitPressed; }}}, 145);
  page.showNotification(
      MessageId::Zazadived, parameters, [&linkFollowed] { ++linkFollowed; },
      NotificationPolicy::AddIfNew);
  page.showNotification(MessageId::Upnp_error);

  const auto dialogue = desktop->log.last(QStringLiteral("showDialogue"));
  ASSERT_TRUE(dialogue.has_value());
  EXPECT_EQ(dialogue->arguments,
            (QVariantList{int(MessageId::Save_project_error), parameters, 145}));
  // Pressing a key that was never registered is refused and runs nothing.
  EXPECT_FALSE(
      desktop->pressDialogueButton(MessageId::Save_project_error, QStringLiteral("other")));
  EXPECT_TRUE(desktop->pressDialogueButton(MessageId::Save_project_error, QStringLiteral("quit")));
  EXPECT_EQ(quitPressed, 1);

  const auto notifications = desktop->log.calls(QStringLiteral("showNotification"));
  ASSERT_EQ(notifications.size(), 2u);
  EXPECT_EQ(notifications[0].arguments, (QVariantList{int(MessageId::Zazadived), parameters,
                                                      int(NotificationPolicy::AddIfNew)}));
  ASSERT_TRUE(notifications[0].link);
  // The recorded link is the callback given to showNotification, so calling it here counts one
  // follow.
  notifications[0].link();
  EXPECT_EQ(linkFollowed, 1);
  // The defaults: no parameters, no link, the shown notification reused.
  EXPECT_EQ(notifications[1].arguments, (QVariantList{int(MessageId::Upnp_error), QVariantMap(),
                                                      int(NotificationPolicy::UpdateElseAdd)}));
  EXPECT_FALSE(notifications[1].link);

  // Without the desktop controller nothing is shown and nothing breaks.
  RecordingController &base = start();
  page.showDialogue(MessageId::Save_project_error, parameters);
  EXPECT_TRUE(base.shownNotifications().empty());
}
