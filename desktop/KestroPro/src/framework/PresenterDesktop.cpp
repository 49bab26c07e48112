/*
 * Gives page controllers their default hooks and links them to their QML page and to the desktop
 * application controller. attachPage stores the page and calls pageAttached, where overrides
 * connect the page's signals through connectPageSignals. setCurrentPage changes the current flag,
 * copies it onto the page's interfaceInfo object and then calls activated or deactivated.
 * Dialogues, notifications and autosave requests are passed to the controller returned by
 * AppControlBase; they are dropped when that controller is not an AppControllerDesktop or has no
 * autoSave method.
 */
#include "PresenterDesktop.h"

#include "AppControlDesktop.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QVariant>

namespace {

AppControllerDesktop *desktopController() {
  // qobject_cast yields null when the base controller is not the desktop one, and the forwarding
  // functions below then do nothing.
  return qobject_cast<AppControllerDesktop *>(AppControlBase());
}

} // namespace

PresenterDesktop::PresenterDesktop() : QObject(nullptr) {
  // Without an application object, the presenter stays on the thread that created it.
  if (const QCoreApplication *app = QCoreApplication::instance())
    moveToThread(app->thread());
}

PresenterDesktop::~PresenterDesktop() = default;

int PresenterDesktop::measurementModeRequirement() const {
  // By default a page asks for measurement mode off.
  return 1;
}

bool PresenterDesktop::isMeasurementPage() const {
  return false;
}

void PresenterDesktop::activated() {}

void PresenterDesktop::deactivated() {}

void PresenterDesktop::pageAttached(QObject *page) {
  Q_UNUSED(page);
}

void PresenterDesktop::refreshPage() {}

int PresenterDesktop::connectPageSignals(QObject *page, std::initializer_list<PageLink> links,
                                         QList<QMetaObject::Connection> *kept) {
  int connected = 0;
  for (const auto &[signal, slot] : links) {
    // SIGNAL() puts a code character in front of the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(signal + 1);
    if (page->metaObject()->indexOfSignal(signature.constData()) < 0) {
      LOG_DEBUG(pageId().toStdString() << ": the page has no signal " << signature.toStdString());
      continue;
    }
    const QMetaObject::Connection connection = connect(page, signal, this, slot);
    // connect can still fail, for instance when the slot is missing; such a link is not counted or
    // kept.
    if (!connection)
      continue;
    ++connected;
    if (kept != nullptr)
      kept->append(connection);
  }
  return connected;
}

void PresenterDesktop::setPageProperty(const char *name, const QVariant &value) const {
  if (QObject *page = pageItem())
    page->setProperty(name, value);
}

void PresenterDesktop::requestAutoSave() {
  if (!hasAppControlBase())
    return;
  QObject *controller = AppControlBase();
  // The signature must be given in normalised form for the lookup; with a direct connection the
  // call runs on the caller's thread before this function returns.
  if (controller->metaObject()->indexOfMethod("autoSave()") >= 0)
    QMetaObject::invokeMethod(controller, "autoSave", Qt::DirectConnection);
}

int PresenterDesktop::version() const {
  return 0;
}

void PresenterDesktop::serialize(QDataStream &stream) const {
  Q_UNUSED(stream);
}

void PresenterDesktop::deserialize(QDataStream &stream, int storedVersion) {
  Q_UNUSED(stream);
  Q_UNUSED(storedVersion);
}

QObject *PresenterDesktop::pageItem() const {
  return pageItem_;
}

bool PresenterDesktop::isCurrentPage() const {
  return isCurrentPage_;
}

void PresenterDesktop::attachPage(QObject *page) {
  // The guarded pointer becomes null once the QML engine deletes the page, and pageItem() then
  // returns null.
  pageItem_ = page;
  if (page != nullptr)
    pageAttached(page);
}

void PresenterDesktop::setCurrentPage(bool current) {
  // Setting the same value again returns here, so activated and deactivated are never run twice in
  // a row.
  if (current == isCurrentPage_)
    return;
  isCurrentPage_ = current;
  // The page hears it before the hooks run, so they find it current.
  if (pageItem_) {
    if (auto *info = pageItem_->property("interfaceInfo").value<QObject *>())
      info->setProperty("isCurrentPage", current);
  }
  if (current)
    activated();
  else
    deactivated();
}

void PresenterDesktop::showDialogue(MessageId::Id id, const QVariantMap &parameters,
                                    const AppControllerBase::Buttons &buttons, int value) {
  if (AppControllerDesktop *controller = desktopController())
    controller->showDialogue(id, parameters, buttons, value);
}

void PresenterDesktop::showNotification(MessageId::Id id, const QVariantMap &parameters,
                                        std::function<void()> link, int policy) {
  if (AppControllerDesktop *controller = desktopController())
    controller->showNotification(id, parameters, std::move(link), policy);
}
