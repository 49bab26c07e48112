/*
 * Tests the icon provider that serves device icons to QML by id. setDeviceIcons stores the icons a
 * device advertised under a key, and requestImage picks one for the requested size, then decodes
 * or renders and scales it. An id may end in "{n}": with no usable icons this selects the plain
 * default icon, a recolouring of it, or no image. Some maker names force a bundled logo instead.
 * aliasDevice and the session's device name map readable names onto keys. The fixture installs a
 * recolouring callback that records each call and returns a 7x7 image, so tinting is recognised by
 * size; it removes the callback on teardown because the provider is a single shared instance.
 */
#include "PlottingTestSupport.h"
#include "SessionAccess.h"
#include "Startup.h"
#include "core/app/AdjustImage.h"
#include "core/app/IconImageProvider.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace tamsel::test;

namespace {

// Resource path of the fallback icon, available once SetUp has registered assets.rcc.
const char *const defaultIconPath = ":/assets/img/default-device-icon.png";

// Encodes the image into memory in the given format, giving bytes like those of a downloaded icon.
QByteArray encoded(const QImage &image, const char *format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Icons as the device search stores them, one solid colour each.
upnp::IconData rasterIcon(const char *format, int w, int h, QColor colour = Qt::red,
                          const char *encodedAs = nullptr) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  // encodedAs lets the declared format differ from the real encoding. For example, an empty format
  // with PNG bytes tests format detection.
  return {w, h, encoded(image, encodedAs != nullptr ? encodedAs : format), format};
}

// The width, height and viewBox all equal the advertised size, and the single fill colour lets the
// centre pixel tell which icon was chosen.
upnp::IconData svgIcon(int w, int h, const char *colour = "blue") {
  const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                     "height=\"%2\" viewBox=\"0 0 %1 %2\"><rect width=\"%1\" "
                                     "height=\"%2\" fill=\"%3\"/></svg>")
                          .arg(w)
                          .arg(h)
                          .arg(QLatin1String(colour));
  return {w, h, svg.toUtf8(), "SVG"};
}

class DeviceIcons : public ::testing::Test {
protected:
  void SetUp() override {
    ensureApplication();
    // The static registers the resource once per process even though SetUp runs for every test;
    // the stored result is still asserted each time.
    static const bool assets = registerExternalResource(QStringLiteral("assets.rcc"));
    ASSERT_TRUE(assets);
    // The instance persists across tests, so cases mostly use their own keys to keep earlier icons
    // out of the way.
    provider = IconImageProvider::instance();
    IconImageProvider::setRecolouring(
        [this](const QString &request, QSize *size, const QSize &requestedSize) {
          std::lock_guard lock(recolouringMutex);
          recolourings.push_back({request, requestedSize});
          *size = tinted.size();
          return tinted;
        });
  }
  // Uninstalling here keeps the shared provider from calling into a destroyed fixture.
  void TearDown() override { IconImageProvider::setRecolouring(nullptr); }

  // Seeds the size with -7x-7 so that a provider which never writes the size is caught by the
  // check against the image size.
  QImage request(const QString &id, QSize requested = QSize(-1, -1), QSize *reported = nullptr) {
    QSize size(-7, -7);
    const QImage image = provider->requestImage(id, &size, requested);
    EXPECT_EQ(size, image.size()) << id.toStdString();
    if (reported != nullptr)
      *reported = size;
    return image;
  }

  IconImageProvider *provider = nullptr;
  // What the recolouring provider hands back, recognisable by its size.
  const QImage tinted = QImage(7, 7, QImage::Format_ARGB32);
  std::mutex recolouringMutex;
  std::vector<std::pair<QString, QSize>> recolourings;
};

} // namespace

TEST_F(DeviceIcons, APngOfTheRequestedSideWinsElseTheSvgRendersToFit) {
  const QString key = QStringLiteral("uuid:png-svg");
  ASSERT_EQ(provider->setDeviceIcons(key,
                                     {svgIcon(100, 100), rasterIcon("PNG", 48, 48, Qt::green),
                                      rasterIcon("PNG", 120, 120),
                                      rasterIcon("PNG", 120, 80, Qt::yellow)},
                                     QStringLiteral("Maker")),
            4);
  // Centre colours identify the chosen icon: red is the 120x120 PNG, yellow the 120x80 PNG, green
  // the 48x48 PNG and blue the 100x100 SVG.
  const struct {
    QSize requested;
    QSize result;
    QRgb colour;
  } cases[] = {
      {{120, 120}, {120, 120}, qRgb(255, 0, 0)}, // the larger PNG, though the SVG comes first
      {{160, 80}, {120, 80}, qRgb(255, 255, 0)}, // the PNG of the requested height
      {{64, 64}, {64, 64}, qRgb(0, 0, 255)},     // no side of 64: the SVG, rendered to fit
      {{48, 100}, {48, 48}, qRgb(0, 255, 0)},    // one side fits, the other is within
      {{200, 100}, {100, 100}, qRgb(0, 0, 255)}, // the SVG at its own scale
      {{-1, -1}, {100, 100}, qRgb(0, 0, 255)},   // no size: the SVG as advertised
      {{-1, 64}, {100, 100}, qRgb(0, 0, 255)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1x%2").arg(c.requested.width()).arg(c.requested.height()).toStdString());
    const QImage image = request(key, c.requested);
    EXPECT_EQ(image.size(), c.result);
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), c.colour);
  }
  // Requests without a scheme suffix for a device that has icons never reach the recolouring
  // callback.
  EXPECT_TRUE(recolourings.empty());
}

// With no PNG matching a requested side, every raster format is ranked by how little it must be
// scaled, and shrinking is preferred to enlarging. With no requested size, the largest icon wins.
TEST_F(DeviceIcons, WithoutAFittingIconTheLeastScaledOneIsDecoded) {
  const struct {
    const char *label;
    QList<upnp::IconData> icons;
    QSize requested;
    int chosenWidth;
  } cases[] = {
      {"shrinks rather than enlarges",
       {rasterIcon("JPG", 32, 32), rasterIcon("JPG", 64, 64)},
       {48, 48},
       64},
      {"enlarges least", {rasterIcon("JPG", 32, 32), rasterIcon("JPG", 64, 64)}, {100, 100}, 64},
      {"shrinks least", {rasterIcon("JPG", 64, 64), rasterIcon("JPG", 32, 32)}, {16, 16}, 32},
      {"largest without a size",
       {rasterIcon("JPG", 64, 64), rasterIcon("JPG", 32, 32)},
       {-1, -1},
       64},
      {"png or jpg alike", {rasterIcon("PNG", 40, 40), rasterIcon("JPG", 64, 64)}, {50, 50}, 64},
      {"equal fit, larger area",
       {rasterIcon("PNG", 40, 20), rasterIcon("PNG", 40, 30)},
       {80, 80},
       40},
      {"unknown format detected", {rasterIcon("", 16, 16, Qt::red, "PNG")}, {-1, -1}, 16},
  };
  // Each case gets its own key, so icons from one case cannot leak into the next.
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    const QString key = QStringLiteral("uuid:fit-%1").arg(++n);
    provider->setDeviceIcons(key, c.icons, QString());
    const QImage image = request(key, c.requested);
    EXPECT_EQ(image.width(), c.chosenWidth);
  }
  // Of two icons that fit alike, the larger one.
  const QString key = QStringLiteral("uuid:fit-area");
  provider->setDeviceIcons(key, {rasterIcon("PNG", 40, 20), rasterIcon("PNG", 40, 30)}, {});
  EXPECT_EQ(request(key, {80, 80}).height(), 30);
}

TEST_F(DeviceIcons, BrandsWithALogoAlwaysShowIt) {
  const std::pair<const char *, const char *> brands[] = {
      {"VARRO", ":/assets/img/3rd_party_logo_Varro.png"},
      {"LECTAR", ":/assets/img/3rd_party_logo_Lectar.png"},
      {"AUDIOKEEL", ":/assets/img/3rd_party_logo_Audiokeel.png"}};
  for (const auto &[brand, logo] : brands) {
    SCOPED_TRACE(brand);
    const QString key = QStringLiteral("uuid:") + QLatin1String(brand);
    // For these makers the advertised icons are ignored and 0 is returned.
    EXPECT_EQ(provider->setDeviceIcons(key, {rasterIcon("PNG", 48, 48)}, QLatin1String(brand)), 0);
    const QImage expected(QLatin1String{logo});
    ASSERT_FALSE(expected.isNull());
    // Whatever the scheme suffix or requested size, the result equals the bundled logo file as
    // loaded.
    EXPECT_EQ(request(key + QStringLiteral("{2}"), {48, 48}), expected);
    EXPECT_EQ(request(key), expected);
  }
  EXPECT_TRUE(recolourings.empty());
}

TEST_F(DeviceIcons, WithoutIconsTheDefaultIconFollowsTheColourScheme) {
  const QImage plain{QLatin1String(defaultIconPath)};
  ASSERT_FALSE(plain.isNull());
  // The tinted areas split the icon at row 300.
  EXPECT_GT(plain.height(), 300);
  const QString lighter = QStringLiteral("overlayColour(default-device-icon.png,#C2C5CC,{y:300})");
  const QString darker = QStringLiteral("overlayColour(default-device-icon.png,#1c2332,{h:300})");

  // Undecodable PNG bytes and a truncated SVG fall back to the default icon just as having no
  // icons does.
  provider->setDeviceIcons(QStringLiteral("uuid:broken"),
                           {{48, 48, "not a png", "PNG"}, {64, 64, "<svg", "SVG"}}, {});
  for (const char *key : {"uuid:none", "uuid:broken"}) {
    const struct {
      const char *suffix;
      const char *tint; // null: the icon as drawn; "": no image
    } cases[] = {
        {"", nullptr},      {"{0}", nullptr},   {"{65535}", nullptr}, {"{abc}", nullptr},
        {"{1}", "lighter"}, {"{3}", "lighter"}, {"{2}", "darker"},    {"{4}", "darker"},
        {"{5}", ""},        {"{-1}", ""},       {"{70000}", ""},
    };
    for (const auto &c : cases) {
      const QString id = QLatin1String(key) + QLatin1String(c.suffix);
      SCOPED_TRACE(id.toStdString());
      // Cleared for each case so that the recorded calls belong to this request alone.
      recolourings.clear();
      const QImage image = request(id, {96, 80});
      if (c.tint == nullptr) {
        EXPECT_EQ(image, plain);
        EXPECT_TRUE(recolourings.empty());
      } else if (*c.tint == '\0') {
        EXPECT_TRUE(image.isNull());
        EXPECT_TRUE(recolourings.empty());
      } else {
        EXPECT_EQ(image.size(), tinted.size());
        ASSERT_EQ(recolourings.size(), 1U);
        EXPECT_EQ(recolourings[0].first, QLatin1String(c.tint) == "lighter" ? lighter : darker);
        // The requested size is handed to the recolouring callback unchanged.
        EXPECT_EQ(recolourings[0].second, QSize(96, 80));
      }
    }
  }
  // Before the recolouring provider is there, the tinted icons are missing.
  IconImageProvider::setRecolouring(nullptr);
  // Without a callback, a tinted request yields a null image rather than the untinted icon.
  EXPECT_TRUE(request(QStringLiteral("uuid:none{2}")).isNull());
}

TEST_F(DeviceIcons, IdsArePercentDecodedAndZeroSizesGiveTheEmptyImage) {
  provider->setDeviceIcons(QStringLiteral("Living room"), {rasterIcon("PNG", 48, 48)}, {});
  // The id is percent-decoded before lookup: "%20" is a space and "%7B2%7D" is "{2}". A device
  // with its own icons is served them and not recoloured.
  EXPECT_EQ(request(QStringLiteral("Living%20room%7B2%7D"), {48, 48}).size(), QSize(48, 48));
  EXPECT_TRUE(recolourings.empty());

  // A zero side reports 0x0 but returns a single transparent pixel, not a null image.
  for (const QSize requested : {QSize(0, 0), QSize(0, 64), QSize(64, 0)}) {
    QSize reported(-7, -7);
    const QImage image =
        provider->requestImage(QStringLiteral("Living room{2}"), &reported, requested);
    EXPECT_EQ(reported, QSize(0, 0));
    ASSERT_EQ(image.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  }
  // A negative side is no zero request.
  EXPECT_EQ(request(QStringLiteral("Living room"), {-1, 0}).size(), QSize(48, 48));
}

TEST_F(DeviceIcons, TheSessionsDeviceNameServesTheCurrentIcons) {
  SessionInfoDesktop &s = session();
  provider->setDeviceIcons(QStringLiteral("uuid:den"), {rasterIcon("PNG", 40, 40)}, {});
  provider->setDeviceIcons(QStringLiteral("uuid:hall"), {rasterIcon("PNG", 50, 50)}, {});
  provider->aliasDevice(QStringLiteral("uuid:den"), QStringLiteral("Den AVR"));
  s.setDeviceName(QStringLiteral("Den AVR"));
  EXPECT_EQ(request(QStringLiteral("Den AVR")).width(), 40);

  // Selecting another device changes what the session's name shows at once,
  // and a page asking by the new name before the session has it gets them too.
  provider->aliasDevice(QStringLiteral("uuid:hall"), QStringLiteral("Hall AVR"));
  // Aliasing hall moves the session's current name as well, even while the session still says "Den
  // AVR".
  EXPECT_EQ(request(QStringLiteral("Den AVR")).width(), 50);
  EXPECT_EQ(request(QStringLiteral("Hall AVR")).width(), 50);

  s.setDeviceName(QStringLiteral("Hall AVR"));
  EXPECT_EQ(request(QStringLiteral("Hall AVR")).width(), 50);
  // Once the session names Hall, the old name no longer resolves and gets the default icon, while
  // the raw key still reaches its icons.
  EXPECT_EQ(request(QStringLiteral("Den AVR")), QImage(QLatin1String(defaultIconPath)));
  EXPECT_EQ(request(QStringLiteral("uuid:den")).width(), 40);
  // Resets the shared session so later tests start with no device name.
  s.setDeviceName(QString());
}

// An SVG is rendered with its longer side capped at 1024 and its aspect kept: 4000x2000 gives
// 1024x512, and 300x6000 gives 1024 × 300 / 6000 = 51.2, so 51. A sizeless SVG and a 2100-pixel
// PNG fall back to the default icon, while a 2000-pixel PNG is still decoded.
TEST_F(DeviceIcons, AdvertisedSizesCannotExhaustMemory) {
  const QImage plain{QLatin1String(defaultIconPath)};
  const struct {
    const char *label;
    upnp::IconData icon;
    QSize result;
  } cases[] = {
      {"huge svg", svgIcon(4000, 2000), {1024, 512}},
      {"tall svg", svgIcon(300, 6000), {51, 1024}},
      {"sizeless svg", svgIcon(0, 0), plain.size()},
      {"png beyond the limit", rasterIcon("PNG", 2100, 2100), plain.size()},
      {"png within the limit", rasterIcon("PNG", 2000, 2000), {2000, 2000}},
  };
  int n = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    const QString key = QStringLiteral("uuid:hostile-%1").arg(++n);
    provider->setDeviceIcons(key, {c.icon}, {});
    EXPECT_EQ(request(key).size(), c.result);
  }
}

// Icons load on QML's loader thread while the device search and selection
// change the lists and the session renames the device. Run with
// -DTAMSEL_SANITIZE=thread to see races.
TEST_F(DeviceIcons, LoadingRacesDiscoveryAndSelection) {
  // The loader thread cycles through raw keys, an alias, scheme suffixes and four sizes. Meanwhile
  // the main thread spends 300 rounds rewriting icon lists (a logo brand every seventh round),
  // re-aliasing the name and renaming the session.
  SessionInfoDesktop &s = session();
  const QList<upnp::IconData> icons[] = {{rasterIcon("PNG", 32, 32)},
                                         {svgIcon(40, 40), rasterIcon("PNG", 48, 48)},
                                         {rasterIcon("JPG", 24, 24)}};
  const QString keys[] = {QStringLiteral("uuid:s0"), QStringLiteral("uuid:s1"),
                          QStringLiteral("Stress AVR"), QStringLiteral("Stress AVR{2}"),
                          QStringLiteral("uuid:s2{1}")};
  std::atomic<bool> stop{false};
  std::atomic<int> loaded{0};
  std::thread loader([&] {
    const QSize sizes[] = {{-1, -1}, {48, 48}, {64, 64}, {0, 10}};
    for (int i = 0; !stop.load(); ++i) {
      QSize size;
      const QImage image = provider->requestImage(keys[i % 5], &size, sizes[i % 4]);
      // A zero-width request still returns a 1x1 image, so it counts as loaded as well.
      if (!image.isNull())
        ++loaded;
    }
  });
  for (int round = 0; round < 300; ++round) {
    const QString device = QStringLiteral("uuid:s%1").arg(round % 3);
    provider->setDeviceIcons(device, icons[round % 3],
                             round % 7 == 0 ? QStringLiteral("LECTAR") : QStringLiteral("Maker"));
    provider->aliasDevice(device, QStringLiteral("Stress AVR"));
    s.setDeviceName(round % 2 == 0 ? QStringLiteral("Stress AVR") : QStringLiteral("Other"));
  }
  QElapsedTimer waited;
  waited.start();
  // Waits up to 20 s for 100 non-null images so that loading surely overlapped the writes. The
  // loop stops and the thread is joined before the fixture goes away.
  while (loaded.load() < 100 && waited.elapsed() < 20000)
    std::this_thread::yield();
  stop = true;
  loader.join();
  s.setDeviceName(QString());
  EXPECT_GE(loaded.load(), 100);
}

// With the "adjust" provider registered the default icon is really tinted: the
// lower part lightened for the dark schemes, the upper part darkened for the
// bright ones, transparency kept.
TEST_F(DeviceIcons, TheRegisteredAdjustProviderTintsTheDefaultIcon) {
  // Before registration there is no adjust provider. Once registered it takes over from the
  // fixture's callback, since the requests below return full-size tinted icons instead of the 7x7
  // image.
  ASSERT_EQ(adjustImageProvider(), nullptr);
  QQmlEngine engine;
  registerAdjustImageProvider(&engine);
  ASSERT_NE(adjustImageProvider(), nullptr);
  const QImage plain =
      QImage(QLatin1String(defaultIconPath)).convertToFormat(QImage::Format_ARGB32);
  const struct {
    const char *id;
    QRgb tint;
    int firstRow;
    int endRow;
  } cases[] = {
      {"uuid:none{1}", qRgb(0xC2, 0xC5, 0xCC), 300, plain.height()},
      {"uuid:none{2}", qRgb(0x1c, 0x23, 0x32), 0, 300},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.id);
    const QImage image = request(QLatin1String(c.id));
    ASSERT_EQ(image.size(), plain.size());
    int tintedPixels = 0;
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) {
        const QRgb was = plain.pixel(x, y);
        // Pixels in rows [firstRow, endRow) take the tint's RGB with their original alpha; every
        // other pixel is unchanged.
        const bool inside = y >= c.firstRow && y < c.endRow;
        const QRgb expected =
            inside ? qRgba(qRed(c.tint), qGreen(c.tint), qBlue(c.tint), qAlpha(was)) : was;
        ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
        // Only visible pixels are counted, so a fully transparent band cannot pass the check
        // vacuously.
        tintedPixels += inside && qAlpha(was) > 0 ? 1 : 0;
      }
    EXPECT_GT(tintedPixels, 0);
  }
}
