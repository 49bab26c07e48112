// The "adjust" image provider on small pictures of our own in the test
// resources: an opaque 4 x 600 column whose rows differ, a half-transparent
// pixel, and an SVG whose upper half is black.
#include "AppTestSupport.h"

#include "core/app/AdjustImage.h"

#include <QColor>
#include <QQmlEngine>
#include <QRect>

#include <atomic>
#include <memory>

using namespace apptest;

namespace {

const QString columnPath = QStringLiteral(":/assets/img/column.png");

struct Answer {
  QImage image;
  QSize reported;
};

Answer ask(const QString &id, QSize requested = QSize(-1, -1)) {
  Answer answer{QImage(), QSize(-7, -7)};
  answer.image = adjustedImage(id, &answer.reported, requested);
  return answer;
}

bool isEmptyImage(const Answer &answer) {
  return answer.image.size() == QSize(1, 1) && answer.image.pixel(0, 0) == 0 &&
         answer.reported == QSize(1, 1);
}

// Pixels inside the area have the colour and keep their alpha; the others
// are the original's.
void expectOverlaid(const QImage &result, const QImage &original, const QRect &area, QRgb colour) {
  ASSERT_EQ(result.size(), original.size());
  for (int y = 0; y < original.height(); ++y)
    for (int x = 0; x < original.width(); ++x) {
      const QRgb expected = area.contains(x, y) ? qRgba(qRed(colour), qGreen(colour), qBlue(colour),
                                                        qAlpha(original.pixel(x, y)))
                                                : original.pixel(x, y);
      ASSERT_EQ(result.pixel(x, y), expected) << "pixel " << x << "," << y;
    }
}

class AdjustImages : public ControllerTest {
protected:
  void SetUp() override {
    ControllerTest::SetUp();
    column = QImage(columnPath);
    ASSERT_EQ(column.size(), QSize(4, 600)) << "test resources missing";
  }
  QImage column;
};

} // namespace

TEST_F(AdjustImages, TheAreaLimitsTheRecolouring) {
  const QRgb red = qRgb(255, 0, 0);
  const struct {
    const char *area;
    QRect painted;
  } cases[] = {
      {"", QRect(0, 0, 4, 600)},
      {",{h:300}", QRect(0, 0, 4, 300)},
      {",{y:300}", QRect(0, 300, 4, 300)},
      {",{y:100|h:50}", QRect(0, 100, 4, 50)},
      {",{x:2|w:1}", QRect(2, 0, 1, 600)},
      {",{x:1}", QRect(1, 0, 3, 600)},
      {",{h:300|y:100}", QRect(0, 100, 4, 300)},
      {",{w:2|x:1}", QRect(1, 0, 2, 600)},
      {",{h:abc}", QRect(0, 0, 4, 600)},
      {",{}", QRect(0, 0, 4, 600)},
      {",no braces", QRect(0, 0, 4, 600)},
      {",{q:5|h}", QRect(0, 0, 4, 600)},
  };
  for (const auto &c : cases) {
    const QString id = QStringLiteral("overlayColour(column.png,#ff0000%1)").arg(c.area);
    SCOPED_TRACE(id.toStdString());
    const Answer answer = ask(id);
    EXPECT_EQ(answer.reported, column.size());
    expectOverlaid(answer.image, column, c.painted, red);
  }
}

TEST_F(AdjustImages, OperationNamesMatchInAnyCaseAndOthersChangeNothing) {
  const QImage expected = ask(QStringLiteral("overlayColour(column.png,#00ff00)")).image;
  expectOverlaid(expected, column, column.rect(), qRgb(0, 255, 0));
  EXPECT_EQ(ask(QStringLiteral("overlaycolour(column.png,#00ff00)")).image, expected);
  EXPECT_EQ(ask(QStringLiteral("OVERLAYCOLOUR(column.png,green)")).image,
            ask(QStringLiteral("overlayColour(column.png,green)")).image);
  EXPECT_EQ(ask(QStringLiteral("tint(column.png,#00ff00)")).image, column);
  EXPECT_EQ(ask(QStringLiteral("(column.png)")).image, column);
  // The id arrives percent-encoded from QML and is decoded once.
  EXPECT_EQ(ask(QStringLiteral("overlayColour(column.png%2C%23ff0000%2C%7Bh%3A300%7D)")).image,
            ask(QStringLiteral("overlayColour(column.png,#ff0000,{h:300})")).image);
}

TEST_F(AdjustImages, TransparencyIsKept) {
  const QImage half(QStringLiteral(":/assets/img/half-transparent.png"));
  ASSERT_EQ(qAlpha(half.pixel(0, 0)), 128);
  const QImage opaque = ask(QStringLiteral("overlayColour(half-transparent.png,#0000ff)")).image;
  EXPECT_EQ(opaque.pixel(0, 0), qRgba(0, 0, 255, 128));
  // A half-transparent colour halves the alpha again ("#AARRGGBB").
  const QImage halved = ask(QStringLiteral("overlayColour(half-transparent.png,#800000ff)")).image;
  EXPECT_EQ(halved.pixel(0, 0), qRgba(0, 0, 255, 64));
}

TEST_F(AdjustImages, SvgsRenderAtTheNamedOrRequestedSize) {
  const Answer named = ask(QStringLiteral("overlayColour(logo|64|32.svg,#00ff00)"));
  ASSERT_EQ(named.image.size(), QSize(64, 32));
  EXPECT_EQ(named.reported, QSize(64, 32));
  EXPECT_EQ(named.image.pixel(10, 5), qRgb(0, 255, 0));
  EXPECT_EQ(qAlpha(named.image.pixel(10, 25)), 0) << "the transparent half stays so";

  // The name's size wins over the requested one.
  EXPECT_EQ(ask(QStringLiteral("plain(logo|64|32.svg)"), QSize(8, 8)).image.size(), QSize(64, 32));
  const Answer requested = ask(QStringLiteral("plain(logo.svg)"), QSize(20, 10));
  ASSERT_EQ(requested.image.size(), QSize(20, 10));
  EXPECT_EQ(requested.image.pixel(5, 2), qRgb(0, 0, 0));

  const Answer sizeless = ask(QStringLiteral("overlayColour(logo.svg,#00ff00)"));
  EXPECT_TRUE(sizeless.image.isNull());
  EXPECT_EQ(sizeless.reported, QSize(0, 0));
}

// Qt's messages during a bad request; the provider must add none.
std::atomic<int> qtMessages{0};

TEST_F(AdjustImages, BadRequestsGiveTheEmptyImageSilently) {
  qtMessages = 0;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext &, const QString &) { ++qtMessages; });
  for (const char *id : {
           "overlayColour(column.png)",          // no colour
           "overlayColour(column.png,)",         // empty parts are dropped
           "overlayColour(missing.png,#ff0000)", // no such file
           "overlayColour()",                    // no file
           "overlayColour(,,)",                  // only empty arguments
           "overlayColour",                      // no argument list
           "column.png",                         // no argument list
           "overlayColour)column.png(",          // closed before opened
           "plain(logo|64.svg)",                 // one "|"
           "plain(logo|64|32|16.svg)",           // three
           "plain(logo|wide|32.svg)",            // no number
           "plain(missing|64|32.svg)",           // no such file
           "plain(logo|64|32svg)",               // no "." after the size
       }) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(isEmptyImage(ask(QString::fromLatin1(id))));
  }
  // Case matters for the ".svg" ending: another file name, which is missing.
  EXPECT_TRUE(isEmptyImage(ask(QStringLiteral("plain(logo|64|32.SVG)"))));
  qInstallMessageHandler(previous);
  EXPECT_EQ(qtMessages.load(), 0);
}

TEST_F(AdjustImages, ARequestedZeroSideGivesTheEmptyImageSizedZero) {
  for (const QSize requested : {QSize(0, 100), QSize(100, 0), QSize(0, 0)}) {
    const Answer answer = ask(QStringLiteral("overlayColour(column.png,#ff0000)"), requested);
    EXPECT_EQ(answer.reported, QSize(0, 0));
    ASSERT_EQ(answer.image.size(), QSize(1, 1));
    EXPECT_EQ(answer.image.pixel(0, 0), 0u);
  }
  // A negative side is no zero request: a raster image keeps its own size.
  EXPECT_EQ(ask(QStringLiteral("overlayColour(column.png,#ff0000)"), QSize(-1, 0)).reported,
            QSize(4, 600));
}

TEST_F(AdjustImages, OneProviderIsRegisteredAndForgottenWithItsEngine) {
  ASSERT_EQ(adjustImageProvider(), nullptr);
  auto engine = std::make_unique<QQmlEngine>();
  registerAdjustImageProvider(engine.get());
  AdjustImage *provider = adjustImageProvider();
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(engine->imageProvider(QStringLiteral("adjust")), provider);
  QSize reported;
  EXPECT_EQ(provider->requestImage(QStringLiteral("plain(column.png)"), &reported, QSize()),
            column);
  EXPECT_EQ(reported, column.size());

  QQmlEngine other;
  registerAdjustImageProvider(&other);
  EXPECT_EQ(adjustImageProvider(), provider);
  EXPECT_EQ(other.imageProvider(QStringLiteral("adjust")), nullptr);

  // The engine owns the provider: once it is gone, a new one may be made.
  engine.reset();
  EXPECT_EQ(adjustImageProvider(), nullptr);
  registerAdjustImageProvider(&other);
  EXPECT_NE(adjustImageProvider(), nullptr);
  EXPECT_EQ(other.imageProvider(QStringLiteral("adjust")), adjustImageProvider());
}
