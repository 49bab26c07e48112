#pragma once

#include "core/app/AppControlBase.h"
#include "core/records/Serialisable.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

// Base of every page controller: holds the page item the application
// controller attached, knows whether its page is the current one and turns
// changes of that into activated() and deactivated(). Its saved state is a
// record of the project's application-specific part (empty here).
class PresenterDesktop : public QObject, public Serialisable {
  Q_OBJECT
public:
  // Moves itself to the GUI thread, whichever thread creates it.
  PresenterDesktop();
  ~PresenterDesktop() override;

  // The page's path below "qrc:/qml/views/" without ".qml".
  virtual QString pageId() const = 0;
  // The device's measurement mode while the page is current: 0 on, 1 off,
  // 2 left as it is.
  virtual int measurementModeRequirement() const;
  // True only for the page on which the room is measured.
  virtual bool isMeasurementPage() const;
  virtual void activated();
  virtual void deactivated();
  // Called once with the page item; overrides connect the page's signals here.
  virtual void pageAttached(QObject *page);
  // Reads the session into the page again, after a project was loaded.
  virtual void refreshPage();

  int version() const override;
  void serialize(QDataStream &stream) const override;
  void deserialize(QDataStream &stream, int storedVersion) override;

  QObject *pageItem() const;
  bool isCurrentPage() const;
  // Stores the page (null clears it); a page that is not null is announced
  // through pageAttached.
  void attachPage(QObject *page);
  // Tells the page and the hooks when the page becomes or stops being current.
  void setCurrentPage(bool current);

  // Forwarded to the application controller.
  void showDialogue(MessageId::Id id, const QVariantMap &parameters,
                    const AppControllerBase::Buttons &buttons = {}, int value = -1);
  void showNotification(MessageId::Id id, const QVariantMap &parameters = {},
                        std::function<void()> link = {},
                        int policy = NotificationPolicy::UpdateElseAdd);

protected:
  // A page's QML signal and the slot it reaches, both in SIGNAL()/SLOT() form.
  using PageLink = std::pair<const char *, const char *>;
  // Connects the page's signals to this controller's slots by signature. A
  // signal the page does not declare with exactly that signature is left out
  // (logged): pages grow their signals as their own work lands. Answers how
  // many were connected; `kept` gets each connection, for a controller that
  // drops them again.
  int connectPageSignals(QObject *page, std::initializer_list<PageLink> links,
                         QList<QMetaObject::Connection> *kept = nullptr);
  // The page's functions (or a page child's), invoked by name with QVariant arguments.
  template <typename... Args> void callPage(const char *function, const Args &...args) {
    callItem(pageItem(), function, args...);
  }
  template <typename... Args>
  static void callItem(QObject *item, const char *function, const Args &...args);
  void setPageProperty(const char *name, const QVariant &value) const;
  // Asks the project commands for an autosave; a controller without them
  // saves nothing.
  static void requestAutoSave();

private:
  QPointer<QObject> pageItem_; // owned by the QML engine
  bool isCurrentPage_ = false;
};

template <typename... Args>
void PresenterDesktop::callItem(QObject *item, const char *function, const Args &...args) {
  if (item == nullptr)
    return;
  if constexpr (sizeof...(Args) == 0) {
    QMetaObject::invokeMethod(item, function, Qt::DirectConnection);
  } else {
    // Page functions take untyped (QVariant) arguments.
    const QVariant values[] = {QVariant::fromValue(args)...};
    [&]<size_t... I>(std::index_sequence<I...>) {
      QMetaObject::invokeMethod(item, function, Qt::DirectConnection,
                                QArgument<QVariant>("QVariant", values[I])...);
    }
    (std::index_sequence_for<Args...>{});
  }
}
