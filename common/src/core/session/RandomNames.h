#pragma once

#include <QString>
#include <QStringList>

// A fixed list of names drawn in cycles: no name comes back before every
// entry of the list has been drawn once.
struct NamePool {
  explicit NamePool(QStringList names);

  // Starts a new cycle when nothing is left, then draws one remaining name.
  QString draw();
  qsizetype size() const { return remaining.size() + drawn.size(); }

  QStringList remaining;
  QStringList drawn; // this cycle's names, in drawing order
};

extern NamePool riverNames;
extern NamePool celestialNames;
extern NamePool personNames;

// A random default name: a pool chosen in proportion to its size, then a
// name from it. GUI thread only; the pools are not locked.
QString drawRandomName();
