#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QVariant>

#include <vector>

namespace tamsel::test {

// Stored setting values that no record reader may decode: each is one
// QVariant as a version-17 stream holds it, as a crafted file could carry it.
struct CraftedVariant {
  const char *what;
  QByteArray bytes;
};

inline std::vector<CraftedVariant> craftedVariants() {
  const auto stored = [](const auto &write) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    write(stream);
    return bytes;
  };
  // A container type whose count Qt's reader would reserve room for.
  const auto container = [&stored](int type) {
    return stored(
        [type](QDataStream &s) { s << quint32(type) << qint8(0) << quint32(0x00400000); });
  };
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  return {
      {"list count 0x00400000", container(QMetaType::QVariantList)},
      {"string list count", container(QMetaType::QStringList)},
      {"map count", container(QMetaType::QVariantMap)},
      {"unknown user type", stored([](QDataStream &s) {
         s << quint32(QMetaType::User) << qint8(0) << QByteArray("NoSuchType");
       })},
      {"image", stored([&image](QDataStream &s) { s << QVariant(image); })},
      {"byte array", stored([](QDataStream &s) { s << QVariant(QByteArray("abc")); })},
  };
}

} // namespace tamsel::test
