#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

// Fills the vertex buffer of a 3-D surface plot item; QML creates it with the
// item as its `plot`. The item is reached by property and signal names only:
// "nVerticesX", "nVerticesY", "xAxis", "yAxis", "zAxis" (each with "min",
// "max" and "logarithmic"), "vertexBuffer", and the signals `rebuild` and
// `refresh`.
class Plot3dController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject *plot READ plot WRITE setPlot NOTIFY plotChanged)
public:
  // Bytes per vertex: position, normal and texture coordinate as floats.
  static constexpr int vertexBytes = 32;

  using ZFunction = std::function<double(double x, double y)>;

  explicit Plot3dController(QObject *parent = nullptr);

  QObject *plot() const { return plot_; }
  void setPlot(QObject *plot);

  // The surface shown: level in dB over frequency x and time y; flat at 0
  // until 10 ms, then falling to -30 dB by a frequency-dependent time.
  static double defaultLevel(double x, double y);

signals:
  void plotChanged();

private slots:
  void rebuild();
  void refresh();

private:
  void connectPlot();

  QPointer<QObject> plot_;
  QByteArray vertices_;
  int nVerticesX_ = 0;
  int nVerticesY_ = 0;
  ZFunction zFunction_ = &Plot3dController::defaultLevel;
};
