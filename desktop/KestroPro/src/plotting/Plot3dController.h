#pragma once

#include <QObject>
#include <QPointer>

// Fills the vertex buffer of a 3-D surface plot item; QML creates it with the
// item as its `plot`.
class Plot3dController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject *plot READ plot WRITE setPlot NOTIFY plotChanged)
public:
  explicit Plot3dController(QObject *parent = nullptr);

  QObject *plot() const { return plot_; }
  void setPlot(QObject *plot);

signals:
  void plotChanged();

private slots:
  void rebuild();
  void refresh();

private:
  QPointer<QObject> plot_;
};
