/*
 * Gives the program's folders under the home and app-data locations, and builds file names that
 * carry one suffix, lose unsafe characters and do not clash with existing files. Whole files are
 * read or written through caller-supplied stream callbacks. Writes go through QSaveFile, so the
 * target is replaced only after the writer returns true, the stream reports no error and the
 * commit succeeds. Binary reads and writes share one QDataStream version so that their bytes
 * agree. Memory figures are parsed from Linux /proc files and come back in bytes, or -1.
 */
#include "FileUtils.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <fstream>
#include <string>

namespace {

// Fixing the version keeps the binary layout the same whichever Qt version writes or reads the
// file.
constexpr int binaryStreamVersion = QDataStream::Qt_5_6; // 17

// The sub path is appended as it is, so it must be empty or begin with "/".
QDir homeSubDir(const QString &sub) {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
              QStringLiteral("/Tamsel") + sub);
}

bool makeParentFolder(const QString &path) {
  // mkpath(".") on the parent creates it and any missing ancestors, and also returns true when it
  // already exists.
  return QFileInfo(path).dir().mkpath(QStringLiteral("."));
}

// The temporary file replaces the target only when the writer succeeded; an
// exception from the writer discards the temporary as it leaves the scope.
template <typename Stream, typename Setup>
bool writeThroughSaveFile(const QString &path, const std::function<bool(Stream &)> &writer,
                          Setup setup) {
  if (!makeParentFolder(path))
    return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  bool ok = false;
  {
    Stream stream(&file);
    setup(stream);
    // Returning here skips the commit, so the QSaveFile destructor drops the temporary and the old
    // target stays.
    if (!writer(stream))
      return false;
    // QTextStream buffers its output, so it must be flushed before its status is checked;
    // QDataStream writes straight to the device.
    if constexpr (std::is_same_v<Stream, QTextStream>)
      stream.flush();
    ok = stream.status() == Stream::Ok;
  }
  // The inner scope destroys the stream before the commit.
  return ok && file.commit();
}

// The reader cannot report failure itself; only an unopenable file or a bad stream status gives
// false.
template <typename Stream, typename Setup>
bool readThroughStream(const QString &path, const std::function<void(Stream &)> &reader,
                       Setup setup) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  Stream stream(&file);
  setup(stream);
  reader(stream);
  return stream.status() == Stream::Ok;
}

// One "Name: value kB" field of a /proc status file, in bytes; -1 when absent.
int64_t procField(const char *path, const std::string &name) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() &&
        line[name.size()] == ':') {
      try {
        // stoll skips the blanks after the colon and stops before " kB", so "MemAvailable:   2048
        // kB" gives 2048 * 1024 = 2097152; a line without digits throws and gives -1.
        return static_cast<int64_t>(std::stoll(line.substr(name.size() + 1))) * 1024;
      } catch (const std::exception &) {
        return -1;
      }
    }
  }
  return -1;
}

} // namespace

QDir appRootDir() {
  return homeSubDir(QString());
}
QDir logsDir() {
  return homeSubDir(QStringLiteral("/logs"));
}
QDir projectsDir() {
  return homeSubDir(QStringLiteral("/projects"));
}
QDir targetsDir() {
  return homeSubDir(QStringLiteral("/targets"));
}
QDir updateDir() {
  return homeSubDir(QStringLiteral("/update"));
}
QDir usersDir() {
  return homeSubDir(QStringLiteral("/users"));
}

QDir appDataDir() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QDir sessionDir() {
  return QDir(appDataDir().path() + QStringLiteral("/.session"));
}

// With suffix "txt", name "a" gives "folder/a.txt" and "a.txt" stays "a.txt"; an empty suffix
// leaves the name unchanged.
QString filePathWithSuffix(const QDir &folder, const QString &suffix, const QString &name) {
  QString dottedSuffix = suffix;
  if (!dottedSuffix.isEmpty() && !dottedSuffix.startsWith(QLatin1Char('.')))
    dottedSuffix.prepend(QLatin1Char('.'));
  QString fileName = name;
  if (!fileName.endsWith(dottedSuffix))
    fileName += dottedSuffix;
  return folder.path() + QLatin1Char('/') + fileName;
}

// Tries "name.suffix", then "name(2).suffix", "name(3).suffix" and so on; the current file counts
// as free, so a file keeps its own name.
QFileInfo uniqueFile(const QDir &folder, const QString &name, const QString &suffix,
                     const QFileInfo &currentFile) {
  const auto isFree = [&currentFile](const QFileInfo &candidate) {
    return !candidate.exists() || candidate == currentFile;
  };
  QFileInfo candidate(filePathWithSuffix(folder, suffix, name));
  for (qint64 n = 2; !isFree(candidate); ++n)
    candidate = QFileInfo(filePathWithSuffix(
        folder, suffix, name + QLatin1Char('(') + QString::number(n) + QLatin1Char(')')));
  return candidate;
}

QString sanitisedFileName(const QString &name) {
  static const QRegularExpression unsafe(QStringLiteral("[/:*?\"<>|\\h\\v]"));
  QString cleaned = name;
  // The backslash is replaced here because the pattern's class holds no backslash; "a\b c" becomes
  // "a_b_c".
  cleaned.replace(QLatin1Char('\\'), QLatin1Char('_'));
  cleaned.replace(unsafe, QStringLiteral("_"));
  return cleaned;
}

QFileInfo sanitisedUniqueFile(const QDir &folder, const QString &name, const QString &suffix,
                              const QFileInfo &currentFile) {
  return uniqueFile(folder, sanitisedFileName(name), suffix, currentFile);
}

QString ReadFile(const QString &path) {
  QString text;
  if (!readTextFile(path, [&text](QTextStream &stream) { text = stream.readAll(); }))
    return QString();
  return text;
}

bool WriteFile(const QString &path, const QString &text) {
  return writeTextFile(path, [&text](QTextStream &stream) {
    stream << text;
    return true;
  });
}

bool readTextFile(const QString &path, const std::function<void(QTextStream &)> &reader) {
  return readThroughStream(path, reader, [](QTextStream &) {});
}

bool readBinaryFile(const QString &path, const std::function<void(QDataStream &)> &reader) {
  return readThroughStream(path, reader,
                           [](QDataStream &stream) { stream.setVersion(binaryStreamVersion); });
}

bool writeTextFile(const QString &path, const std::function<bool(QTextStream &)> &writer) {
  return writeThroughSaveFile(path, writer, [](QTextStream &) {});
}

bool writeBinaryFile(const QString &path, const std::function<bool(QDataStream &)> &writer) {
  return writeThroughSaveFile(path, writer,
                              [](QDataStream &stream) { stream.setVersion(binaryStreamVersion); });
}

bool fileExists(const QString &path) {
  return QFile::exists(path);
}

bool removeFile(const QString &path) {
  // A missing file counts as removed.
  if (!QFile::exists(path))
    return true;
  return QFile::remove(path);
}

bool replaceFileWithCopy(const QString &source, const QString &target) {
  QFile input(source);
  if (!input.open(QIODevice::ReadOnly))
    return false;
  QSaveFile output(target);
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  // Copies in 1 MiB blocks; an empty read before the end or a short write cancels the save,
  // leaving the old target.
  constexpr qint64 block = 1 << 20;
  while (!input.atEnd()) {
    const QByteArray bytes = input.read(block);
    if (bytes.isEmpty() || output.write(bytes) != bytes.size()) {
      output.cancelWriting();
      return false;
    }
  }
  return output.commit();
}

// The stream is left just after the matching line, so the caller reads on from there.
QString seekLine(QTextStream &stream, const QString &line) {
  while (!stream.atEnd()) {
    QString read = stream.readLine();
    if (read == line)
      return read;
  }
  return QString();
}

int64_t availableMemory() {
  return procField("/proc/meminfo", "MemAvailable");
}

// Private bytes: the process's resident anonymous memory plus what is swapped out.
int64_t memoryFootprint() {
  // A missing RssAnon gives -1, while a missing VmSwap counts as 0: RssAnon 1000 kB alone gives
  // 1024000.
  const int64_t anonymous = procField("/proc/self/status", "RssAnon");
  const int64_t swapped = procField("/proc/self/status", "VmSwap");
  if (anonymous < 0)
    return -1;
  return anonymous + (swapped > 0 ? swapped : 0);
}

int64_t peakMemoryFootprint() {
  // VmHWM is the peak resident set size as the kernel reports it.
  return procField("/proc/self/status", "VmHWM");
}
