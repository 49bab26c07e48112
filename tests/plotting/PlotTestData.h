#pragma once

#include <QList>
#include <QObject>
#include <QString>

class CustomPlotItem;

// Puts data on a plot's lines and ranges from QML tests, as page controllers
// do from C++ (module PlotTestData 1.0, singleton PlotTestData).
class PlotTestData : public QObject {
  Q_OBJECT
public:
  Q_INVOKABLE void setLine(CustomPlotItem *plot, const QString &name, const QList<double> &x,
                           const QList<double> &y);
  Q_INVOKABLE void setRange(CustomPlotItem *plot, const QString &name, const QList<double> &x,
                            const QList<double> &lower, const QList<double> &upper);
};
