#pragma once

#include "core/records/PlotData.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// What page controllers put on a curve plot, by line and band name. The plot
// item itself, and the plot library beneath it, live in a library of their
// own that the program loads with its pages, so the controllers reach the
// item through this interface only.
class PlotLines {
public:
  virtual ~PlotLines() = default;

  // Names of the lines the plot holds, in name order.
  virtual QStringList lineNames() const = 0;
  // The named line, made when missing, takes the curve.
  virtual void setLineData(const QString &name, const PlotData &data) = 0;
  // The named band, made when missing, takes both boundaries at once.
  virtual void setRangeData(const QString &name, const PlotData &lower, const PlotData &upper) = 0;
  virtual void clearLine(const QString &name) = 0;
  virtual void clearLines() = 0;
  virtual void clearRange(const QString &name) = 0;
  virtual void clearRangeData(const QString &name) = 0;
};

#define PlotLines_iid "tamsel.kestro.PlotLines/1.0"
Q_DECLARE_INTERFACE(PlotLines, PlotLines_iid)

// A plot item of a page, held by its interface; empty once the item is gone.
class PlotLinesRef {
public:
  PlotLinesRef &operator=(QObject *item) {
    item_ = item;
    lines_ = qobject_cast<PlotLines *>(item);
    return *this;
  }
  PlotLines *get() const { return item_ ? lines_ : nullptr; }
  PlotLines *operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

private:
  QPointer<QObject> item_;
  PlotLines *lines_ = nullptr;
};

// The page's plot item of that name; null when it has none.
inline QObject *findPlotLines(const QObject *page, const QString &name) {
  for (QObject *child : page->findChildren<QObject *>(name))
    if (qobject_cast<PlotLines *>(child) != nullptr)
      return child;
  return nullptr;
}
