/*
 * Serves QML image requests whose id has the form "operation(file,arguments)": the file is loaded
 * from the asset resource folder (SVGs rendered at a size from the request or from the file name),
 * then optionally recoloured inside an area. adjustedImage holds the whole path and keeps no
 * state; the AdjustImage provider only forwards to it. registerAdjustImageProvider creates one
 * provider, records it in an atomic pointer, adds it to the engine and hands adjustedImage to
 * IconImageProvider. The destructor clears that record only when it still points at itself, so
 * adjustImageProvider() turns null once the engine deletes the provider.
 */
#include "AdjustImage.h"

#include "IconImageProvider.h"

#include <QColor>
#include <QFile>
#include <QQmlEngine>
#include <QRect>
#include <QUrl>

#include <atomic>
#include <map>

namespace {

// The engine owns the provider once addImageProvider has it; this pointer only records which one
// is registered.
std::atomic<AdjustImage *> registeredProvider{nullptr};

const QString assetFolder = QStringLiteral(":/assets/img/");

// Failures return this 1 x 1 transparent image instead of a null one, so QML still receives a
// valid image.
QImage emptyImage() {
  QImage image(1, 1, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

// "name|w|h.svg" gives "name.svg" at w x h; false for any other use of "|".
bool takeSizeFromName(QString &file, QSize &renderSize) {
  // Without a bar the name is left alone and the render size stays the requested one.
  const qsizetype first = file.indexOf(QLatin1Char('|'));
  if (first < 0)
    return true;
  // Exactly two bars are required; "a|64.svg" or "a|1|2|3.svg" fail.
  if (file.count(QLatin1Char('|')) != 2)
    return false;
  const qsizetype second = file.indexOf(QLatin1Char('|'), first + 1);
  // The dot is searched after the second bar: in "a|64|32.svg" first is 1, second 4, dot 7, giving
  // 64 x 32, and removing six characters from index 1 leaves "a.svg".
  const qsizetype dot = file.indexOf(QLatin1Char('.'), second + 1);
  if (dot < 0)
    return false;
  bool widthOk = false;
  bool heightOk = false;
  const int width = QStringView(file).mid(first + 1, second - first - 1).toInt(&widthOk);
  const int height = QStringView(file).mid(second + 1, dot - second - 1).toInt(&heightOk);
  // Non-numeric, zero or negative sizes fail, which the caller turns into an empty image.
  if (!widthOk || !heightOk || width <= 0 || height <= 0)
    return false;
  renderSize = QSize(width, height);
  file.remove(first, dot - first);
  return true;
}

// An unreadable file or a failed render both end in the 1 x 1 transparent image.
QImage renderSvg(const QString &path, const QSize &size) {
  // Read here: the renderer would log a file it cannot open.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return emptyImage();
  const QImage image = renderSvgImage(file.readAll(), size);
  return image.isNull() ? emptyImage() : image;
}

// The area "{x:..|y:..|w:..|h:..}" within the image; keys left out keep the
// whole image's edges, and a width or height of 0 reaches the far edge.
QRect overlayArea(const QString &argument, const QSize &imageSize) {
  QRect area(QPoint(0, 0), imageSize);
  const qsizetype open = argument.indexOf(QLatin1Char('{'));
  // Without both braces the whole image is the area.
  const qsizetype close = open < 0 ? -1 : argument.indexOf(QLatin1Char('}'), open + 1);
  if (close < 0)
    return area;
  std::map<QString, int> values;
  const QString items = argument.mid(open + 1, close - open - 1);
  // Items are "key:value" pairs; a value that is not a number reads as 0, and a repeated key keeps
  // the last value.
  for (const QString &item : items.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QStringList parts = item.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() >= 2)
      values[parts[0]] = parts[1].toInt();
  }
  // setLeft and setTop move only that edge, keeping the right and bottom edges: on a 100 x 50
  // image "{x:10}" gives left 10 and width 90.
  if (const auto x = values.find(QStringLiteral("x")); x != values.end())
    area.setLeft(x->second);
  if (const auto y = values.find(QStringLiteral("y")); y != values.end())
    area.setTop(y->second);
  if (const auto w = values.find(QStringLiteral("w")); w != values.end())
    area.setWidth(w->second);
  if (const auto h = values.find(QStringLiteral("h")); h != values.end())
    area.setHeight(h->second);
  // A zero width or height stretches to the image's far edge: "{x:10|w:0}" on 100 x 50 ends with
  // width 100 - 10 = 90.
  if (area.width() == 0)
    area.setWidth(imageSize.width() - area.left());
  if (area.height() == 0)
    area.setHeight(imageSize.height() - area.top());
  return area;
}

// Source-in: inside the area each pixel takes the colour, its alpha
// multiplied by the colour's.
QImage overlaid(const QImage &source, const QColor &colour, const QRect &area) {
  // ARGB32 is unpremultiplied, so each scan line can be read as QRgb and qRgba stores the colour
  // components unscaled.
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  // Clipping to the image keeps the loops inside the scan lines whatever the area says.
  const QRect inside = area.intersected(image.rect());
  const int red = colour.red();
  const int green = colour.green();
  const int blue = colour.blue();
  const int alpha = colour.alpha();
  // The new alpha is pixel alpha times colour alpha over 255, rounded: 128 with an opaque colour
  // gives (128 * 255 + 127) / 255 = 128.
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = inside.left(); x <= inside.right(); ++x)
      line[x] = qRgba(red, green, blue, (qAlpha(line[x]) * alpha + 127) / 255);
  }
  return image;
}

QImage adjusted(const QString &id, const QSize &requestedSize) {
  // Ids arrive percent-encoded, so characters such as "#" in colours are decoded before parsing.
  const QString request = QUrl::fromPercentEncoding(id.toUtf8());
  const qsizetype open = request.indexOf(QLatin1Char('('));
  // The last ")" closes the request, and "(" must come before it, or the request is rejected.
  const qsizetype close = request.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close < open)
    return emptyImage();
  const QString operation = request.left(open);
  const QStringList arguments =
      request.mid(open + 1, close - open - 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (arguments.isEmpty())
    return emptyImage();

  QString file = assetFolder + arguments[0];
  QImage image;
  if (file.endsWith(QLatin1String(".svg"))) {
    QSize renderSize = requestedSize;
    // Taken before takeSizeFromName strips the bars, to tell a size from the name apart from no
    // size at all.
    const bool named = file.contains(QLatin1Char('|'));
    if (!takeSizeFromName(file, renderSize))
      return emptyImage();
    // An SVG with no size in its name and no positive requested size cannot be rendered and gives
    // a null image.
    if (!named && (requestedSize.width() <= 0 || requestedSize.height() <= 0))
      return QImage();
    image = renderSvg(file, renderSize);
  } else {
    image = QImage(file);
    if (image.isNull())
      return emptyImage();
  }

  // Any operation other than "overlaycolour" (any case) returns the loaded image unchanged.
  if (operation.compare(QLatin1String("overlaycolour"), Qt::CaseInsensitive) != 0)
    return image;
  if (arguments.size() < 2)
    return emptyImage();
  const QColor colour = QColor::fromString(arguments[1]);
  const QRect area = arguments.size() > 2 ? overlayArea(arguments[2], image.size()) : image.rect();
  return overlaid(image, colour, area);
}

} // namespace

QImage adjustedImage(const QString &id, QSize *size, const QSize &requestedSize) {
  const int w = requestedSize.width();
  const int h = requestedSize.height();
  // A requested size with a zero side and no negative side, such as 0 x 32, reports 0 x 0 and
  // returns the 1 x 1 image; an unset size like -1 x -1 goes on to load the image.
  if ((w == 0 || h == 0) && w >= 0 && h >= 0) {
    if (size != nullptr)
      *size = QSize(0, 0);
    return emptyImage();
  }
  const QImage image = adjusted(id, requestedSize);
  // Reports the size of the image actually returned, not the requested one.
  if (size != nullptr)
    *size = image.size();
  return image;
}

AdjustImage::AdjustImage() : QQuickImageProvider(QQuickImageProvider::Image) {}

AdjustImage::~AdjustImage() {
  AdjustImage *self = this;
  // Clears the record only when it still holds this provider, so destroying an unregistered
  // provider leaves a registered one in place.
  registeredProvider.compare_exchange_strong(self, nullptr);
}

QImage AdjustImage::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
  return adjustedImage(id, size, requestedSize);
}

void registerAdjustImageProvider(QQmlEngine *engine) {
  // A second call while a provider is recorded, or one without an engine, does nothing.
  if (engine == nullptr || registeredProvider.load() != nullptr)
    return;
  auto *provider = new AdjustImage;
  // Recorded before the engine takes it, so adjustImageProvider() returns it from here on.
  registeredProvider = provider;
  engine->addImageProvider(QLatin1String(AdjustImage::providerName), provider);
  // Device icons recolour through the same stateless function rather than through the provider
  // object.
  IconImageProvider::setRecolouring(&adjustedImage);
}

AdjustImage *adjustImageProvider() {
  return registeredProvider.load();
}
