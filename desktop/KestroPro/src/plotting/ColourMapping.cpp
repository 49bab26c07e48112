/*
 * Resolves curve colours by id and role, either from the fixed filter-design palette or from maps
 * the owner writes. randomise gives each channel its entry and resets every use count.
 * updateGroups then colours the session's current groups, so a group shows magenta until
 * updateGroups has run after randomise. Both read the session through SessionInfo(), and assign
 * keeps useCounts_ in step with assignments_.
 */
#include "ColourMapping.h"

#include "core/app/Colours.h"
#include "core/session/SessionInfoBase.h"

#include <QTime>

#include <algorithm>
#include <cstdlib>
#include <set>

FilterDesignColourMapping::FilterDesignColourMapping(QObject *parent)
    : ColourMapping(parent), palette_(filterDesignPalette()), useCounts_(palette_.size(), 0) {}

QColor FilterDesignColourMapping::mappedColour(int id, int type) const {
  const auto found = assignments_.find(id);
  // An unassigned id or a role outside 0..2 gives magenta. A found id always holds an index below
  // the palette size, since assign is only handed such indices.
  if (found == assignments_.end() || type < 0 || type > 2)
    return colours::magenta;
  return palette_[found->second][static_cast<size_t>(type)];
}

void FilterDesignColourMapping::assign(int id, size_t entry) {
  assignments_[id] = entry;
  ++useCounts_[entry];
}

void FilterDesignColourMapping::randomise() {
  const QTime now = QTime::currentTime();
  std::srand(now.isValid() ? static_cast<unsigned>(now.msecsSinceStartOfDay()) : 0U);
  assignments_.clear();
  std::fill(useCounts_.begin(), useCounts_.end(), 0);
  const int channels = SessionInfo().numChannels();
  for (int i = 0; i < channels; ++i)
    assign(i, static_cast<size_t>(i) % palette_.size());
}

void FilterDesignColourMapping::updateGroups() {
  const SessionInfoBase &session = SessionInfo();
  std::set<int> groups;
  for (int c = 0; c < session.numChannels(); ++c) {
    // Only negative values are kept, the ids groups use.
    if (const int group = session.groupForChannel(c); group < 0)
      groups.insert(group);
  }
  for (auto it = assignments_.begin(); it != assignments_.end();) {
    if (it->first < 0 && !groups.contains(it->first)) {
      // The entry's count goes down before the id goes, so the entry can be handed out again.
      --useCounts_[it->second];
      it = assignments_.erase(it);
    } else {
      ++it;
    }
  }
  for (const int group : groups) {
    if (assignments_.contains(group))
      continue;
    const auto least = std::min_element(useCounts_.begin(), useCounts_.end());
    assign(group, static_cast<size_t>(least - useCounts_.begin()));
  }
}

QColor SettableColourMapping::mappedColour(int id, int type) const {
  if (type < 0 || type > 2)
    return colours::magenta;
  const std::map<int, QColor> &map = maps_[static_cast<size_t>(type)];
  const auto found = map.find(id);
  return found != map.end() ? found->second : colours::magenta;
}

void SettableColourMapping::clear() {
  for (auto &map : maps_)
    map.clear();
}
