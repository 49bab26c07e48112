#include "plotting/ColourMapping.h"
#include "SessionAccess.h"
#include "core/app/Colours.h"

#include <gtest/gtest.h>

using namespace tamsel::test;

namespace {

// The palette entry a mapping gives an id, or -1 when it gives magenta.
int entryOf(const FilterDesignColourMapping &mapping, int id) {
  static const std::vector<ColourTriple> palette = filterDesignPalette();
  for (size_t i = 0; i < palette.size(); ++i) {
    if (mapping.measured(id) == palette[i][0] && mapping.target(id) == palette[i][1] &&
        mapping.corrected(id) == palette[i][2])
      return static_cast<int>(i);
  }
  EXPECT_EQ(mapping.measured(id), colours::magenta) << "id " << id;
  return -1;
}

} // namespace

TEST(FilterDesignColours, ChannelsTakeEntriesByIndexAndGroupsTheLeastUsedOnes) {
  SessionInfoDesktop &s = session();
  connectDevice(plainDevice(4));
  FilterDesignColourMapping mapping;
  EXPECT_EQ(mapping.measured(0), colours::magenta);

  mapping.randomise();
  for (int channel = 0; channel < 4; ++channel)
    EXPECT_EQ(entryOf(mapping, channel), channel);
  EXPECT_EQ(mapping.colour(2), mapping.measured(2));
  EXPECT_EQ(mapping.colourType(1, 2), mapping.target(2));
  EXPECT_EQ(mapping.colourType(3, 2), colours::magenta);

  const int first = s.createGroup({0, 1}, -1);
  ASSERT_LT(first, 0);
  // A group has no colour before the mapping learns of it.
  EXPECT_EQ(mapping.measured(first), colours::magenta);
  mapping.updateGroups();
  EXPECT_EQ(entryOf(mapping, first), 4);
  const int second = s.createGroup({2, 3}, -1);
  ASSERT_LT(second, 0);
  mapping.updateGroups();
  EXPECT_EQ(entryOf(mapping, first), 4);
  EXPECT_EQ(entryOf(mapping, second), 5);
  // Channels keep their colours inside groups.
  EXPECT_EQ(entryOf(mapping, 0), 0);

  // A dissolved group frees its entry; its colour stays with no other group.
  s.moveChannelToGroup(0, 0);
  ASSERT_FALSE(s.hasGroup(first));
  mapping.updateGroups();
  EXPECT_EQ(mapping.measured(first), colours::magenta);
  EXPECT_EQ(mapping.useCounts()[4], 0);
  EXPECT_EQ(entryOf(mapping, second), 5);
  const int third = s.createGroup({0, 1}, -1);
  mapping.updateGroups();
  EXPECT_EQ(entryOf(mapping, third), 4);

  // A new channel assignment forgets the groups until they are updated;
  // then new groups take entries in ascending id order.
  mapping.randomise();
  EXPECT_EQ(mapping.measured(second), colours::magenta);
  EXPECT_EQ(std::count(mapping.useCounts().begin(), mapping.useCounts().end(), 1), 4);
  mapping.updateGroups();
  EXPECT_EQ(entryOf(mapping, std::min(second, third)), 4);
  EXPECT_EQ(entryOf(mapping, std::max(second, third)), 5);
}

TEST(FilterDesignColours, ChannelsBeyondThePaletteRepeatItsColours) {
  connectDevice(plainDevice(120));
  FilterDesignColourMapping mapping;
  mapping.randomise();
  EXPECT_EQ(entryOf(mapping, 117), 117);
  EXPECT_EQ(entryOf(mapping, 118), 0);
  EXPECT_EQ(entryOf(mapping, 119), 1);
  EXPECT_EQ(mapping.useCounts()[0], 2);
  EXPECT_EQ(mapping.useCounts()[2], 1);
  // The least-used entry is the first one no channel repeats.
  session().createGroup({5, 6}, -1);
  mapping.updateGroups();
  EXPECT_EQ(entryOf(mapping, session().groupForChannel(5)), 2);
}

TEST(SettableColours, AnswerWhatTheOwnerStoredPerRole) {
  SettableColourMapping mapping;
  mapping.colours(0)[5] = QColor(1, 2, 3);
  mapping.colours(2)[5] = QColor(7, 8, 9);
  EXPECT_EQ(mapping.colour(5), QColor(1, 2, 3));
  EXPECT_EQ(mapping.colourType(2, 5), QColor(7, 8, 9));
  EXPECT_EQ(mapping.colourType(1, 5), colours::magenta);
  EXPECT_EQ(mapping.colourType(2, 4), colours::magenta);
  EXPECT_EQ(mapping.colourType(3, 5), colours::magenta);
  EXPECT_EQ(mapping.colourType(-1, 5), colours::magenta);
  mapping.clear();
  EXPECT_EQ(mapping.colour(5), colours::magenta);
}
