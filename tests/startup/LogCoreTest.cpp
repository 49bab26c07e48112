/*
 * Checks the names the log core gives to levels 0 and 7.
 */
#include "core/log/Log.h"

#include <gtest/gtest.h>

TEST(LogCore, LevelNames) {
  EXPECT_EQ(tamsel::log::levelName(0), "TRACE");
  EXPECT_EQ(tamsel::log::levelName(7), "OFF");
}
