#pragma once

// A page controller over its real page: the program's page file loaded by
// the page harness, the controller attached, and a recording desktop
// controller that sees messages, page changes and overlays.
#include "PageHarness.h"
#include "TestSupport.h"
#include "ViewTestController.h"

#include "core/session/SessionInfoBase.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <memory>
#include <optional>

namespace page_views {

using tamsel::test::PageHarness;
using tamsel::test::PageName;

inline QUrl programPage(const QString &pageId) {
  return QUrl(QStringLiteral("qrc:/qml/views/%1.qml").arg(pageId));
}

// Applies the theme singleton of that name ("BrightTheme", "HomeviewDarkTheme")
// and paints the window in the theme's background, as the main window does.
inline void applyTheme(PageHarness &harness, const QString &theme) {
  QQmlComponent component(&harness.engine());
  component.setData(QStringLiteral("import QtQuick\nimport Theme 1.0\nimport %1 1.0\n"
                                   "QtObject { property color bg; Component.onCompleted: "
                                   "{ %1.setTheme(); bg = Theme.application.bg } }")
                        .arg(theme)
                        .toUtf8(),
                    QUrl());
  std::unique_ptr<QObject> applied(component.create());
  ASSERT_NE(applied, nullptr) << qPrintable(component.errorString());
  harness.window()->setColor(applied->property("bg").value<QColor>());
  QCoreApplication::processEvents();
}

// The signatures of the methods the class itself declares, in order.
inline QList<QByteArray> ownMethodSignatures(const QMetaObject &meta) {
  QList<QByteArray> signatures;
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
    signatures.append(meta.method(i).methodSignature());
  return signatures;
}

template <typename View> class ViewPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    tamsel::test::ensureApplication();
    controller = new ViewTestController;
    setAppControlBase(controller);
    harness = std::make_unique<PageHarness>();
    view = std::make_unique<View>();
  }
  void TearDown() override {
    view.reset();
    harness.reset();
    releaseAppControlBase();
  }
  void loadPage() {
    page = harness->load(programPage(view->pageId()), view.get());
    ASSERT_NE(page, nullptr) << qPrintable(harness->errors());
  }

  // The latest message with this id that went through the operation
  // ("showDialogue", "showNotification").
  std::optional<CallLog::Call> message(const char *operation, MessageId::Id id) const {
    return controller->log.lastWithId(QString::fromLatin1(operation), int(id));
  }
  // How many messages with this id went through the operation.
  int messageCount(const char *operation, MessageId::Id id) const {
    int n = 0;
    for (const CallLog::Call &call : controller->log.calls(QString::fromLatin1(operation)))
      n += call.arguments.value(0).toInt() == int(id) ? 1 : 0;
    return n;
  }
  QStringList activatedPages() const {
    QStringList pages;
    for (const CallLog::Call &call : controller->log.calls(QStringLiteral("activatePage")))
      pages.append(call.arguments.value(0).toString());
    return pages;
  }
  int lastOverlay() const {
    const auto call = controller->log.last(QStringLiteral("setOverlayType"));
    return call ? call->arguments.value(0).toInt() : -1;
  }

  ViewTestController *controller = nullptr;
  std::unique_ptr<PageHarness> harness;
  std::unique_ptr<View> view;
  QQuickItem *page = nullptr;
};

} // namespace page_views
