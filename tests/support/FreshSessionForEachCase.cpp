// Linked into the programs whose cases share the process-wide session model
// and the wrappers it follows: every case starts with a fresh session, no
// device data, design or measurement and the engine's test controls as
// built in, as a program start does.
#include "SessionAccess.h"
#include "fakes/FakeWrappers.h"

#include <brel_test.h>

#include <gtest/gtest.h>

namespace {

class FreshSessionForEachCase : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override {
    if (QCoreApplication::instance() == nullptr)
      return; // no case made a session yet
    brel::DeviceTestAccess::disconnect();
    brel::FilterDesignTestAccess::startAfresh();
    brel::MeasurementTestAccess::startAfresh();
    brel_test_reset_controls();
    SessionTestAccess::discardSession();
  }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionForEachCase);
  return true;
}();

} // namespace
