// Stubs that load their library on first use: arguments of every kind reach
// the library unchanged, an action waiting for the load runs before the call
// that loads it goes on, and a missing library or function is reported.
#include "core/libraries/LazyLibrary.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>

extern "C" {
void lazytest_set_offset(int value);
long lazytest_sum(int a, int b, int c, int d, int e, int f, int g, int h);
double lazytest_mix(double a, int b, double c, const char *d, double e, double f, double g,
                    double h, double i, double j);
int lazytest_format(char *out, unsigned long size, const char *format, ...);
extern lazylib::Library tamsel_lazy_lazytest;
}

namespace {

[[noreturn]] void throwFailure(const char *message) {
  throw std::runtime_error(message);
}

// A library loads once per process: the cases about its first load run in
// a process of their own. True in the test program's own process, whose
// part is then done.
bool runsInAFreshProcess() {
  if (tamsel::test::isChildProcess())
    return false;
  tamsel::test::runCurrentTestInChild();
  return true;
}

TEST(LazyLibrary, TheFirstCallLoadsTheLibraryAndEveryArgumentKindPassesThrough) {
  if (runsInAFreshProcess())
    return;
  EXPECT_FALSE(lazylib::isLoaded(tamsel_lazy_lazytest));
  EXPECT_EQ(lazytest_sum(1, 2, 3, 4, 5, 6, 7, 8), 204);
  EXPECT_TRUE(lazylib::isLoaded(tamsel_lazy_lazytest));
  EXPECT_EQ(lazytest_sum(1, 2, 3, 4, 5, 6, 7, 8), 204);
  EXPECT_DOUBLE_EQ(lazytest_mix(10.5, 2, 0.25, "A", 1, 1, 1, 1, 1, 1.5), 10.5 - 0.5 + 65 + 30.5);
  char text[64];
  EXPECT_EQ(lazytest_format(text, sizeof text, "%d %.2f %s %.1f", 7, 2.5, "x", -1.25), 13);
  EXPECT_STREQ(text, "7 2.50 x -1.2");
}

TEST(LazyLibrary, ALoadingCallGoesOnOnlyAfterTheActionWaitingForTheLoad) {
  if (runsInAFreshProcess())
    return;
  int runs = 0;
  lazylib::whenLoaded(tamsel_lazy_lazytest, [&runs] {
    ++runs;
    lazytest_set_offset(1000); // the library is usable from the action
  });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(lazytest_sum(0, 0, 0, 0, 0, 0, 0, 1), 1008);
  EXPECT_EQ(runs, 1);
  lazylib::load(tamsel_lazy_lazytest);
  EXPECT_EQ(runs, 1);
  // Once loaded, an action runs at once.
  lazylib::whenLoaded(tamsel_lazy_lazytest, [&runs] { ++runs; });
  EXPECT_EQ(runs, 2);
}

TEST(LazyLibrary, OtherThreadsWaitForTheActionOfALoadUnderWay) {
  if (runsInAFreshProcess())
    return;
  std::promise<void> actionStarted;
  lazylib::whenLoaded(tamsel_lazy_lazytest, [&actionStarted] {
    actionStarted.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    lazytest_set_offset(1000);
  });
  auto loading =
      std::async(std::launch::async, [] { return lazytest_sum(0, 0, 0, 0, 0, 0, 0, 1); });
  actionStarted.get_future().wait();
  // Called while the action runs: it must see what the action set up.
  EXPECT_EQ(lazytest_sum(0, 0, 0, 0, 0, 0, 0, 2), 1016);
  EXPECT_EQ(loading.get(), 1008);
}

TEST(LazyLibrary, AMissingLibraryOrFunctionGoesToTheFailureHandler) {
  lazylib::setFailureHandler(&throwFailure);
  const char *const names[] = {"lazytest_absent"};
  void *table[1] = {nullptr};
  const struct {
    const char *soname;
    const char *expected;
  } cases[] = {{"libtamsel-no-such-library.so", "libtamsel-no-such-library.so: cannot open"},
               {"liblazytest.so", "liblazytest.so: undefined symbol: lazytest_absent"}};
  for (const auto &c : cases) {
    lazylib::Library library{c.soname, names, table, 1, nullptr};
    try {
      lazylib::load(library);
      ADD_FAILURE() << c.soname << " loaded";
    } catch (const std::runtime_error &error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
    EXPECT_FALSE(lazylib::isLoaded(library));
  }
  lazylib::setFailureHandler(nullptr);
}

} // namespace
