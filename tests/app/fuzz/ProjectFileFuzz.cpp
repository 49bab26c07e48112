// Fuzz entry for the project file decoder: any bytes either decode into a
// project or end in an error code; nothing else may happen, and a decoded
// project never holds more blob bytes than the input had.
#include "core/app/ProjectFileData.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // The session the decoder reads channel groups from lives in an application.
  static int argc = 1;
  static char name[] = "project_file_fuzz";
  static char *argv[] = {name, nullptr};
  static QCoreApplication *const application = new QCoreApplication(argc, argv);
  (void)application;

  QBuffer buffer;
  buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
  buffer.open(QIODevice::ReadOnly);
  QDataStream stream(&buffer);
  stream.setVersion(QDataStream::Qt_5_6);
  const ProjectFileData pfd = decodeProjectFile(stream, QStringLiteral("Kestro Desktop"));
  if (pfd.error)
    return 0;
  qint64 blobBytes = 0;
  if (pfd.measurement)
    blobBytes += pfd.measurement->size;
  if (pfd.filterDesign)
    blobBytes += pfd.filterDesign->size;
  if (blobBytes > qint64(size))
    std::abort();
  return 0;
}
