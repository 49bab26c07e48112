/*
 * Serves device icons to QML from per-device lists kept under one mutex. setDeviceIcons stores a
 * filtered copy of what a device advertised with its brand, and aliasDevice makes one device's
 * list the current one. requestImage splits the request into key and scheme, takes the current
 * list when the key is the session's device name or the alias, else the stored list, picks an icon
 * with chooseIcon and decodes it within size bounds. When nothing decodes, it falls back to the
 * brand's built-in logo, then to the default icon tinted through the recolouring callback.
 */
#include "IconImageProvider.h"

#include "AppControlBase.h"
#include "core/session/SessionInfoBase.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// The built-in logo of a brand, or empty for brands without one.
QString builtInLogo(const QString &brand) {
  if (brand == QLatin1String("VARRO"))
    return QStringLiteral(":/assets/img/3rd_party_logo_Varro.png");
  if (brand == QLatin1String("LECTAR"))
    return QStringLiteral(":/assets/img/3rd_party_logo_Lectar.png");
  if (brand == QLatin1String("AUDIOKEEL"))
    return QStringLiteral(":/assets/img/3rd_party_logo_Audiokeel.png");
  return {};
}

// These brands always show their built-in logo.
bool hasBuiltInLogo(const QString &brand) {
  return !builtInLogo(brand).isEmpty();
}

// A null format counts as the empty one.
bool hasFormat(const upnp::IconData &icon, const char *format) {
  return std::strcmp(icon.format != nullptr ? icon.format : "", format) == 0;
}

// SVG and PNG icons; without an SVG, also the JPGs of sizes no kept icon has.
// When nothing is left, the list as advertised.
QList<upnp::IconData> filteredIcons(const QList<upnp::IconData> &icons) {
  QList<upnp::IconData> kept;
  bool svg = false;
  for (const upnp::IconData &icon : icons) {
    if (hasFormat(icon, "SVG") || hasFormat(icon, "PNG")) {
      kept.append(icon);
      svg = svg || hasFormat(icon, "SVG");
    }
  }
  // Example: PNG 48x48, JPG 48x48 and JPG 120x120 keep the PNG and the 120x120 JPG; with an SVG
  // among them no JPG is kept, and a list of only other formats comes back unchanged.
  if (!svg) {
    for (const upnp::IconData &icon : icons) {
      const bool sizeKept = std::any_of(kept.begin(), kept.end(), [&](const upnp::IconData &k) {
        return k.width == icon.width && k.height == icon.height;
      });
      if (hasFormat(icon, "JPG") && !sizeKept)
        kept.append(icon);
    }
  }
  return kept.isEmpty() ? icons : kept;
}

// Icons come from devices on the network: a rendered or decoded icon is
// bounded so that an advertisement cannot exhaust memory.
constexpr int largestRenderedSide = 1024;
// Compared with the size in the image header before decoding, so a raster whose header reports
// more pixels is not decoded and the request falls back to the logo or default icon.
constexpr qint64 largestDecodedPixels = 2048 * 2048;

// Asked for when no positive size is requested: the largest icon wins.
constexpr int unboundedSide = 10000;

qint64 area(const upnp::IconData &icon) {
  return qint64(icon.width) * icon.height;
}

// How much the icon must grow (above 1) or shrink (below 1) to fit.
double fitScale(const upnp::IconData &icon, QSize wanted) {
  // An icon without a positive side scores infinity, which the second pass of chooseIcon replaces
  // with any finite-scoring icon and never picks over one.
  if (icon.width <= 0 || icon.height <= 0)
    return std::numeric_limits<double>::infinity();
  // Example: a 64x32 icon for 128x128 gives min(4, 2) = 2, so the side that fills first decides.
  return std::min(double(wanted.height()) / icon.height, double(wanted.width()) / icon.width);
}

// An icon of exactly the wanted width or height (the largest such PNG), else
// the first SVG; without either, the icon that needs the least enlarging, or
// the least shrinking when all must shrink.
const upnp::IconData *chooseIcon(const QList<upnp::IconData> &icons, QSize wanted) {
  const upnp::IconData *choice = nullptr;
  for (const upnp::IconData &icon : icons) {
    if (hasFormat(icon, "PNG")) {
      // For a wanted 48x48, 48x32 and 32x48 fit but 64x48 does not; for an unsized request an
      // exact match needs a side of 10000, so otherwise the second pass decides.
      const bool fits = (icon.width == wanted.width() && icon.height <= wanted.height()) ||
                        (icon.width <= wanted.width() && icon.height == wanted.height());
      // A fitting PNG displaces an SVG found earlier and any smaller fitting PNG; an SVG is taken
      // only while nothing is chosen, so a later fitting PNG still wins.
      if (fits && (choice == nullptr || !hasFormat(*choice, "PNG") || area(icon) > area(*choice)))
        choice = &icon;
    } else if (hasFormat(icon, "SVG") && choice == nullptr) {
      choice = &icon;
    }
  }
  // An empty list yields null, and the caller goes straight to the fallbacks.
  if (choice != nullptr || icons.isEmpty())
    return choice;

  // One pass compares each icon with the current choice, the first included, so the result can
  // depend on order. Example for 48x48 with JPG 32x32 (1.5), JPG 100x100 (0.48), PNG 64x64 (0.75):
  // the 100x100 replaces the enlarging 32x32, then the 64x64 replaces it as the lesser shrink.
  choice = &icons.first();
  for (const upnp::IconData &icon : icons) {
    const double chosenScale = fitScale(*choice, wanted);
    const double scale = fitScale(icon, wanted);
    const bool gainsFormat = hasFormat(*choice, "") && !hasFormat(icon, "");
    const bool pngOverJpg = icon.width == choice->width && icon.height == choice->height &&
                            hasFormat(*choice, "JPG") && hasFormat(icon, "PNG");
    // A scale of exactly 1 is neither above nor below 1, so an exactly fitting choice is displaced
    // only by a format gain, a same-size PNG or an equal score with more area.
    const bool fitsBetter =
        scale != chosenScale && ((chosenScale > 1 && scale < chosenScale) ||
                                 (chosenScale < 1 && scale < 1 && scale > chosenScale));
    const bool sameFitLarger = scale == chosenScale && area(icon) > area(*choice);
    if (gainsFormat || pngOverJpg || fitsBetter || sameFitLarger)
      choice = &icon;
  }
  return choice;
}

QImage renderSvg(const upnp::IconData &icon, QSize requested, bool sizeRequested) {
  QSize size(icon.width, icon.height);
  if (sizeRequested && icon.width > 0 && icon.height > 0) {
    const double s = fitScale(icon, requested);
    // Example: 100x50 for 48x48 scales by 0.48 to 48x24; unsized, the advertised size is kept and
    // then capped, 3000x1500 becoming 1024x512.
    size = QSize(int(std::lround(icon.width * s)), int(std::lround(icon.height * s)));
  }
  if (size.width() > largestRenderedSide || size.height() > largestRenderedSide)
    size.scale(largestRenderedSide, largestRenderedSide, Qt::KeepAspectRatio);
  // A zero side, from the advertisement or from rounding a tiny scale, gives a null image so the
  // request falls back.
  if (size.isEmpty())
    return {};
  return renderSvgImage(icon.data, size);
}

QImage decodeRaster(const upnp::IconData &icon) {
  QBuffer buffer;
  buffer.setData(icon.data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QByteArray(icon.format != nullptr ? icon.format : ""));
  // size() reads only the header; when it cannot tell the size, the read goes ahead unchecked.
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() > largestDecodedPixels)
    return {};
  return reader.read();
}

QImage decodeIcon(const upnp::IconData &icon, QSize requested, bool sizeRequested) {
  return hasFormat(icon, "SVG") ? renderSvg(icon, requested, sizeRequested) : decodeRaster(icon);
}

// Shared by all provider instances, so a provider recreated after its engine deleted the previous
// one still has the callback.
std::mutex recolouringMutex;
IconImageProvider::Recolouring recolouring;

QImage recolour(const QString &request, const QSize &requestedSize) {
  IconImageProvider::Recolouring call;
  {
    std::lock_guard lock(recolouringMutex);
    // Copied under the lock and called outside it, so a slow recolouring never blocks
    // setRecolouring or another loader call.
    call = recolouring;
  }
  QSize ignored;
  return call ? call(request, &ignored, requestedSize) : QImage();
}

// The default device icon for a colour scheme: as drawn for the default and
// the system's scheme, its lower part lightened for the dark schemes, its
// upper part darkened for the bright ones. Other schemes have none.
QImage defaultIcon(int scheme, const QSize &requestedSize) {
  switch (scheme) {
  case 0:
  case 65535:
    return QImage(QStringLiteral(":/assets/img/default-device-icon.png"));
  case 1:
  case 3:
    // requestedSize reaches the recolouring provider, while the untinted icon above is loaded at
    // its own size.
    return recolour(QStringLiteral("overlayColour(default-device-icon.png,%1,{y:300})")
                        .arg(QStringLiteral("#C2C5CC")),
                    requestedSize);
  case 2:
  case 4:
    return recolour(QStringLiteral("overlayColour(default-device-icon.png,%1,{h:300})")
                        .arg(QStringLiteral("#1c2332")),
                    requestedSize);
  default:
    return {};
  }
}

} // namespace

// empty_ is one transparent pixel built once and returned for every zero-sized request.
IconImageProvider::IconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image), empty_([] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        return image;
      }()) {
  SessionInfoBase &session = SessionInfo();
  deviceName_ = session.getDeviceName();
  // With this as context, the lambda runs on the provider's thread and the connection ends with
  // the provider.
  QObject::connect(&session, &SessionInfoBase::deviceNameChanged, this,
                   [this](const QString &name) {
                     std::lock_guard lock(mutex_);
                     deviceName_ = name;
                   });
}

void IconImageProvider::setRecolouring(Recolouring call) {
  std::lock_guard lock(recolouringMutex);
  recolouring = std::move(call);
}

IconImageProvider *IconImageProvider::instance() {
  // Held here until an engine takes it; the engine deletes it with itself.
  static std::unique_ptr<IconImageProvider> unclaimed;
  static QPointer<IconImageProvider> provider;
  // The QPointer clears when the engine deletes the provider, so the next call builds a fresh one
  // that waits for handover again.
  if (!provider) {
    unclaimed.reset(new IconImageProvider);
    provider = unclaimed.get();
  }
  // Handover is retried on each call until the controller has an engine; release() leaves
  // unclaimed empty, so each provider is added once.
  if (unclaimed && hasAppControlBase()) {
    if (QQmlApplicationEngine *engine = AppControlBase()->engine()) {
      engine->addImageProvider(QLatin1String(providerName), unclaimed.release());
    }
  }
  return provider.data();
}

int IconImageProvider::setDeviceIcons(const QString &deviceId, const QList<upnp::IconData> &icons,
                                      const QString &brand) {
  const QList<upnp::IconData> stored =
      hasBuiltInLogo(brand) ? QList<upnp::IconData>() : filteredIcons(icons);
  std::lock_guard lock(mutex_);
  icons_[deviceId] = stored;
  brands_[deviceId] = brand;
  return static_cast<int>(stored.size());
}

void IconImageProvider::aliasDevice(const QString &fromId, const QString &toId) {
  std::lock_guard lock(mutex_);
  const auto brand = brands_.find(fromId);
  // Only the brand is copied under toId; toId's icons are reached by matching aliasName_ in
  // requestImage, not through icons_. An unknown fromId leaves toId with an empty brand and clears
  // the current list.
  brands_[toId] = brand != brands_.end() ? brand->second : QString();
  const auto icons = icons_.find(fromId);
  current_ = icons != icons_.end() ? icons->second : QList<upnp::IconData>();
  aliasName_ = toId;
}

QList<upnp::IconData> IconImageProvider::deviceIcons(const QString &deviceId) const {
  std::lock_guard lock(mutex_);
  const auto found = icons_.find(deviceId);
  return found != icons_.end() ? found->second : QList<upnp::IconData>();
}

QString IconImageProvider::brand(const QString &deviceId) const {
  std::lock_guard lock(mutex_);
  const auto found = brands_.find(deviceId);
  return found != brands_.end() ? found->second : QString();
}

QList<upnp::IconData> IconImageProvider::currentIcons() const {
  std::lock_guard lock(mutex_);
  return current_;
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
  const QString request = QUrl::fromPercentEncoding(id.toUtf8());
  QSize ignored;
  QSize &reported = size != nullptr ? *size : ignored;
  const int w = requestedSize.width();
  const int h = requestedSize.height();
  // Zero on one side with no negative side, say 0x48, answers 0x0 with the blank pixel; a negative
  // side counts as no size and goes on.
  if ((w == 0 || h == 0) && w >= 0 && h >= 0) {
    reported = QSize(0, 0);
    return empty_;
  }

  // "<key>{<scheme>}", or the key alone for the default scheme.
  QString key = request;
  int scheme = 0;
  // Example: "dev{2}" gives open 3, close 5, scheme 2 and key "dev"; the last brace wins, so
  // "a{x}{3}" keys "a{x}", and text that is not a number reads as scheme 0.
  const qsizetype open = request.lastIndexOf(QLatin1Char('{'));
  if (request.endsWith(QLatin1Char('}')) && open >= 0) {
    const qsizetype close = request.indexOf(QLatin1Char('}'), open);
    scheme = QStringView(request).mid(open + 1, close - open - 1).toInt();
    key = request.left(open);
  }

  QString brand;
  QList<upnp::IconData> icons;
  {
    std::lock_guard lock(mutex_);
    if (const auto found = brands_.find(key); found != brands_.end())
      brand = found->second;
    // The device name and the alias serve the current list even when icons_ holds that key, while
    // the brand still comes from brands_ under the key.
    if (key == deviceName_ || key == aliasName_) {
      icons = current_;
    } else if (const auto found = icons_.find(key); found != icons_.end()) {
      icons = found->second;
    }
  }

  QImage image;
  const bool sizeRequested = w > 0 && h > 0;
  const QSize wanted = sizeRequested ? requestedSize : QSize(unboundedSide, unboundedSide);
  // The pointer points into the local icons copy, which lives until the decode is done.
  if (const upnp::IconData *icon = chooseIcon(icons, wanted))
    image = decodeIcon(*icon, wanted, sizeRequested);
  // Reached when no icon was chosen, decoding failed or an icon exceeded the bounds.
  if (image.isNull()) {
    const QString logo = builtInLogo(brand);
    image = logo.isEmpty() ? defaultIcon(scheme, requestedSize) : QImage(logo);
  }
  // A null fallback reports an empty size.
  reported = image.size();
  return image;
}

QImage renderSvgImage(const QByteArray &document, QSize size) {
  QBuffer buffer;
  buffer.setData(document);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "svg");
  reader.setScaledSize(size);
  const QImage image = reader.read();
  return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
}
