/*
 * Exercises PatternImageProvider, which turns a request such as "LINE/:2#ff000000:2#00000000" into
 * a striped tile, and PatternSource, which builds those request texts and installs the provider on
 * each QML engine. A request names a direction after "LINE", then stripes of "thickness#colour"
 * separated by colons. The pixel tests decode the tile as expected rules of x and y. The malformed
 * cases require a null image, a zero reported size and no Qt message. The singleton test checks
 * that one shared object serves several engines.
 */
#include "PlottingTestSupport.h"
#include "TestSupport.h"
#include "plotting/PatternSource.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

#include <functional>

using namespace tamsel::test;

namespace {

// The reported size starts at -7 x -7 so a test can tell the provider overwrote it. The tile size
// follows from the stripes, not from the 10 x 10 requested: the upslope case reports 4 x 4.
QImage pattern(const QString &request, QSize *reported = nullptr) {
  PatternImageProvider provider;
  QSize size(-7, -7);
  const QImage image = provider.requestImage(request, &size, QSize(10, 10));
  if (reported != nullptr)
    *reported = size;
  return image;
}

// Each pixel equals the stripe colour the rule picks.
void expectPixels(const QImage &image, QSize size, const std::function<QRgb(int, int)> &expected) {
  // ASSERT returns at once on a size mismatch, so pixel() is never read outside the image.
  ASSERT_EQ(image.size(), size);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x)
      EXPECT_EQ(image.pixel(x, y), expected(x, y)) << "pixel " << x << "," << y;
  }
}

} // namespace

// The fourth character of each prefix names the direction. An out-of-range enum value such as 9
// falls back to the horizontal prefix. line() writes the colour with alpha first: 0x80 leads
// "#80112233".
TEST(Patterns, SourceTextsNameDirectionAndStripes) {
  const PatternSource source;
  EXPECT_EQ(source.linePrefix(PatternSource::Horizontal), "image://patterns/LINE-");
  EXPECT_EQ(source.linePrefix(PatternSource::Vertical), "image://patterns/LINEI");
  EXPECT_EQ(source.linePrefix(PatternSource::Upslope), "image://patterns/LINE/");
  EXPECT_EQ(source.linePrefix(PatternSource::Downslope), "image://patterns/LINE\\");
  EXPECT_EQ(source.linePrefix(static_cast<PatternSource::LineType>(9)), "image://patterns/LINE-");
  EXPECT_EQ(source.line(3, Qt::black), ":3#ff000000");
  EXPECT_EQ(source.line(12, QColor(0x11, 0x22, 0x33, 0x80)), ":12#80112233");
}

TEST(Patterns, TilesRepeatEachStripeByItsThicknessInItsDirection) {
  const PatternSource source;
  const QRgb black = qRgba(0, 0, 0, 255);
  const QRgb clear = qRgba(0, 0, 0, 0);
  const QRgb red = qRgba(255, 0, 0, 255);
  // Two black then two clear stripes give a period of 4, so the diagonal tiles are 4 x 4.
  const QString stripes = source.line(2, Qt::black) + source.line(2, Qt::transparent);
  const QString prefix = QStringLiteral("image://patterns/");
  const auto request = [&](PatternSource::LineType type, const QString &lines) {
    return source.linePrefix(type).mid(prefix.size()) + lines;
  };

  QSize reported;
  const QImage upslope = pattern(request(PatternSource::Upslope, stripes), &reported);
  EXPECT_EQ(reported, QSize(4, 4));
  expectPixels(upslope, {4, 4}, [&](int x, int y) { return (x + y) % 4 < 2 ? black : clear; });
  // C++ % can be negative, so 4 is added before the second modulo. At (3,0), -3 % 4 is -3, +4
  // gives 1 and the pixel is black.
  expectPixels(pattern(request(PatternSource::Downslope, stripes)), {4, 4},
               [&](int x, int y) { return ((y - x) % 4 + 4) % 4 < 2 ? black : clear; });

  // The stripes are 1 red and 2 black, so the period is 3. Along the stripe direction index 0 is
  // red and 1 and 2 are black: a 1 x 3 tile horizontally, a 3 x 1 tile vertically.
  const QString three = source.line(1, Qt::red) + source.line(2, Qt::black);
  const auto s = [&](int i) { return i % 3 == 0 ? red : black; };
  expectPixels(pattern(request(PatternSource::Horizontal, three)), {1, 3},
               [&](int, int y) { return s(y); });
  expectPixels(pattern(request(PatternSource::Vertical, three)), {3, 1},
               [&](int x, int) { return s(x); });
  // As QML hands it over, the backslash percent-encoded.
  expectPixels(pattern(QStringLiteral("LINE%5C:2#ff000000:2#00000000")), {4, 4},
               [&](int x, int y) { return ((y - x) % 4 + 4) % 4 < 2 ? black : clear; });
  // Empty parts between colons are dropped.
  expectPixels(pattern(QStringLiteral("LINEI::1#ffff0000::2#ff000000:")), {3, 1},
               [&](int x, int) { return s(x); });
}

// Each request must give a null image, a 0 x 0 reported size and no Qt message. The cases cover a
// lowercase or unknown kind, an unknown direction, a zero or negative thickness, a missing or
// extra colour part and an unparsable colour.
TEST(Patterns, MalformedRequestsGiveNullImagesSilently) {
  QtMessages messages;
  const char *requests[] = {"",
                            "LINE",
                            "LINE-",
                            "LINE-:",
                            "line-:2#ff000000",
                            "DOTS-:2#ff000000",
                            "LINEX:2#ff000000",
                            "LINE-:0#ff000000",
                            "LINE-:-2#ff000000",
                            "LINE-:2",
                            "LINE-:a#ff000000",
                            "LINE-:2#ff000000#00",
                            "LINE-:2#nocolour",
                            "LINE-:2#ff000000:0#ff000000",
                            "LINE/:99999#ff000000"};
  for (const char *request : requests) {
    QSize reported;
    EXPECT_TRUE(pattern(QString::fromLatin1(request), &reported).isNull()) << request;
    EXPECT_EQ(reported, QSize(0, 0)) << request;
  }
  EXPECT_EQ(messages.take(), QStringList());
}

// Only the engine passed to qmlInstance gets the provider. Asking again from the second engine
// returns the same object and installs the provider there too. C++ ownership keeps either engine's
// garbage collector from deleting the shared object.
TEST(Patterns, TheSingletonBringsItsProviderToEachEngine) {
  ensureApplication();
  QQmlEngine first;
  QQmlEngine second;
  QObject *source = PatternSource::qmlInstance(&first, nullptr);
  EXPECT_NE(first.imageProvider(QLatin1String(PatternSource::providerName)), nullptr);
  EXPECT_EQ(second.imageProvider(QLatin1String(PatternSource::providerName)), nullptr);
  EXPECT_EQ(PatternSource::qmlInstance(&second, nullptr), source);
  EXPECT_NE(second.imageProvider(QLatin1String(PatternSource::providerName)), nullptr);
  EXPECT_EQ(QJSEngine::objectOwnership(source), QJSEngine::CppOwnership);
}
