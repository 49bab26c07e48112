#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

class QQmlEngine;

// Images of the resource folder ":/assets/img/", served as
// "image://adjust/<operation>(<file>,<arguments>)" and repainted on request:
// "overlayColour(icon.png,#rrggbb)" gives every pixel the colour and keeps its
// transparency; a third argument "{x:..|y:..|w:..|h:..}" limits that to an
// area. An SVG is rendered at the requested size, or at the size its name
// carries ("logo|64|32.svg"). Failures give a 1 x 1 transparent image, an
// SVG without any size a null image; nothing is logged or thrown.
class AdjustImage : public QQuickImageProvider {
public:
  static constexpr const char *providerName = "adjust";

  AdjustImage();
  ~AdjustImage() override;

  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

// What the provider answers for the request, without a provider: it keeps no
// state, so any thread may call it.
QImage adjustedImage(const QString &id, QSize *size, const QSize &requestedSize);

// Adds the one provider to the engine under "adjust" and lends it to the
// device icons; later calls do nothing while that provider lives.
void registerAdjustImageProvider(QQmlEngine *engine);
// The registered provider; null before registration and after its engine
// was deleted.
AdjustImage *adjustImageProvider();
