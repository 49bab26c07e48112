#pragma once

#include <QColor>
#include <QObject>
#include <QQuickImageProvider>
#include <QString>

class QJSEngine;
class QQmlEngine;

// Builds the sources of stripe tiles for QML (singleton "Patterns"): the
// prefix of a direction followed by one line per stripe.
class PatternSource : public QObject {
  Q_OBJECT
public:
  enum LineType { Horizontal = 0, Vertical = 1, Upslope = 2, Downslope = 3 };
  Q_ENUM(LineType)

  static constexpr const char *providerName = "patterns";

  // The QML singleton provider: the one source, owned by the program; the
  // engine that asks gets the "patterns" image provider.
  static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);

  Q_INVOKABLE QString linePrefix(PatternSource::LineType type) const;
  // A stripe: ":" thickness "#" the colour in eight hex digits, alpha first.
  Q_INVOKABLE QString line(int thickness, const QColor &colour) const;
};

// "image://patterns/LINE<direction>:<thickness>#<colour>...": one tile of the
// stripes, which QML repeats over an area. Malformed requests give a null
// image.
class PatternImageProvider : public QQuickImageProvider {
public:
  PatternImageProvider();

  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
