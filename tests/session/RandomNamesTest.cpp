/*
 * Checks the three global name pools and the random draw that the session's randomName builds on.
 * Tests read each pool's remaining and drawn lists directly, draw either from a copy or from the
 * globals, and make drawRandomName repeatable by seeding std::srand. Replay saves the global pools
 * together with a seed, so a test can draw names itself, restore both, and then let the session
 * repeat the same draws. Any draw from the globals changes them, so a test that compares two runs
 * must rewind in between.
 */
#include "SessionTestSupport.h"

#include "core/session/RandomNames.h"
#include "fakes/FakeWrappers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

using tamsel::test::session;

namespace {

// The full set of a pool's entries is the ones not yet drawn plus the ones drawn in the current
// cycle, so the result is the same however many draws came before.
QStringList allEntries(const NamePool &pool) {
  return pool.remaining + pool.drawn;
}

// Saves the pools and the generator's seed, so that a draw can be repeated.
struct Replay {
  // The pools are copied and the generator seeded at construction, so this moment is the state
  // that rewind restores.
  explicit Replay(unsigned seed)
      : seed(seed), rivers(riverNames), celestial(celestialNames), persons(personNames) {
    std::srand(seed);
  }
  // Both the pools and the seed are restored, because the next name depends on what is left in
  // each pool as well as on the generator.
  void rewind() const {
    riverNames = rivers;
    celestialNames = celestial;
    personNames = persons;
    std::srand(seed);
  }
  unsigned seed;
  NamePool rivers, celestial, persons;
};

} // namespace

// Size counts duplicate entries and distinct does not: 151 river entries hold 150 names because
// Colorado appears twice, and 138 person entries hold 135 names.
TEST(RandomNames, PoolsHoldTheirFixedNames) {
  struct Expect {
    const NamePool &pool;
    int size;
    int distinct;
  };
  for (const Expect &e : {Expect{riverNames, 151, 150}, Expect{celestialNames, 101, 101},
                          Expect{personNames, 138, 135}}) {
    const QStringList names = allEntries(e.pool);
    EXPECT_EQ(names.size(), e.size);
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), size_t(e.distinct));
    for (const QString &name : names) {
      EXPECT_GE(name.size(), 3) << name.toStdString();
      EXPECT_LE(name.size(), 14) << name.toStdString();
    }
  }
  EXPECT_EQ(riverNames.remaining.first(), "Amazon");
  EXPECT_EQ(riverNames.remaining.count("Colorado"), 2);
  EXPECT_EQ(riverNames.remaining.last(), "Rimfrost");
  EXPECT_EQ(celestialNames.remaining.first(), "Tellus");
  EXPECT_EQ(celestialNames.remaining.last(), "Kon-Tiki");
}

TEST(RandomNames, APoolGivesEveryEntryOncePerCycle) {
  NamePool pool = riverNames;
  QStringList original = pool.remaining;
  QStringList cycle;
  // 151 draws is exactly one cycle of the river pool, so remaining ends empty and drawn keeps the
  // draw order.
  for (int i = 0; i < 151; ++i)
    cycle.append(pool.draw());
  EXPECT_TRUE(pool.remaining.isEmpty());
  EXPECT_EQ(pool.drawn, cycle);
  std::sort(cycle.begin(), cycle.end());
  std::sort(original.begin(), original.end());
  EXPECT_EQ(cycle, original);

  // The next draw starts a new cycle from every entry.
  pool.draw();
  // Drawing from an emptied pool refills remaining from every entry before taking one, which
  // leaves 1 drawn and 150 remaining.
  EXPECT_EQ(pool.drawn.size(), 1);
  EXPECT_EQ(pool.remaining.size(), 150);
}

TEST(RandomNames, PoolsComeUpInProportionToTheirSizes) {
  const QStringList rivers = allEntries(riverNames);
  const QStringList celestial = allEntries(celestialNames);
  std::srand(20240611);
  const int draws = 39000;
  int riverCount = 0;
  int celestialCount = 0;
  for (int i = 0; i < draws; ++i) {
    const QString name = drawRandomName();
    if (rivers.contains(name))
      ++riverCount;
    else if (celestial.contains(name))
      ++celestialCount;
  }
  // Names found in neither the river nor the celestial list count as person names. 39000 draws
  // over 151 + 101 + 138 = 390 entries expect 100 draws per entry: 15100, 10100 and 13800, each
  // within 600.
  const int personCount = draws - riverCount - celestialCount;
  EXPECT_NEAR(riverCount, 15100, 600);
  EXPECT_NEAR(celestialCount, 10100, 600);
  EXPECT_NEAR(personCount, 13800, 600);
}

TEST(RandomNames, WithoutDeviceTheFirstDrawIsTaken) {
  SessionInfoDesktop &s = session();
  const Replay replay(7);
  // The name is drawn under seed 7 and then rewound, so the session has to take that same first
  // draw when no slot names stand in its way.
  const QString expected = drawRandomName();
  replay.rewind();
  EXPECT_EQ(s.randomName(), expected);
}

TEST(RandomNames, NamesOfFilterSlotsAreRedrawnExactlyButNotByCase) {
  SessionInfoDesktop &s = session();
  for (unsigned seed = 1; seed < 50; ++seed) {
    const Replay replay(seed);
    const QString first = drawRandomName();
    const QString second = drawRandomName();
    // A seed is skipped when both draws match or the first is already all upper case, since then a
    // redraw could not be told from a kept name.
    if (first == second || first.toUpper() == first)
      continue;

    replay.rewind();
    brel::DeviceTestAccess::setSlotNames({QStringLiteral("Other"), first});
    // A slot named exactly like the first draw makes randomName redraw, which yields the second
    // draw.
    EXPECT_EQ(s.randomName(), second);

    replay.rewind();
    brel::DeviceTestAccess::setSlotNames({first.toUpper()});
    // A slot holding only the upper-case form is not a match, so the first draw is kept.
    EXPECT_EQ(s.randomName(), first);
    return;
  }
  FAIL() << "no seed gave two different names";
}
