// What the filter-design QML tests set on the session that QML itself cannot:
// the running design step and the calculated flags.
#include "AccountAccess.h"
#include "QmlTestSupport.h"
#include "SessionAccess.h"
#include "core/account/AccountDataNames.h"
#include "core/account/SoundscapeFiles.h"
#include "core/session/SessionInfoDesktop.h"
#include "fakes/FakeWrappers.h"
#include "fakes/RecordingController.h"
#include "plotting/GraphHandle.h"
#include "wrappers/device/DeviceInfo.h"

#include <brel.h>
#include <brel_test.h>

#include <QFile>

#include <QCoreApplication>
#include <QDeadlineTimer>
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
  // The engine stand-in's simulated processor as the device reports it: front
  // pair, centre, subwoofer (or none) and surround pair, bass control and the
  // multi-speaker correction, two processing units with cross-term maxima -1
  // and 4.
  Q_INVOKABLE void connectSimulatedProcessor(bool withSubwoofer) {
    using brel::InputType;
    using brel::SpeakerType;
    struct Channel {
      const char *name;
      SpeakerType::Type type;
      int group;
      int unit;
      InputType::Type input;
    };
    const Channel channels[] = {
        {"Left", SpeakerType::Fullrange, 1, 0, InputType::NORMAL},
        {"Right", SpeakerType::Fullrange, 1, 0, InputType::NORMAL},
        {"Centre", SpeakerType::Fullrange, 2, 0, InputType::NORMAL},
        {"Subwoofer", SpeakerType::Subwoofer, 3, 1, InputType::LFE},
        {"Left surround", SpeakerType::Fullrange, 4, 0, InputType::NORMAL},
        {"Right surround", SpeakerType::Fullrange, 4, 0, InputType::NORMAL}};
    brel::DeviceTestAccess::Data data;
    data.name = QStringLiteral("Simulated processor");
    data.bassControlSupported = true;
    data.veltraSupported = true;
    data.equalizerSupported = true;
    data.crossoverMax = 150.0F;
    data.numProcessUnits = 2;
    data.maxCrossTerms = {-1, 4};
    for (const Channel &c : channels) {
      if (!withSubwoofer && c.type == SpeakerType::Subwoofer)
        continue;
      brel::SpeakerInfo speaker;
      speaker.name = QString::fromLatin1(c.name);
      speaker.type = c.type;
      speaker.groupId = c.group;
      speaker.inputIndex = static_cast<int>(data.inputs.size());
      data.speakers.push_back(speaker);
      data.inputs.push_back({speaker.name, c.input});
      data.speakerProcessUnits.push_back(c.unit);
    }
    brel::DeviceTestAccess::connect(std::move(data));
    emit brel::Device::instance()->deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
    // The pairs grouped as the processor's own groups have them.
    SessionInfoDesktop &session = *SessionInfoDesktop::instance();
    SessionInfoBase::GroupUpdateBatch batch(session, false);
    auto &groups = SessionTestAccess::groups(session);
    groups.clear();
    for (int channel = 0; channel < session.numChannels(); ++channel)
      groups[channel] = GroupInfo();
    const int surround = withSubwoofer ? 4 : 3;
    session.createGroup({0, 1}, -1);
    session.createGroup({surround, surround + 1}, -1);
  }
  // Multi-speaker settings of every pair as a designed multi-speaker correction
  // leaves them: each group supports itself only, 20 Hz to 120 Hz.
  Q_INVOKABLE void fillVeltraSettings() {
    SessionInfoDesktop &session = *SessionInfoDesktop::instance();
    auto &groups = SessionTestAccess::groups(session);
    for (auto &[main, info] : groups) {
      info.veltraSettings.clear();
      for (const auto &entry : groups) {
        const int other = entry.first;
        auto &pair = info.veltraSettings[other];
        pair[VeltraParameter::On] = other == main;
        pair[VeltraParameter::SupportLevel] = 0.0;
        pair[VeltraParameter::SupportFrequencyLow] = 20.0;
        pair[VeltraParameter::SupportFrequencyHigh] = 120.0;
        pair[VeltraParameter::InfraBassOn] = false;
        if (other == main)
          pair[VeltraParameter::FSiso] = 80.0;
      }
    }
    for (const auto &main : groups)
      for (const auto &other : groups) {
        session.setVeltraSetting(VeltraParameter::SpeakerHpSlope, main.first, other.first, 12.0);
        session.setVeltraSetting(VeltraParameter::SpeakerLpSlope, main.first, other.first, 24.0);
      }
  }
  // Measured positions and which of them are bad, as a measurement leaves them.
  Q_INVOKABLE void setPositions(const QVariantList &measured, const QVariantList &bad) {
    std::vector<bool> done;
    std::vector<bool> precise;
    for (int i = 0; i < measured.size(); ++i) {
      done.push_back(measured[i].toBool());
      precise.push_back(!(i < bad.size() && bad[i].toBool()));
    }
    SessionTestAccess::setPositions(*SessionInfoDesktop::instance(), done, precise);
  }
  Q_INVOKABLE void addToBassControl(int channelOrGroup) {
    SessionInfoDesktop::instance()->addToBassControl(channelOrGroup);
  }
  Q_INVOKABLE void leaveBassControl(int group) {
    SessionInfoDesktop::instance()->leaveBassControl(group);
  }
  Q_INVOKABLE void setTargetDesignMode(int group, int mode) {
    SessionInfoDesktop::instance()->setTargetDesignMode(group, mode);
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

  // A fresh account with one active room holding these soundscapes, each a map
  // of "name", "calibrated" (its filter project and responses present) and
  // "groups" (a stored channel-to-group list); none is active. The uuids in
  // the same order.
  Q_INVOKABLE QStringList openRoomWithSoundscapes(const QVariantList &soundscapes) {
    AccountData &account = *AccountData::instance();
    AccountDataTestAccess::switchAccount(tamsel::test::newUuid());
    const RoomData *room = account.createRoom(QStringLiteral("Lounge"));
    if (room == nullptr)
      return {};
    const QString roomUuid = room->stringValue(accountDataEnums::RoomDataKey::uuid);
    AccountDataTestAccess::openRoom(roomUuid);
    QStringList uuids;
    for (const QVariant &entry : soundscapes) {
      const QVariantMap wanted = entry.toMap();
      const SoundscapeData *soundscape = account.createSoundscape(
          wanted.value(QStringLiteral("name")).toString(), std::nullopt, false);
      if (soundscape == nullptr)
        return {};
      const QDir folder = soundscape->folder();
      uuids.append(soundscape->stringValue(accountDataEnums::SoundscapeDataKey::uuid));
      if (wanted.value(QStringLiteral("calibrated")).toBool())
        for (const QString &name :
             {accountDataName::filterProjectFile, accountDataName::plotDataFile}) {
          QFile file(folder.filePath(name));
          if (!file.open(QIODevice::WriteOnly))
            return {};
        }
      if (wanted.contains(QStringLiteral("groups"))) {
        GroupData groups;
        groups.groups = wanted.value(QStringLiteral("groups")).toList();
        groups.save(QFileInfo(folder.filePath(accountDataName::groupDataFile)));
      }
    }
    // Reading the room again picks up the files.
    AccountDataTestAccess::openRoom(QString());
    AccountDataTestAccess::openRoom(roomUuid);
    return uuids;
  }
  // The engine's simulated processor, connected as the program connects to a
  // device (its stored filter in slot 0, filtering on); false when it does not
  // connect in time. disconnectEngine drops it again.
  Q_INVOKABLE bool connectEngine() {
    // Made before the connection, as in the program, so that it hears of it.
    DeviceInfo::instance();
    // The processor's built-in slots, whatever a case before left there.
    if (brel_initialize(0x5e55) != BREL_SUCCESS ||
        brel_test_load_description(nullptr) != BREL_SUCCESS)
      return false;
    // The connection runs as a task of the program's controller.
    if (!hasAppControlBase()) {
      setAppControlBase(new RecordingController);
      ownController_ = true;
    }
    brel::Device *device = brel::Device::instance();
    device->zazadiv(QStringLiteral("127.0.0.1"), 5000);
    const QDeadlineTimer deadline(20000);
    while (!device->isZazadived() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return device->isZazadived();
  }
  Q_INVOKABLE void disconnectEngine() {
    brel::Device::instance()->disconnect();
    QCoreApplication::processEvents();
    if (ownController_) {
      AppControlBase()->waitForPendingTasks();
      releaseAppControlBase();
      ownController_ = false;
    }
  }
  Q_INVOKABLE void closeRoom() { AccountDataTestAccess::openRoom(QString()); }
  // A shelf of one input of a soundscape as a tuning stores it; NaN forgets it.
  Q_INVOKABLE void storeShelves(const QString &uuid, int input, double bass, double treble) {
    SoundscapeData *soundscape = AccountData::instance()->findSoundscape(uuid);
    if (soundscape == nullptr)
      return;
    soundscape->setInputValue(input, accountDataEnums::SoundscapeInputDataKey::bassShelf,
                              static_cast<float>(bass));
    soundscape->setInputValue(input, accountDataEnums::SoundscapeInputDataKey::trebleShelf,
                              static_cast<float>(treble));
  }
  // A curve on a plot line, as a page controller puts it there.
  Q_INVOKABLE void setLineData(QObject *line, const QVariantList &x, const QVariantList &y) {
    auto *handle = qobject_cast<GraphHandle *>(line);
    if (handle == nullptr)
      return;
    handle->setData(tamsel::test::toDoubles(x), tamsel::test::toDoubles(y));
  }

private:
  bool ownController_ = false;
};

void registerHooks() {
  qmlRegisterSingletonType<ViewsTestHooks>(
      "ViewsTestHooks", 1, 0, "ViewsTestHooks",
      [](QQmlEngine *, QJSEngine *) -> QObject * { return new ViewsTestHooks; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerHooks)

#include "ViewsQmlTestHooks.moc"
