// The project file reader: every format from 0 to the current one.
#include "ProjectFileData.h"

#include "core/log/Log.h"
#include "wrappers/cloud/TqSystem.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// The first two bytes of the program's first-generation files, a zlib header.
constexpr char firstGenerationHeader[] = {'\x78', '\xDA'};

// Fields and the format version that first holds them.
enum FormatFrom : quint32 {
  // Each check compares the file's format with >=, so a field is read for its own version and
  // every later one. Two fields can share a version, as 5 does.
  RecordingDeviceFrom = 1,
  FramedVolumeInfoFrom = 2,
  MeasurementStateFrom = 3,
  ConfigurationFrom = 4,
  OtherApplicationsFrom = 5,
  SessionStateFrom = 5,
  ManufacturerModelFrom = 6,
  SoftwareVersionFrom = 7,
  UnsealedMeasurementFrom = 9,
  DesignStateFrom = 8,
  PlotDataCacheFrom = 10,
};

// Turns any failed read, such as running past the end, into a ReadFailed throw. decodeProjectFile
// catches it and stores it as the project's error.
void throwUnlessOk(const QDataStream &stream) {
  if (stream.status() != QDataStream::Ok)
    throw SerialisationError::ReadFailed;
}

// A QString checked against the bytes left first: Qt would grow the text
// block by block up to whatever length the file claims.
QString readText(QDataStream &stream) {
  // Qt stores a QString as a 32-bit byte count followed by UTF-16 units in the stream's byte
  // order.
  quint32 bytes = 0;
  stream >> bytes;
  throwUnlessOk(stream);
  // A count of all ones marks a null string, which comes back as an empty QString.
  if (bytes == 0xFFFFFFFF)
    return {};
  // UTF-16 needs an even count, so a claim of 7 bytes is refused. A claim of 40 bytes with only 20
  // left is also refused, and neither case allocates.
  if (bytes % 2 != 0 || qint64(bytes) > serialisation::bytesLeft(stream))
    throw SerialisationError::DataIntegrity;
  QString text(qsizetype(bytes / 2), Qt::Uninitialized);
  if (!serialisation::readRaw(stream, reinterpret_cast<char *>(text.data()), bytes))
    throw SerialisationError::DataIntegrity;
  // The units were copied raw, so each one is swapped from the stream's byte order into the
  // host's.
  if (stream.byteOrder() == QDataStream::BigEndian)
    for (QChar &c : text)
      c = QChar(qFromBigEndian(c.unicode()));
  else
    for (QChar &c : text)
      c = QChar(qFromLittleEndian(c.unicode()));
  return text;
}

// Rewinds the device to look at the first two bytes. A sequential device cannot rewind, so it is
// never reported as first-generation.
bool startsWithFirstGenerationHeader(QDataStream &stream) {
  QIODevice *device = stream.device();
  if (device == nullptr || device->isSequential() || !device->seek(0))
    return false;
  char head[2] = {};
  return device->read(head, 2) == 2 && head[0] == firstGenerationHeader[0] &&
         head[1] == firstGenerationHeader[1];
}

template <typename Blob> std::shared_ptr<Blob> readBlob(QDataStream &stream) {
  auto blob = std::make_shared<Blob>(nullptr, 0);
  stream >> *blob;
  throwUnlessOk(stream);
  return blob;
}

// Fields are read strictly in the writer's order. The format gates every field added after version
// 0, so an older file skips what it never held.
void decodeBody(QDataStream &stream, quint32 format, ProjectFileData &pfd) {
  pfd.sessionUuid = readText(stream);
  pfd.deviceUuid = readText(stream);
  if (format >= RecordingDeviceFrom) {
    RecordingDeviceSelection selection;
    selection.deviceName = readText(stream);
    readText(stream); // the calibration file: the project's own curve is used instead
    qint32 channel = 0;
    stream >> channel;
    throwUnlessOk(stream);
    selection.channel = channel;
    // The calibration is named after the project itself, so the project's own curve is used.
    selection.calibrationFile = pfd.name + QStringLiteral(".kestroproject");
    selection.calibrationType = 3;
    pfd.recordingDevice = std::move(selection);
  }

  bool hasMeasurement = false;
  stream >> hasMeasurement;
  throwUnlessOk(stream);
  if (hasMeasurement) {
    pfd.measurement = readBlob<brel::SerialisedMeasurement>(stream);
    // Formats before 9 hold a measurement sealed for one cloud session. It is opened only when the
    // running session's uuid matches the one read above; otherwise it is dropped and decoding
    // stops.
    if (format < UnsealedMeasurementFrom) {
      // Sealed for the cloud session that saved it.
      tq::System *cloud = tq::System::instance();
      if (cloud->sessionUuid() != pfd.sessionUuid) {
        pfd.measurement.reset();
        throw SerialisationError::SessionUuidMismatch;
      }
      cloud->decrypt(*pfd.measurement);
    }
  }
  bool hasDesign = false;
  stream >> hasDesign;
  throwUnlessOk(stream);
  if (hasDesign)
    pfd.filterDesign = readBlob<brel::SerialisedFilterDesign>(stream);

  // Without a saved text the default 2.0.0 stays, which logs as older than 2.2.2.
  if (format >= SoftwareVersionFrom)
    pfd.savedVersion = version::parseVersion(readText(stream));
  if (pfd.savedVersion < versionOf(2, 2, 2))
    LOG_INFO("Project saved with Ostrel version < 2.2.2");
  else
    LOG_INFO(QStringLiteral("Project saved with Ostrel version %1")
                 .arg(pfd.savedVersion.toString())
                 .toStdString());

  // The speaker count is not checked at once: a failed stream status stays set, so the check after
  // the volume info covers it.
  if (format >= ConfigurationFrom) {
    pfd.deviceConfiguration = readText(stream);
    qint32 speakers = 0;
    stream >> speakers;
    pfd.speakerCount = speakers;
  }
  if (format >= ManufacturerModelFrom) {
    pfd.manufacturer = readText(stream);
    pfd.model = readText(stream);
  }
  // From format 2 the volume info has its own framed reader; older files hold only the base
  // fields.
  if (format >= FramedVolumeInfoFrom)
    pfd.volumeControlInfo.read(stream);
  else
    stream >> static_cast<brel::VolumeControlInfo &>(pfd.volumeControlInfo);
  throwUnlessOk(stream);
  // Older files store no count, so it is taken from the speaker names: three names give 3, none
  // gives 0.
  if (format < ConfigurationFrom)
    pfd.speakerCount = int32_t(pfd.volumeControlInfo.speakerNames.size());

  if (format >= MeasurementStateFrom)
    pfd.measurementState.read(stream);
  if (format >= DesignStateFrom)
    pfd.designState.read(stream);
  if (format >= SessionStateFrom)
    pfd.sessionState = SessionInfoBase::readState(stream);
  // Decoded into the project itself; the process-wide cache is left untouched here.
  if (format >= PlotDataCacheFrom) {
    pfd.plotDataCache.emplace();
    pfd.plotDataCache->read(stream);
  }
  throwUnlessOk(stream);
  // Design state without a design blob is reset to defaults.
  if (!pfd.filterDesign)
    pfd.designState = brel::FilterDesign::SavedData();
}

} // namespace

// The header is format, project name and writing program's name. A failure while reading them is
// only caught here; the name check below then decides what the file is.
ProjectFileData decodeProjectFile(QDataStream &stream, const QString &appDisplayName) {
  ProjectFileData pfd;
  if (stream.status() != QDataStream::Ok) {
    pfd.error = SerialisationError::ReadFailed;
    return pfd;
  }
  quint32 format = 0;
  try {
    stream >> format;
    pfd.name = readText(stream);
    pfd.appName = readText(stream);
  } catch (SerialisationError::Code) {
    // Not a project of ours: told apart below.
  }
  // A file whose program name lacks the expected prefix is refused, and that includes a header too
  // short to read. A first-generation file is told apart by its leading bytes.
  if (!pfd.appName.startsWith(QStringLiteral("Kestro"))) {
    pfd.error = startsWithFirstGenerationHeader(stream) ? SerialisationError::TKCT
                                                        : SerialisationError::NotRecognised;
    return pfd;
  }
  if (format > projectFormatVersion) {
    pfd.error = SerialisationError::FormatVersion;
    return pfd;
  }
  // A project written under another program's name is accepted only from format 5 on.
  if (pfd.appName != appDisplayName && format < OtherApplicationsFrom) {
    pfd.error = SerialisationError::PlatformMismatch;
    return pfd;
  }
  try {
    decodeBody(stream, format, pfd);
  } catch (SerialisationError::Code code) {
    pfd.error = code;
  } catch (TamselZazadivResult::Code code) {
    pfd.error = code;
  }
  // On any error the measurement blob is dropped, so a failed decode hands back no measurement.
  if (pfd.error)
    pfd.measurement.reset();
  return pfd;
}
