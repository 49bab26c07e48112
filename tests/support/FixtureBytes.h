#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <cstring>

// Hand-built stream bytes: big-endian integers and doubles as the records'
// streams carry them, raw little-endian blocks where records copy memory.
class FixtureBytes {
public:
  FixtureBytes &i32(qint32 v) { return be(quint32(v)); }
  FixtureBytes &u32(quint32 v) { return be(v); }
  FixtureBytes &u8(quint8 v) {
    bytes.append(char(v));
    return *this;
  }
  FixtureBytes &boolean(bool v) { return u8(v ? 1 : 0); }
  FixtureBytes &f64(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    return be(bits);
  }
  FixtureBytes &rawF32(float v) {
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return le(bits);
  }
  FixtureBytes &rawF64(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    return le(bits);
  }
  FixtureBytes &str(const QString &s) {
    u32(quint32(s.size() * 2));
    for (QChar c : s)
      be(quint16(c.unicode()));
    return *this;
  }
  FixtureBytes &blob(const QByteArray &b) {
    i32(qint32(b.size()));
    bytes.append(b);
    return *this;
  }
  FixtureBytes &open(qint32 version) { return u32(0x12345678).i32(version); }
  FixtureBytes &close() { return u32(0x9ABCDEF0); }
  FixtureBytes &append(const QByteArray &b) {
    bytes.append(b);
    return *this;
  }
  // A version-1 curve record with its frame.
  FixtureBytes &curve(std::initializer_list<double> x, std::initializer_list<double> y,
                      qint32 peak) {
    open(1).u32(quint32(x.size()));
    for (double v : x)
      f64(v);
    u32(quint32(y.size()));
    for (double v : y)
      f64(v);
    return i32(peak).close();
  }
  // A target curve: limits, count, raw frequencies and gains.
  FixtureBytes &target(double low, double high, std::initializer_list<float> f,
                       std::initializer_list<float> g) {
    f64(low).f64(high).i32(qint32(f.size()));
    for (float v : f)
      rawF32(v);
    for (float v : g)
      rawF32(v);
    return *this;
  }
  // A legacy curve: int32 n, then n raw x and n raw y doubles.
  FixtureBytes &legacyCurve(std::initializer_list<double> x, std::initializer_list<double> y) {
    i32(qint32(x.size()));
    for (double v : x)
      rawF64(v);
    for (double v : y)
      rawF64(v);
    return *this;
  }

  QByteArray bytes;

private:
  template <typename T> FixtureBytes &be(T v) {
    T out = qToBigEndian(v);
    bytes.append(reinterpret_cast<const char *>(&out), sizeof out);
    return *this;
  }
  template <typename T> FixtureBytes &le(T v) {
    T out = qToLittleEndian(v);
    bytes.append(reinterpret_cast<const char *>(&out), sizeof out);
    return *this;
  }
};

// Writes a record the way project files do (stream version 17).
template <typename Record> QByteArray framedBytes(const Record &record) {
  QByteArray out;
  QDataStream stream(&out, QIODevice::WriteOnly);
  stream.setVersion(QDataStream::Qt_5_6);
  record.write(stream);
  return out;
}

// Reads one framed record from bytes; the stream must be used up.
template <typename Record> Record readFramed(const QByteArray &bytes, bool *atEnd = nullptr) {
  QDataStream stream(bytes);
  stream.setVersion(QDataStream::Qt_5_6);
  Record record;
  record.read(stream);
  if (atEnd)
    *atEnd = stream.atEnd();
  return record;
}
