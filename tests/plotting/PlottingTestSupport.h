#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QRect>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <utility>

namespace tamsel::test {

// An item painted as the scene graph would, into a transparent image with a
// margin around it, so that strokes outside the item show.
inline QImage paintedItem(QQuickPaintedItem &item, int margin = 10) {
  QImage image(int(item.width()) + 2 * margin, int(item.height()) + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(margin, margin);
  item.paint(&painter);
  return image;
}

// The bounds of the pixels that are not fully transparent; empty when none.
inline QRect paintedBounds(const QImage &image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0)
        bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// The Qt messages logged while it exists, from any thread.
class QtMessages {
public:
  QtMessages() { previous_ = qInstallMessageHandler(&QtMessages::record); }
  ~QtMessages() { qInstallMessageHandler(previous_); }
  QtMessages(const QtMessages &) = delete;
  QtMessages &operator=(const QtMessages &) = delete;

  QStringList take() {
    std::lock_guard lock(mutex());
    return std::exchange(messages(), {});
  }

private:
  static void record(QtMsgType, const QMessageLogContext &, const QString &message) {
    std::lock_guard lock(mutex());
    messages().append(message);
  }
  static std::mutex &mutex() {
    static std::mutex m;
    return m;
  }
  static QStringList &messages() {
    static QStringList list;
    return list;
  }

  QtMessageHandler previous_ = nullptr;
};

} // namespace tamsel::test
