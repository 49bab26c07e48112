/*
 * Turns stripe descriptions into image URLs for QML and paints the tiles those URLs ask for. The
 * singleton hands QML a direction prefix and one ":thickness#colour" part per stripe to join. The
 * image provider is added to each engine that fetches the singleton. It decodes such an id,
 * expands the stripes into one colour per pixel of a period, and fills a one-period tile that QML
 * repeats.
 */
#include "PatternSource.h"

#include "core/app/QmlSingleton.h"

#include <QImage>
#include <QQmlEngine>
#include <QUrl>

#include <vector>

QObject *PatternSource::qmlInstance(QQmlEngine *engine, QJSEngine *) {
  // A function-local static: one instance for the whole program, made on the first call.
  static PatternSource source;
  // QML asks once per engine; each engine that shows patterns needs the
  // provider.
  if (engine != nullptr && engine->imageProvider(QLatin1String(providerName)) == nullptr)
    engine->addImageProvider(QLatin1String(providerName), new PatternImageProvider);
  return programOwnedQmlSingleton(&source);
}

QString PatternSource::linePrefix(PatternSource::LineType type) const {
  QString prefix = QStringLiteral("image://patterns/LINE");
  // Horizontal, and any value outside the enum, falls to the default '-'.
  switch (type) {
  case Vertical:
    return prefix + QLatin1Char('I');
  case Upslope:
    return prefix + QLatin1Char('/');
  case Downslope:
    return prefix + QLatin1Char('\\');
  default:
    return prefix + QLatin1Char('-');
  }
}

QString PatternSource::line(int thickness, const QColor &colour) const {
  return QLatin1Char(':') + QString::number(thickness) + colour.name(QColor::HexArgb);
}

PatternImageProvider::PatternImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

namespace {

// Colour of each pixel row (or column) of one period, or empty when a stripe
// is malformed.
std::vector<QRgb> stripeSequence(QStringView stripes) {
  std::vector<QRgb> sequence;
  // SkipEmptyParts drops the empty piece before the leading ':'; a request such as ":2#<a>:1#<b>"
  // yields [a, a, b].
  const auto parts = stripes.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (parts.isEmpty())
    return {};
  for (const QStringView part : parts) {
    const auto pieces = part.split(QLatin1Char('#'));
    if (pieces.size() != 2)
      return {};
    bool number = false;
    const int thickness = pieces[0].toInt(&number);
    const QColor colour = QColor::fromString(QStringLiteral("#") + pieces[1].toString());
    // A tile is at most as wide as the stripes together: keep it small.
    constexpr int maxPeriod = 4096;
    // Written as a subtraction so the running total cannot overflow: with 4000 pixels already, a
    // stripe of 100 is refused since 100 > 96.
    if (!number || thickness <= 0 || !colour.isValid() ||
        thickness > maxPeriod - static_cast<int>(sequence.size()))
      return {};
    sequence.insert(sequence.end(), static_cast<size_t>(thickness), colour.rgba());
  }
  return sequence;
}

} // namespace

QImage PatternImageProvider::requestImage(const QString &id, QSize *size, const QSize &) {
  QImage image;
  // QML hands the downslope's backslash over as "%5C".
  const QString decoded = QUrl::fromPercentEncoding(id.toUtf8());
  const QStringView request(decoded);
  if (request.startsWith(QLatin1String("LINE")) && request.size() > 4) {
    const QChar direction = request[4];
    const std::vector<QRgb> s = stripeSequence(request.mid(5));
    const int n = static_cast<int>(s.size());
    // Wraps any index, negative ones too, into one period: with n = 3, i = -1 gives 2. It is only
    // called after n > 0 is checked.
    const auto at = [&](int i) { return s[static_cast<size_t>(((i % n) + n) % n)]; };
    if (n > 0 && direction == QLatin1Char('-')) {
      image = QImage(1, n, QImage::Format_ARGB32);
      for (int y = 0; y < n; ++y)
        image.setPixel(0, y, at(y));
    } else if (n > 0 && direction == QLatin1Char('I')) {
      image = QImage(n, 1, QImage::Format_ARGB32);
      for (int x = 0; x < n; ++x)
        image.setPixel(x, 0, at(x));
    } else if (n > 0 && (direction == QLatin1Char('/') || direction == QLatin1Char('\\'))) {
      const bool rising = direction == QLatin1Char('/');
      image = QImage(n, n, QImage::Format_ARGB32);
      for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x)
          image.setPixel(x, y, at(rising ? x + y : y - x));
      }
    }
  }
  if (size != nullptr)
    *size = image.size();
  return image;
}
