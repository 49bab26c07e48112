#pragma once

#include "ColourPalettes.h"

#include <QColor>
#include <QObject>

#include <array>
#include <map>
#include <vector>

// One stable colour per channel or group id and role (0 measured, 1 target,
// 2 corrected), so that a curve, its legend entry and its handles match.
// Owned by a page controller and read by its page; GUI thread only. An id or
// role without a colour gives magenta, so that the gap shows on screen.
class ColourMapping : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

  Q_INVOKABLE QColor colour(int id) const { return mappedColour(id, 0); }
  Q_INVOKABLE QColor colourType(int type, int id) const { return mappedColour(id, type); }

  virtual QColor mappedColour(int id, int type) const = 0;
};

// Colours of the filter-design page, assigned from the fixed palette: channels
// (ids 0 and above) by index, groups (negative ids) to the least-used entries.
class FilterDesignColourMapping : public ColourMapping {
  Q_OBJECT
public:
  explicit FilterDesignColourMapping(QObject *parent = nullptr);

  Q_INVOKABLE QColor measured(int id) const { return mappedColour(id, 0); }
  Q_INVOKABLE QColor target(int id) const { return mappedColour(id, 1); }
  Q_INVOKABLE QColor corrected(int id) const { return mappedColour(id, 2); }

  QColor mappedColour(int id, int type) const override;

  // Reseeds the process's random generator (which shuffles the measurement
  // colours) and gives channel i palette entry i modulo the palette size.
  // Groups have no colour until the next updateGroups.
  void randomise();
  // Frees the entries of groups that are gone and gives each new group the
  // least-used entry, the lowest index among equals.
  void updateGroups();

  // How many ids use each palette entry.
  const std::vector<int> &useCounts() const { return useCounts_; }

private:
  void assign(int id, size_t entry);

  std::vector<ColourTriple> palette_;
  std::vector<int> useCounts_;
  std::map<int, size_t> assignments_;
};

// Colours its owner writes, one map per role.
class SettableColourMapping : public ColourMapping {
  Q_OBJECT
public:
  using ColourMapping::ColourMapping;

  QColor mappedColour(int id, int type) const override;

  std::map<int, QColor> &colours(int type) { return maps_.at(static_cast<size_t>(type)); }
  void clear();

private:
  std::array<std::map<int, QColor>, 3> maps_;
};
