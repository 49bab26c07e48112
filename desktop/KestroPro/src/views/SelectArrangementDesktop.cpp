/*
 * Lets the user pick an arrangement on the page and applies it to the session. While only the
 * first position is measured, the choice is applied without asking when the page is left. Once
 * other positions are measured, only the confirmation dialogue applies it, offering to keep all
 * measurements or clear all but the main one. The list of available arrangements is sent to the
 * page again after each device connection.
 */
#include "SelectArrangementDesktop.h"

#include "core/log/Log.h"
#include "core/session/SessionInfoBase.h"
#include "util/AsyncTasks.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <QPointer>

namespace {

// Clear modes of SessionInfoBase::setArrangement.
constexpr int keepMeasurements = 0;
constexpr int clearAllButMain = 2;

} // namespace

SelectArrangementDesktop::SelectArrangementDesktop() {
  connect(brel::Device::instance(), &brel::Device::deviceZazadivedOk, this,
          [this](DeviceZazadivionType::Type) { updateAvailableArrangements(); });
}

QString SelectArrangementDesktop::arrangementName(int arrangement) {
  switch (arrangement) {
  case Arrangement::FocusedSofa:
    return QStringLiteral("FocusedSofa");
  case Arrangement::WideSofa:
    return QStringLiteral("WideSofa");
  case Arrangement::Studio:
    return QStringLiteral("Studio");
  case Arrangement::SmallAuditorium:
    return QStringLiteral("SmallAuditorium");
  case Arrangement::LargeAuditorium:
    return QStringLiteral("LargeAuditorium");
  case Arrangement::SmallStage:
    return QStringLiteral("SmallStage");
  case Arrangement::LargeStage:
    return QStringLiteral("LargeStage");
  case Arrangement::CarSeat:
    return QStringLiteral("CarSeat");
  case Arrangement::Debug:
    return QStringLiteral("Debug");
  default:
    // Any value not listed, including unknown ones, is logged as Chair.
    return QStringLiteral("Chair");
  }
}

void SelectArrangementDesktop::pageAttached(QObject *page) {
  connectPageSignals(page, {{SIGNAL(changesConfirmed()), SLOT(changesConfirmed())}});
}

void SelectArrangementDesktop::updateAvailableArrangements() {
  callPage("setAvailableArrangements", SessionInfo().availableArrangements());
}

void SelectArrangementDesktop::activated() {
  callPage("refresh");
  // The page asks first when positions beyond the first are measured, and allows a change only
  // once the measurement exists.
  setPageProperty("confirmChange", SessionInfo().anyPositionBeyondFirstMeasured());
  setPageProperty("allowChange", brel::Measurement::instance()->isCreated());
}

int SelectArrangementDesktop::pageArrangement() const {
  QObject *page = pageItem();
  // -1 without a page; callers treat a negative value as no choice.
  return page != nullptr ? page->property("arrangement").toInt() : -1;
}

void SelectArrangementDesktop::deactivated() {
  SessionInfoBase &session = SessionInfo();
  // With other positions measured only the confirm dialogue may change it.
  if (session.anyPositionBeyondFirstMeasured())
    return;
  const int chosen = pageArrangement();
  // A negative or unchanged arrangement is not written.
  if (chosen >= 0 && chosen != int(session.getArrangement()))
    session.setArrangement(chosen, keepMeasurements);
}

void SelectArrangementDesktop::changesConfirmed() {
  const int chosen = pageArrangement();
  if (chosen < 0)
    return;
  // count is the number of measured positions; dismiss does nothing, so the session keeps its
  // arrangement.
  showDialogue(MessageId::Change_arrangement,
               {{QStringLiteral("count"), SessionInfo().numOfMeasuredPositions()}},
               {
                   {QStringLiteral("dismiss"), [] {}},
                   {QStringLiteral("clearNonMainMeasurements"),
                    [chosen] { SessionInfo().setArrangement(chosen, clearAllButMain); }},
                   {QStringLiteral("keepAllMeasurements"),
                    [chosen] {
                      SessionInfo().setArrangement(chosen, keepMeasurements);
                      LOG_INFO("Arrangement changed to "
                               << arrangementName(chosen).toStdString()
                               << " and kept the measurements made under other arrangement");
                    }},
               });
}

void SelectArrangementDesktop::deserialize(QDataStream &, int) {
  // A project load reads records off the GUI thread.
  const QPointer<QObject> alive(this);
  // The callback holds this as a raw pointer but uses it only after the QPointer confirms the
  // object still exists.
  executeOnMainThread([alive, this] {
    if (alive)
      callPage("refresh");
  });
}
