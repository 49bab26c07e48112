// Project files: the writer's bytes, the decoder of every format version
// (fixtures made by a writer of each old layout), damaged and hostile files,
// and loads against the engine stand-in's simulated processor.
#include "AppTestSupport.h"
#include "DesignEngine.h"
#include "EngineCallLog.h"
#include "EngineTest.h"

#include "core/app/ProjectFileData.h"
#include "core/records/PlotDataCache.h"
#include "core/session/SessionInfoBase.h"
#include "util/FileUtils.h"
#include "wrappers/design/BrelFilterDesign.h"
#include "wrappers/device/Device.h"
#include "wrappers/measurement/Measurement.h"

#include <brel_test.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using brel::Device;
using brel::FilterDesign;
using brel::Measurement;

// Exercises the project-file format from both ends. OldProject::write lays out a project's fields
// the way each format version did, and decode feeds those bytes to decodeProjectFile with the same
// stream version, so the ProjectDecoder tests can check which version carries which field, and
// that cut, flipped, oversized or foreign files end in an error code. The ProjectLoads fixture
// connects to the simulated processor, measures, saves with saveState and loads with loadState. It
// waits for the single loadProjectFinished signal and for the controller's pending tasks to drain
// before it checks engine calls, session state and notifications.
const QString ourApp = QStringLiteral("Kestro Desktop");

// The fields of a project as the program wrote them in some format version;
// write() lays them out as that version did.
struct OldProject {
  // Defaults to the newest version; tests lower it to get an older layout, and the first test
  // walks every value from 0 up to and including this one.
  quint32 format = projectFormatVersion;
  QString name = QStringLiteral("Room");
  QString appName = ourApp;
  // Empty by default; the sealed-measurement test sets another session's id, which the decoder
  // refuses only when a measurement blob is also present.
  QString sessionUuid;
  QString deviceUuid = QStringLiteral("device-uuid");
  QString recordingDevice = QStringLiteral("USB Mic");
  // Written from format 1 on, but the decoded record does not give this path back; the first test
  // expects the project's own file name in its place.
  QString calibrationFile = QStringLiteral("/home/someone/mic.txt");
  qint32 channel = 1;
  QByteArray measurement; // empty: none
  QByteArray design;      // empty: none
  QString softwareVersion = QStringLiteral("3.5.0");
  QString configuration = QStringLiteral("5.1");
  // Stored only from format 4; with two speakers but three names below, the first test can tell
  // whether the decoder took the stored count or counted the names.
  qint32 speakers = 2;
  QString manufacturer = QStringLiteral("Tamsel");
  QString model = QStringLiteral("AVR-1");
  QList<QString> speakerNames = {QStringLiteral("Left"), QStringLiteral("Right"),
                                 QStringLiteral("Centre")};
  double masterFraction = 0.25;
  double micFraction = 0.5;
  // Reaches the file only inside the design record (format 8 and later), and the decoder keeps
  // that record only when a design blob is present.
  qint32 technology = Technology::Veltra;

  QByteArray write() const {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // Pinned so that doubles and texts are encoded exactly as decode() reads them, since it sets
    // the same stream version.
    s.setVersion(QDataStream::Qt_5_6);
    // The format goes out as a signed 32-bit value, so 0xFFFFFFFF is written as the same four
    // bytes that the decoder then reads unsigned.
    s << qint32(format) << name << appName << sessionUuid << deviceUuid;
    if (format >= 1)
      s << recordingDevice << calibrationFile << channel;
    writeBlob(s, measurement);
    writeBlob(s, design);
    // The order of these checks is the byte order of the file, not the order in which versions
    // added fields: the software version (7) comes before the configuration (4) and the names (6).
    if (format >= 7)
      s << softwareVersion;
    if (format >= 4)
      s << configuration << speakers;
    if (format >= 6)
      s << manufacturer << model;
    // Every version carries the volume record; only its framing differs, so the first test expects
    // the master fraction and all three names back in each case.
    brel::SerialisableVolumeControlInfo volume;
    volume.masterFraction = masterFraction;
    volume.micFraction = micFraction;
    volume.stimuliFractions = {0.1, 0.2, 0.3};
    volume.speakerNames = speakerNames;
    volume.speakerTypes = QList<qint32>(speakerNames.size(), 0);
    if (format >= 2) {
      volume.write(s);
    } else {
      // The older unframed form: the five fields alone.
      s << qint32(volume.stimuliFractions.size());
      for (double fraction : volume.stimuliFractions)
        s << fraction;
      s << volume.micFraction << volume.masterFraction;
      s << qint32(volume.speakerNames.size());
      for (const QString &speaker : volume.speakerNames)
        s << speaker;
      s << qint32(volume.speakerTypes.size());
      for (qint32 type : volume.speakerTypes)
        s << type;
    }
    if (format >= 3) {
      Measurement::SavedData state;
      // One estimate, so the decoded list has size 1 from format 3 on and stays empty below it.
      state.snrEstimates = {{12.5F, 13.5F}};
      state.write(s);
    }
    if (format >= 8) {
      FilterDesign::SavedData state;
      // 400 and the chosen technology differ from the default record (0, Kestro), so a test can
      // tell whether this record or the default one came back.
      state.designState = 400;
      state.technology = technology;
      state.phaseCorrFull = true;
      state.write(s);
    }
    // Writes whatever the live session holds; the tests only check that a session state is present
    // from format 5.
    if (format >= 5)
      SessionInfo().saveState(s);
    if (format >= 10) {
      // One curve of three points under the key "p0c1", which the first test looks up to confirm
      // that the cache survives from format 10.
      PlotDataCache cache;
      PlotData curve;
      curve.xValues = {20.0, 200.0, 2000.0};
      curve.yValues = {-1.0, 0.0, 1.0};
      cache.set(QStringLiteral("p0c1"), curve);
      cache.write(s);
    }
    return bytes;
  }

private:
  // The presence flag, then the blob with its count.
  static void writeBlob(QDataStream &s, const QByteArray &blob) {
    // An empty array writes only the false flag, so an empty blob and "no blob" are the same on
    // disk.
    s << !blob.isEmpty();
    if (blob.isEmpty())
      return;
    // The count is a qint32 and the bytes go out raw with writeRawData, which adds no length of
    // its own, unlike streaming the QByteArray with operator<<.
    s << qint32(blob.size());
    s.writeRawData(blob.constData(), int(blob.size()));
  }
};

// Wraps the bytes in a read-only QBuffer and reads them at the writer's stream version; appName is
// what the file's application name is judged against.
ProjectFileData decode(const QByteArray &bytes, const QString &appName = ourApp) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  stream.setVersion(QDataStream::Qt_5_6);
  return decodeProjectFile(stream, appName);
}

// Emits each UTF-16 code unit high byte first, the form QDataStream uses for QString text; for
// example, 'A' becomes 00 41.
QByteArray utf16BigEndian(const QString &text) {
  QByteArray bytes;
  for (QChar c : text) {
    bytes.append(char(c.unicode() >> 8));
    bytes.append(char(c.unicode() & 0xFF));
  }
  return bytes;
}

// The prefix is the byte count, not the character count, as a big-endian quint32: a
// three-character text gets 00000006 followed by six bytes.
QByteArray lengthPrefixed(const QString &text) {
  const QByteArray body = utf16BigEndian(text);
  QByteArray bytes;
  QDataStream(&bytes, QIODevice::WriteOnly) << quint32(body.size());
  return bytes + body;
}

// Needs no engine, only the application object, since these tests decode bytes in memory or read
// them from files.
class ProjectDecoder : public ::testing::Test {
protected:
  void SetUp() override { tamsel::test::ensureApplication(); }
};

} // namespace

TEST_F(ProjectDecoder, EveryFormatVersionDecodesWhatItHolds) {
  for (quint32 format = 0; format <= projectFormatVersion; ++format) {
    SCOPED_TRACE(format);
    OldProject project;
    project.format = format;
    const ProjectFileData pfd = decode(project.write());
    // ASSERT_ returns from the whole test, so the first format that fails to decode also stops the
    // later formats from being tried.
    ASSERT_FALSE(pfd.error.has_value()) << *pfd.error;
    EXPECT_EQ(pfd.name, QStringLiteral("Room"));
    EXPECT_EQ(pfd.appName, ourApp);
    EXPECT_EQ(pfd.deviceUuid, QStringLiteral("device-uuid"));
    EXPECT_FALSE(pfd.measurement);
    EXPECT_FALSE(pfd.filterDesign);

    // Asserted so that the dereferences below run only when the record's presence matches the
    // version.
    ASSERT_EQ(pfd.recordingDevice.has_value(), format >= 1);
    if (pfd.recordingDevice) {
      EXPECT_EQ(pfd.recordingDevice->deviceName, QStringLiteral("USB Mic"));
      // The project's own curve stands in for the file it was measured with.
      EXPECT_EQ(pfd.recordingDevice->calibrationFile, QStringLiteral("Room.kestroproject"));
      EXPECT_EQ(pfd.recordingDevice->calibrationType, 3);
      EXPECT_EQ(pfd.recordingDevice->channel, 1);
      EXPECT_TRUE(pfd.recordingDevice->frequencies.empty());
    }
    // Files from before format 7 hold no version, and the decoder reports 2.0.0 for them.
    const version::Version expectedVersion = format >= 7 ? versionOf(3, 5, 0) : versionOf(2, 0, 0);
    EXPECT_EQ(pfd.savedVersion.toString(), expectedVersion.toString());
    EXPECT_EQ(pfd.deviceConfiguration.has_value(), format >= 4);
    // Before the count was stored, it is the number of speaker names.
    EXPECT_EQ(pfd.speakerCount, format >= 4 ? 2 : 3);
    EXPECT_EQ(pfd.manufacturer, format >= 6 ? QStringLiteral("Tamsel") : QString());
    EXPECT_EQ(pfd.model, format >= 6 ? QStringLiteral("AVR-1") : QString());
    EXPECT_EQ(pfd.volumeControlInfo.masterFraction, 0.25);
    // Three names in every version, because both volume framings carry the name list.
    EXPECT_EQ(pfd.volumeControlInfo.speakerNames.size(), 3);
    EXPECT_EQ(pfd.measurementState.snrEstimates.size(), format >= 3 ? 1U : 0U);
    EXPECT_EQ(pfd.sessionState.has_value(), format >= 5);
    // Asserted for the same reason as the recording device: get() below runs only when a cache was
    // decoded.
    ASSERT_EQ(pfd.plotDataCache.has_value(), format >= 10);
    if (pfd.plotDataCache) {
      EXPECT_EQ(pfd.plotDataCache->get(QStringLiteral("p0c1")).xValues.size(), 3);
    }
    // Without a design blob the design's record is the default one.
    EXPECT_EQ(pfd.designState.designState, 0);
    EXPECT_EQ(pfd.designState.technology, Technology::Kestro);
  }
}

TEST_F(ProjectDecoder, BlobsAndTheDesignRecordComeBackWithADesign) {
  OldProject project;
  // Format 9 carries the design record (from 8) but not the plot cache (from 10), which is why no
  // cache is expected below.
  project.format = 9;
  project.measurement = "MEASU";
  project.design = "DES";
  const QByteArray bytes = project.write();
  const ProjectFileData pfd = decode(bytes);
  ASSERT_FALSE(pfd.error.has_value()) << *pfd.error;
  ASSERT_TRUE(pfd.measurement);
  // The blob is compared through its data pointer and size, byte for byte against what was
  // written.
  EXPECT_EQ(QByteArray(pfd.measurement->data, pfd.measurement->size), QByteArray("MEASU"));
  ASSERT_TRUE(pfd.filterDesign);
  EXPECT_EQ(QByteArray(pfd.filterDesign->data, pfd.filterDesign->size), QByteArray("DES"));
  EXPECT_EQ(pfd.designState.designState, 400);
  EXPECT_EQ(pfd.designState.technology, Technology::Veltra);
  EXPECT_FALSE(pfd.plotDataCache.has_value());
}

TEST_F(ProjectDecoder, FilesThatAreNotProjectsOfThisProgramAreToldApart) {
  struct Case {
    const char *what;
    QByteArray bytes;
    // nullopt means this file must decode without any error.
    std::optional<int> error;
  };
  OldProject future;
  // One past the version that saveState stamps (10, as the writer test shows), so the header must
  // be refused as too new.
  future.format = 11;
  OldProject otherApp5;
  otherApp5.format = 5;
  otherApp5.appName = QStringLiteral("Kestro Mobile");
  // The same foreign application name is accepted at format 5 but refused as a platform mismatch
  // at format 4.
  OldProject otherApp4 = otherApp5;
  otherApp4.format = 4;
  OldProject negative;
  negative.format = 0xFFFFFFFF; // compared unsigned: far in the future
  QByteArray foreignName;
  // Only a format, a name and an unknown application name, with nothing after them: the expected
  // NotRecognised shows that the name is judged before any later field is read.
  QDataStream(&foreignName, QIODevice::WriteOnly)
      << qint32(10) << QStringLiteral("Room") << QStringLiteral("Other program");
  const std::vector<Case> cases = {
      {"format 11", future.write(), SerialisationError::FormatVersion},
      {"format -1", negative.write(), SerialisationError::FormatVersion},
      {"first generation", QByteArray("\x78\xDA\x01\x02\x03\x04\x05\x06", 8),
       SerialisationError::TKCT},
      {"another program's file", foreignName, SerialisationError::NotRecognised},
      {"a text file", QByteArray("hello, world\n"), SerialisationError::NotRecognised},
      {"empty", QByteArray(), SerialisationError::NotRecognised},
      {"format 5 of another application", otherApp5.write(), std::nullopt},
      {"format 4 of another application", otherApp4.write(), SerialisationError::PlatformMismatch},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const ProjectFileData pfd = decode(c.bytes);
    EXPECT_EQ(pfd.error, c.error);
    // For a refused format version, the fields after the header must stay at their defaults.
    if (c.error && *c.error == SerialisationError::FormatVersion) {
      // Nothing past the header is decoded.
      EXPECT_TRUE(pfd.deviceUuid.isEmpty());
      EXPECT_FALSE(pfd.recordingDevice.has_value());
    }
  }
}

TEST_F(ProjectDecoder, ASealedMeasurementOfAnotherSessionIsRefused) {
  OldProject sealed;
  sealed.format = 8;
  sealed.sessionUuid = QStringLiteral("another-session");
  // The first write has no measurement blob, so the different session id alone does not cause a
  // refusal.
  QByteArray bytes = sealed.write();
  // Without a measurement the same file loads.
  EXPECT_FALSE(decode(bytes).error.has_value());

  sealed.measurement = "SEAL";
  const QByteArray withMeasurement = sealed.write();
  const ProjectFileData pfd = decode(withMeasurement);
  EXPECT_EQ(pfd.error, SerialisationError::SessionUuidMismatch);
  // The refused measurement is not handed back, even though its bytes were read.
  EXPECT_FALSE(pfd.measurement);
}

TEST_F(ProjectDecoder, TruncatedCorruptedAndHostileFilesFailCleanly) {
  OldProject project;
  const QByteArray whole = project.write();
  ASSERT_FALSE(decode(whole).error.has_value());

  // Cut at every point: always an error, never a project that looks whole.
  for (qsizetype cut = 0; cut < whole.size(); ++cut) {
    // Cuts run from 0 (an empty file) to one byte short of the whole file; every one must report
    // an error.
    const ProjectFileData pfd = decode(whole.left(cut));
    ASSERT_TRUE(pfd.error.has_value()) << "cut at " << cut;
  }

  // Every byte flipped in turn: decoded or refused, nothing else.
  int refused = 0;
  for (qsizetype at = 0; at < whole.size(); ++at) {
    // Each byte is flipped three ways (all bits, the top bit, the lowest bit), giving three
    // decodes per byte of the file.
    for (const char mask : {'\xFF', '\x80', '\x01'}) {
      QByteArray damaged = whole;
      damaged[at] = char(damaged[at] ^ mask);
      if (decode(damaged).error)
        ++refused;
    }
  }
  // At least one flip must be caught; the others may decode, as long as the decode returns.
  EXPECT_GT(refused, 0);

  // Lengths that claim far more than the file holds are refused before
  // anything is allocated for them.
  QByteArray hugeName;
  // A name length of almost 2 GiB with no text after it: because the name is the first field, the
  // file is judged not to be a project.
  QDataStream(&hugeName, QIODevice::WriteOnly) << qint32(10) << quint32(0x7FFFFFFE);
  EXPECT_EQ(decode(hugeName).error, SerialisationError::NotRecognised);
  QByteArray hugeBlob;
  {
    QDataStream s(&hugeBlob, QIODevice::WriteOnly);
    // The header and recording-device fields of format 10, then a present flag and a blob count
    // near 2 GiB with no bytes after it; past the header, such a lie is a data-integrity error.
    s << qint32(10) << project.name << project.appName << project.sessionUuid << project.deviceUuid
      << project.recordingDevice << project.calibrationFile << project.channel << true
      << qint32(0x7FFFFFF0);
  }
  EXPECT_EQ(decode(hugeBlob).error, SerialisationError::DataIntegrity);
  QByteArray hugeText;
  {
    QDataStream s(&hugeText, QIODevice::WriteOnly);
    // A huge length in the session-id position gives DataIntegrity, whereas the same kind of
    // length in the name position gives NotRecognised.
    s << qint32(10) << project.name << project.appName << quint32(0xFFFFFFF0);
  }
  EXPECT_EQ(decode(hugeText).error, SerialisationError::DataIntegrity);
}

TEST_F(ProjectDecoder, TheFuzzSeedsAreWholeProjects) {
  // The seed folder comes from a build macro; every file in it must load as a complete project
  // named "Room".
  const QDir seeds(QStringLiteral(TAMSEL_PROJECT_SEEDS));
  const QStringList files = seeds.entryList(QDir::Files);
  // At least eleven files are required, so a missing or empty folder fails instead of passing with
  // nothing checked.
  ASSERT_GE(files.size(), 11);
  for (const QString &file : files) {
    SCOPED_TRACE(file.toStdString());
    const ProjectFileData pfd =
        AppControllerBase::loadProjectFileData(QFileInfo(seeds.filePath(file)));
    EXPECT_FALSE(pfd.error.has_value()) << *pfd.error;
    EXPECT_EQ(pfd.name, QStringLiteral("Room"));
  }
}

TEST_F(ProjectDecoder, AFileThatCannotBeOpenedGivesTheDefaultRecord) {
  QTemporaryDir folder;
  // An unopenable file gives a default record with no error here; the asynchronous load reports
  // ReadFailed for the same case.
  const ProjectFileData missing =
      AppControllerBase::loadProjectFileData(QFileInfo(folder.filePath("none.kestroproject")));
  EXPECT_FALSE(missing.error.has_value());
  EXPECT_TRUE(missing.name.isEmpty());

  OldProject project;
  QFile file(folder.filePath(QStringLiteral("room.kestroproject")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(project.write());
  file.close();
  const ProjectFileData read = AppControllerBase::loadProjectFileData(QFileInfo(file));
  EXPECT_FALSE(read.error.has_value());
  EXPECT_EQ(read.name, QStringLiteral("Room"));
}

// ---- Writing and loading, against the simulated processor ----

namespace {

// Each test runs against the simulated processor, with a fresh design engine and a temporary
// folder for project files.
class ProjectLoads : public tamsel::test::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    tamsel::test::startDesignEngineAfresh();
    ASSERT_TRUE(folder.isValid());
  }
  void TearDown() override {
    // The forced delay is cleared first, so that a test which slowed brel_measure_resume does not
    // slow the tests after it.
    brel_test_set_delay("brel_measure_resume", 0);
    FilterDesign::instance()->destroy();
    Measurement::instance()->destroy();
    EngineTest::TearDown();
    // The session's recording device is cleared after the engine's teardown, so the next test
    // starts without one.
    SessionInfo().setRecordingDevice(QString());
  }
  RecordingController &controller() {
    // The controller under test is the application's controller object, cast to the recording
    // controller whose log and notifications the tests read.
    return *static_cast<RecordingController *>(AppControlBase());
  }

  void connectToTheSimulatedProcessor() {
    ASSERT_NO_FATAL_FAILURE(EngineTest::connectToTheSimulatedProcessor());
    // The session takes the connected processor's name after the base connection succeeds.
    SessionInfo().setDeviceName(device->name());
  }
  // The device's own microphone records; these positions are measured.
  void measure(const char *positions, const std::vector<int> &measured) {
    ASSERT_TRUE(controller().setRecordingDevice(device->name(), false, true));
    // Resumes a ready measurement blob for the given positions, then reports each listed position
    // as completed so that the session marks it measured.
    const auto blob = tamsel::test::readyMeasurement(positions);
    measurement->resume(*blob);
    for (int position : measured)
      emit measurement->measurementCompletedOk(position);
  }
  LoadResult load(const QString &path, bool ignoreConfigurationMismatch = false) {
    // The spy is attached before loadState, so an emission that happens at once is still counted.
    QSignalSpy finished(&controller(), &AppControllerBase::loadProjectFinished);
    controller().loadState(path, ignoreConfigurationMismatch);
    // It first waits up to 30 s for the end signal, then for the task count to reach zero, then
    // runs queued events so that late slots finish before the caller checks anything.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return controller().pendingTaskCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1) << "one end per load";
    if (finished.isEmpty())
      return {-1, -1, {}};
    // The second signal argument must be the path that was asked for.
    EXPECT_EQ(finished[0][1].toString(), path);
    return finished[0][0].value<LoadResult>();
  }
  QString writeFile(const QString &name, const QByteArray &bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    // The QFile closes when it goes out of scope, so the bytes are on disk before the path is
    // returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // A project of the connected processor as a fixture writer lays it out.
  OldProject projectOfThisDevice() {
    OldProject project;
    // Uuid, configuration, speaker count, manufacturer and model are copied from the device, so
    // that the configuration and model checks pass unless a test changes one of them.
    project.deviceUuid = device->uuid();
    project.configuration = device->configuration();
    project.speakers = device->numSpeakers();
    project.manufacturer = device->manufacturer();
    project.model = device->model();
    project.recordingDevice = device->name();
    project.channel = 0;
    project.technology = Technology::Kestro;
    return project;
  }

  // The singletons are captured when the fixture is constructed; TearDown destroys the design and
  // measurement through them.
  Device *device = Device::instance();
  Measurement *measurement = Measurement::instance();
  FilterDesign *design = FilterDesign::instance();
  QTemporaryDir folder;
};

} // namespace

TEST_F(ProjectLoads, TheWriterLaysOutTheFieldsInOrder) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  const QString path = folder.filePath(QStringLiteral("Room.kestroproject"));
  ASSERT_EQ(controller().saveState(path, QStringLiteral("Room"), false), 0);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();

  // The expected prefix is built field by field: the format, the name and application name with
  // their byte counts, an empty session text, and the device's uuid.
  QByteArray expected = QByteArray::fromHex("0000000A");
  expected += QByteArray::fromHex("00000008 0052006F006F006D");
  expected += QByteArray::fromHex("0000001C") + utf16BigEndian(ourApp);
  expected += QByteArray::fromHex("00000000"); // no cloud session: an empty text
  expected += lengthPrefixed(device->uuid());
  // No measurement yet: the project's recording device, none; then neither blob.
  expected += QByteArray::fromHex("00000000 00000000 00000000 00 00");
  expected += lengthPrefixed(QStringLiteral("3.13.16"));
  expected += lengthPrefixed(device->configuration());
  QByteArray speakers;
  QDataStream(&speakers, QIODevice::WriteOnly) << qint32(device->numSpeakers());
  expected += speakers + lengthPrefixed(device->manufacturer()) + lengthPrefixed(device->model());
  // A fixed four-byte value follows the model; the byte comparison stops there, and the rest of
  // the file is checked only by decoding it.
  expected += QByteArray::fromHex("12345678");
  ASSERT_TRUE(bytes.startsWith(expected)) << bytes.left(expected.size()).toHex().toStdString();

  const ProjectFileData pfd = AppControllerBase::loadProjectFileData(QFileInfo(path));
  ASSERT_FALSE(pfd.error.has_value()) << *pfd.error;
  EXPECT_EQ(pfd.name, QStringLiteral("Room"));
  // The saved version is the running program's own, which differs from the 3.5.0 of the fixtures.
  EXPECT_EQ(pfd.savedVersion.toString(), QStringLiteral("3.13.16"));
  EXPECT_EQ(pfd.speakerCount, device->numSpeakers());
  EXPECT_TRUE(pfd.sessionState.has_value());
  EXPECT_TRUE(pfd.plotDataCache.has_value());
}

TEST_F(ProjectLoads, SavingReportsItsOutcomeAndRunsThePostSaveActionOnlyAfterACommit) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  int actions = 0;
  // Counts saveToPlotDataCache emissions; the check at the end shows that the blocked save never
  // emitted one.
  int cacheRequests = 0;
  QObject::connect(&controller(), &AppControllerBase::saveToPlotDataCache,
                   [&cacheRequests] { ++cacheRequests; });

  // A folder where the file should be: nothing committed, the action dropped.
  const QString blocked = folder.filePath(QStringLiteral("blocked"));
  // A folder at the target path makes opening the file for writing fail, so the save returns
  // WriteFailed.
  ASSERT_TRUE(QDir().mkpath(blocked));
  controller().setPostSaveAction([&actions] { ++actions; });
  // Marked unsaved beforehand, so the check after the failure shows the mark is kept.
  SessionInfo().setUnsavedWork(true);
  EXPECT_EQ(controller().saveState(blocked, QStringLiteral("Room"), true),
            SerialisationError::WriteFailed);
  QCoreApplication::processEvents();
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(SessionInfo().hasUnsavedWork());

  // An engine code while writing becomes the result; the old file stays.
  const QString path = writeFile(QStringLiteral("Kept.kestroproject"), "old bytes");
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0]})", {0}));
  controller().setPostSaveAction([&actions] { ++actions; });
  // The forced result makes brel_measure_details fail during the save, so the engine's code comes
  // back as the save's result.
  brel_test_force_result("brel_measure_details", BREL_GENERAL_ERROR, 1);
  EXPECT_EQ(controller().saveState(path, QStringLiteral("Room"), true), BREL_GENERAL_ERROR);
  {
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The earlier file content must be untouched after the failed save.
    EXPECT_EQ(kept.readAll(), QByteArray("old bytes"));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(actions, 0);

  // Committed: marked saved, the action posted once.
  controller().setPostSaveAction([&actions] { ++actions; });
  EXPECT_EQ(controller().saveState(path, QStringLiteral("Room"), true), 0);
  EXPECT_FALSE(SessionInfo().hasUnsavedWork());
  EXPECT_EQ(actions, 0) << "posted, not run in place";
  // qWaitFor runs the event loop, which is where the posted action runs exactly once.
  EXPECT_TRUE(QTest::qWaitFor([&actions] { return actions == 1; }));
  // The folder was never opened for writing: two saves asked the pages.
  EXPECT_EQ(cacheRequests, 2);
  // This successful save had a measurement, so the file now carries its blob.
  EXPECT_TRUE(AppControllerBase::loadProjectFileData(QFileInfo(path)).measurement);
}

TEST_F(ProjectLoads, ASavedProjectIsLoadedBackIntoTheEngineAndTheSession) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0, 1]})", {0, 1}));
  // The design is taken four steps until it is preprocessed, so that the load can show it was
  // resumed at that stage.
  design->initialise(nullptr, Technology::Kestro);
  ASSERT_NO_FATAL_FAILURE(tamsel::test::walkDesign(4));
  ASSERT_TRUE(design->isPreprocessed());
  const QString path = folder.filePath(QStringLiteral("Room.kestroproject"));
  ASSERT_EQ(controller().saveState(path, QStringLiteral("Room"), true), 0);

  // The work is gone.
  design->destroy();
  measurement->destroy();
  emit measurement->measurementInitialised();
  ASSERT_FALSE(SessionInfo().isPositionMeasured(0));
  // Calls are cleared so that the checks below see only the load's engine calls.
  brel_test_clear_calls();

  const LoadResult result = load(path);
  EXPECT_EQ(result.errorCode, 0);
  EXPECT_EQ(result.rollbackErrorCode, 0);
  EXPECT_TRUE(result.arguments.isEmpty());
  EXPECT_TRUE(measurement->isCreated());
  EXPECT_TRUE(design->isPreprocessed()) << "resumed where it was, not made anew";
  EXPECT_FALSE(tamsel::test::engineCalls("brel_design_resume").empty());
  EXPECT_TRUE(tamsel::test::engineCalls("brel_design_create").empty());
  EXPECT_TRUE(SessionInfo().isPositionMeasured(0));
  EXPECT_TRUE(SessionInfo().isPositionMeasured(1));
  // A 16-point response for positions 0 to 1 only exists if the measurement really came back.
  EXPECT_EQ(measurement->getMagnitudeResponse(0, 1, 16).xValues.size(), 16);
  EXPECT_FALSE(tamsel::test::engineCalls("brel_measure_resume").empty());
  // The pages get their state once, and the session-state hook runs once, per load.
  EXPECT_EQ(controller().log.count(QStringLiteral("loadAppSpecificState")), 1);
  EXPECT_EQ(controller().log.count(QStringLiteral("sessionStateLoaded")), 1);
  EXPECT_EQ(SessionInfo().currentlyLoadedProjectName(), QStringLiteral("Room"));
  EXPECT_EQ(SessionInfo().getCurrentProjectPath(), QFileInfo(path).absoluteFilePath());
  // Same device, same program: nothing to tell about the project.
  for (const MessageId::Id id : {MessageId::Older_current_version, MessageId::Fail_restore_recdev,
                                 MessageId::Fail_restore_measurement,
                                 MessageId::Warn_different_device_uuid, MessageId::Model_mismatch})
    EXPECT_TRUE(controller().shownNotifications(id).empty()) << int(id);
}

TEST_F(ProjectLoads, AFailureWhileApplyingPutsThePreviousWorkBack) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0, 1]})", {0, 1}));
  const QString path = folder.filePath(QStringLiteral("Room.kestroproject"));
  ASSERT_EQ(controller().saveState(path, QStringLiteral("Room"), true), 0);

  // Other work is under way when the project is loaded.
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0, 1, 2]})", {0, 1, 2}));
  // The log is cleared so the counts below cover only the load.
  controller().log.clear();
  // The project's design is made anew from its measurement: that fails.
  brel_test_force_result("brel_design_create", BREL_GENERAL_ERROR, 1);

  const LoadResult result = load(path);
  EXPECT_EQ(result.errorCode, BREL_GENERAL_ERROR);
  // The load failed, but putting the old work back succeeded.
  EXPECT_EQ(result.rollbackErrorCode, 0);
  EXPECT_TRUE(measurement->isCreated());
  // Position 2 exists only in the newer work, so finding it proves the earlier state was restored.
  EXPECT_EQ(measurement->getMagnitudeResponse(0, 2, 16).xValues.size(), 16);
  EXPECT_TRUE(SessionInfo().isPositionMeasured(2));
  // The failed creation leaves no design, even though the pages were restored.
  EXPECT_FALSE(design->isInitialised());
  // The pages are given back what they held before (the project's own state
  // was never reached).
  EXPECT_EQ(controller().log.count(QStringLiteral("saveAppSpecificState")), 1);
  EXPECT_EQ(controller().log.count(QStringLiteral("loadAppSpecificState")), 1);
  // A failed load does not record the project as the loaded one.
  EXPECT_TRUE(SessionInfo().currentlyLoadedProjectName().isEmpty());
}

TEST_F(ProjectLoads, AProjectOfAnotherConfigurationIsRefusedWithNothingChanged) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0]})", {0}));
  struct Case {
    const char *what;
    std::function<void(OldProject &)> change;
    bool ignoreConfigurationMismatch;
    int code;
    QVariantList arguments;
  };
  // Each case changes one field of a device-matching project; the speaker count is refused even
  // when configuration mismatches are to be ignored, and its argument is the unsigned count.
  const std::vector<Case> cases = {
      {"configuration text",
       [](OldProject &p) { p.configuration = QStringLiteral("7.1.4"); },
       false,
       SerialisationError::DeviceConfigurationMismatch,
       {QStringLiteral("7.1.4")}},
      {"speaker count, even when told to ignore the configuration",
       [](OldProject &p) {
         p.configuration = QStringLiteral("7.1.4");
         p.speakers = 12;
       },
       true,
       SerialisationError::DeviceConfigurationMismatch,
       {12U}},
      {"manufacturer",
       [](OldProject &p) { p.manufacturer = QStringLiteral("Other"); },
       false,
       SerialisationError::DeviceManufacturerModelMismatch,
       {}},
      {"another application's old format",
       [](OldProject &p) {
         p.format = 3;
         p.appName = QStringLiteral("Kestro Mobile");
       },
       false,
       SerialisationError::PlatformMismatch,
       {QStringLiteral("Kestro Mobile")}},
      {"newer program, other configuration",
       [](OldProject &p) {
         p.softwareVersion = QStringLiteral("99.1.2");
         p.configuration = QStringLiteral("2.0");
       },
       false,
       SerialisationError::DeviceConfigurationMismatch,
       {QStringLiteral("2.0")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    OldProject project = projectOfThisDevice();
    c.change(project);
    QVariantList arguments = c.arguments;
    // The expected argument joins the manufacturer and the device's model, so it can only be built
    // once the device is known.
    if (c.code == SerialisationError::DeviceManufacturerModelMismatch)
      arguments = {QStringLiteral("Other, ") + device->model()};
    // Each case overwrites the same file name, and the notifications and engine calls are cleared,
    // so the checks see only this case.
    const QString path = writeFile(QStringLiteral("p.kestroproject"), project.write());
    controller().notifications.clear();
    brel_test_clear_calls();

    const LoadResult result = load(path, c.ignoreConfigurationMismatch);
    EXPECT_EQ(result.errorCode, c.code);
    EXPECT_EQ(result.rollbackErrorCode, 0);
    EXPECT_EQ(result.arguments, arguments);
    // Nothing was touched: the measurement is the one measured before.
    EXPECT_TRUE(measurement->isCreated());
    EXPECT_TRUE(SessionInfo().isPositionMeasured(0));
    // No destroy and no resume shows the refusal came before the engine was touched.
    EXPECT_TRUE(tamsel::test::engineCalls("brel_measure_destroy").empty());
    EXPECT_TRUE(tamsel::test::engineCalls("brel_measure_resume").empty());
    const auto older = controller().shownNotifications(MessageId::Older_current_version);
    // Only the case saved by a newer program shows the older-version dialogue, with the saved
    // version, the running version and the file path as its parameters.
    if (project.softwareVersion == QStringLiteral("99.1.2")) {
      ASSERT_EQ(older.size(), 1U);
      EXPECT_EQ(older[0].parameters.value(QStringLiteral("savedversion")).toString(),
                QStringLiteral("99.1.2"));
      EXPECT_EQ(older[0].parameters.value(QStringLiteral("currentversion")).toString(),
                QStringLiteral("3.13.16"));
      EXPECT_EQ(older[0].parameters.value(QStringLiteral("name")).toString(), path);
      EXPECT_EQ(older[0].modality, AppControllerBase::Dialogue);
    } else {
      EXPECT_TRUE(older.empty());
    }
  }

  // A file that cannot be read ends once, with its code.
  const LoadResult missing = load(folder.filePath(QStringLiteral("missing.kestroproject")));
  EXPECT_EQ(missing.errorCode, SerialisationError::ReadFailed);
  const LoadResult damaged =
      load(writeFile(QStringLiteral("cut.kestroproject"), projectOfThisDevice().write().left(90)));
  EXPECT_NE(damaged.errorCode, 0);
  EXPECT_TRUE(SessionInfo().isPositionMeasured(0));
}

TEST_F(ProjectLoads, AProjectWithoutAMeasurementKeepsItsRecordingDeviceAndTellsOfAnotherUnit) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  OldProject project = projectOfThisDevice();
  // Another unit's uuid only warns; with no measurement blob, nothing is resumed.
  project.deviceUuid = QStringLiteral("another unit");
  const QString path = writeFile(QStringLiteral("p.kestroproject"), project.write());
  brel_test_clear_calls();

  const LoadResult result = load(path);
  EXPECT_EQ(result.errorCode, 0);
  EXPECT_TRUE(tamsel::test::engineCalls("brel_measure_resume").empty());
  EXPECT_TRUE(measurement->isCreated()) << "ready to measure with the project's microphone";
  EXPECT_TRUE(controller().shownNotifications(MessageId::Fail_restore_measurement).empty());
  EXPECT_TRUE(controller().shownNotifications(MessageId::Fail_restore_recdev).empty());
  EXPECT_EQ(controller().shownNotifications(MessageId::Warn_different_device_uuid).size(), 1U);
}

TEST_F(ProjectLoads, ALoadRunsInTheBackgroundAsACountedTask) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0]})", {0}));
  const QString path = folder.filePath(QStringLiteral("Room.kestroproject"));
  ASSERT_EQ(controller().saveState(path, QStringLiteral("Room"), false), 0);
  // A 400 ms delay on resume is longer than the 300 ms bound below, so a quick return shows that
  // loadState does not wait for the engine.
  brel_test_set_delay("brel_measure_resume", 400);

  QSignalSpy finished(&controller(), &AppControllerBase::loadProjectFinished);
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  // A 20 ms ticker; more than five ticks means the event loop turned for at least about 100 ms
  // while the load was running.
  ticker.start(20);
  QElapsedTimer clock;
  clock.start();
  controller().loadState(path, false);
  EXPECT_LT(clock.elapsed(), 300) << "returns at once";
  // The load counts as one pending task until its end signal.
  EXPECT_EQ(controller().pendingTaskCount(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 30000));
  // The GUI thread kept running while the engine worked.
  EXPECT_GT(ticks, 5);
  EXPECT_EQ(finished[0][0].value<LoadResult>().errorCode, 0);
  ASSERT_TRUE(QTest::qWaitFor([this] { return controller().pendingTaskCount() == 0; }));
}

TEST_F(ProjectLoads, AProjectWhoseRecordingDeviceIsMissingKeepsItsMeasurementForTheDesign) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  OldProject project = projectOfThisDevice();
  // A device name that the session cannot find, which triggers the recording-device notification.
  project.recordingDevice = QStringLiteral("A microphone no longer plugged in");
  const auto blob = tamsel::test::readyMeasurement(R"({"positions": [0, 1]})");
  project.measurement = QByteArray(blob->data, blob->size);
  const QString path = writeFile(QStringLiteral("p.kestroproject"), project.write());

  const LoadResult result = load(path);
  EXPECT_EQ(result.errorCode, 0);
  EXPECT_EQ(controller().shownNotifications(MessageId::Fail_restore_recdev).size(), 1U);
  EXPECT_TRUE(controller().shownNotifications(MessageId::Fail_restore_measurement).empty());
  // Nothing to measure with, but the design is made from the project's measurement.
  EXPECT_FALSE(measurement->isCreated());
  EXPECT_TRUE(design->isInitialised());

  // Saved again without an engine measurement: the project's recording device
  // is written, so that it is not lost.
  const QString again = folder.filePath(QStringLiteral("again.kestroproject"));
  // Saving without an engine measurement still writes the recording device read from the project.
  ASSERT_EQ(controller().saveState(again, QStringLiteral("Again"), false), 0);
  const ProjectFileData saved = AppControllerBase::loadProjectFileData(QFileInfo(again));
  ASSERT_TRUE(saved.recordingDevice.has_value());
  EXPECT_EQ(saved.recordingDevice->deviceName, project.recordingDevice);
}

// 256 bytes of 0xFF written into the middle of a saved project's curve data
// make values that are no numbers: the load is refused as damaged and the
// work of the session stays as it was.
TEST_F(ProjectLoads, ACurveDamagedInTheFileIsRefusedAndTheWorkStays) {
  ASSERT_NO_FATAL_FAILURE(connectToTheSimulatedProcessor());
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0, 1]})", {0, 1}));
  PlotDataCache &cache = *PlotDataCache::instance();
  QList<double> x, y;
  // 1000 points: x from 20 to 20000 in steps of 20, and y a sine scaled to ±6.
  for (int i = 0; i < 1000; ++i) {
    x.append(20.0 + i * 20.0);
    y.append(std::sin(i * 0.01) * 6.0);
  }
  cache.set(QStringLiteral("response"), PlotData(x, y));
  const QString path = folder.filePath(QStringLiteral("Room.kestroproject"));
  // Saved after the curve is cached, so the curve's bytes end up in the file, which the search
  // below confirms.
  ASSERT_EQ(controller().saveState(path, QStringLiteral("Room"), false), 0);
  ASSERT_FALSE(AppControllerBase::loadProjectFileData(QFileInfo(path)).error.has_value());

  QByteArray bytes;
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    bytes = file.readAll();
  }
  QByteArray yBytes;
  {
    // The y values are serialised the same way as in the file, so that their bytes can be found in
    // it.
    QDataStream values(&yBytes, QIODevice::WriteOnly);
    values.setVersion(QDataStream::Qt_5_6);
    for (const double value : y)
      values << value;
  }
  const qsizetype at = bytes.indexOf(yBytes);
  ASSERT_GE(at, 0) << "the curve is in the file";
  // The y bytes are 1000 × 8 = 8000 long, so 256 bytes from at + 3872 to at + 4128 become all
  // ones: 32 doubles with every bit set.
  bytes.replace(at + yBytes.size() / 2 - 128, 256, QByteArray(256, '\xFF'));
  writeFile(QStringLiteral("Room.kestroproject"), bytes);

  // The work of the session meanwhile: other curves, the measurement of three positions.
  cache.clear();
  cache.set(QStringLiteral("current"), PlotData({1.0, 2.0}, {3.0, 4.0}));
  ASSERT_NO_FATAL_FAILURE(measure(R"({"positions": [0, 1, 2]})", {0, 1, 2}));
  // Log and calls are cleared so the checks below count only the load's effects.
  controller().log.clear();
  brel_test_clear_calls();

  const LoadResult result = load(path);
  EXPECT_EQ(result.errorCode, SerialisationError::DataIntegrity);
  EXPECT_EQ(result.rollbackErrorCode, 0);
  EXPECT_TRUE(measurement->isCreated());
  EXPECT_TRUE(SessionInfo().isPositionMeasured(2));
  EXPECT_EQ(measurement->getMagnitudeResponse(0, 2, 16).xValues.size(), 16);
  EXPECT_TRUE(tamsel::test::engineCalls("brel_measure_resume").empty());
  EXPECT_TRUE(tamsel::test::engineCalls("brel_measure_destroy").empty());
  // The current curve is kept, and the damaged file's curve is not loaded at all.
  EXPECT_EQ(cache.get(QStringLiteral("current")).yValues, QList<double>({3.0, 4.0}));
  EXPECT_TRUE(cache.get(QStringLiteral("response")).xValues.isEmpty());
  // No page was given the project's state, because the damage was found before anything was
  // applied.
  EXPECT_EQ(controller().log.count(QStringLiteral("loadAppSpecificState")), 0);
  EXPECT_TRUE(SessionInfo().currentlyLoadedProjectName().isEmpty());
  // The cache is a singleton, so it is emptied to keep this test's curves out of later tests.
  cache.clear();
}
