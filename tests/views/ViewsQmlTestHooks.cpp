// What the filter-design QML tests set on the session that QML itself cannot:
// the running design step and the calculated flags.
#include "SessionAccess.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>

namespace {

class ViewsTestHooks : public QObject {
  Q_OBJECT
public:
  // A device of n speakers, each on its own input, as the session sees a new connection.
  Q_INVOKABLE void connectSpeakers(int n) {
    brel::DeviceTestAccess::setNumSpeakers(n);
    emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
  }
  Q_INVOKABLE void setFdCalculation(int calculation) {
    SessionInfoDesktop::instance()->setFdCalculation(
        static_cast<FilterDesignCalculation::Type>(calculation));
  }
  Q_INVOKABLE void setCurrentVeltraChannel(int input) {
    SessionInfoDesktop::instance()->setCurrentVeltraChannel(input);
  }
  Q_INVOKABLE void setPhaseCorrType(int type) {
    SessionInfoDesktop::instance()->setPhaseCorrType(type);
  }
  // Why the multi-speaker groups cannot be calculated: maps of "type" and "group".
  Q_INVOKABLE void setVeltraImpediments(const QVariantList &impediments) {
    SessionTestAccess::veltraCalcImpediments(*SessionInfoDesktop::instance()) = impediments;
    emit SessionInfoDesktop::instance()->veltraCalculabilityChanged();
  }
  Q_INVOKABLE void setBcCalculated(bool calculated) {
    SessionInfoDesktop::instance()->setBcCalculated(calculated);
  }
  Q_INVOKABLE void setSelectedCorrection(int correction) {
    SessionInfoDesktop::instance()->setSelectedCorrection(static_cast<Correction::Type>(correction),
                                                          true);
  }
};

void registerHooks() {
  qmlRegisterSingletonType<ViewsTestHooks>(
      "ViewsTestHooks", 1, 0, "ViewsTestHooks",
      [](QQmlEngine *, QJSEngine *) -> QObject * { return new ViewsTestHooks; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHooks)

#include "ViewsQmlTestHooks.moc"
