// The export family: a design's filter converted and sent into a slot of the simulated
// processor, cancelled on the way, and refused where it cannot go.
#include "DesignSupport.h"

using namespace brel_testing;

namespace {

// Fixture for export handles against a connected simulated device; the using-declaration keeps the
// base walk overloads for designs visible beside the export overload below, which would otherwise
// hide them.
class ExportEngine : public DesignEngine {
protected:
  using DesignEngine::walk;

  void SetUp() override {
    DesignEngine::SetUp();
    // Each test starts connected; the refusal test disconnects and then clears this pointer
    // itself.
    device = connect();
  }

  // The blob of a corrected standard design, copied before the design is destroyed.
  std::vector<uint8_t>
  correctedDesign(const std::function<void(brel_filter_design *)> &more = nullptr) {
    // The design is corrected before the blob is taken; an uncorrected blob still makes an export,
    // but its convert is refused.
    brel_filter_design *d = create(BREL_DESIGN_STANDARD);
    correct(d);
    if (more)
      more(d);
    // Only the copied bytes outlive the design, so every export here works from a blob whose
    // design no longer exists.
    auto copy = blobOf(d);
    brel_design_destroy(d);
    return copy;
  }

  static brel_export exportOf(const std::vector<uint8_t> &design,
                              int technology = BREL_DESIGN_STANDARD) {
    // Starting at 0 means a failed create hands back 0, which is also what create writes on
    // failure.
    brel_export e = 0;
    EXPECT_EQ(brel_export_create(&e, technology, design.data(), design.size()), BREL_SUCCESS)
        << lastError();
    return e;
  }

  // Starts a step and polls every millisecond, as the program does, until `end`.
  static std::set<int> walk(brel_export e, int end, const std::function<int()> &step) {
    std::set<int> seen;
    // The step's return is checked, but polling runs either way. The 10-second deadline ends the
    // loop even if `end` never appears.
    EXPECT_EQ(step(), BREL_SUCCESS) << lastError();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (;;) {
      const int state = brel_export_state(e);
      seen.insert(state);
      if (state == end || std::chrono::steady_clock::now() > deadline)
        break;
      std::this_thread::sleep_for(1ms);
    }
    // Flush returns the outcome of the finished step, which can be success, BREL_CANCELLED or a
    // scripted error, so callers can assert on it.
    EXPECT_EQ(brel_export_flush(e), BREL_SUCCESS) << lastError();
    return seen;
  }

  brel_slot_info slot(int index) {
    brel_slot_info info{};
    // Reading a slot back is the only way these tests see what a send actually stored.
    EXPECT_EQ(brel_dev_slotinfo(&info, device, index), BREL_SUCCESS) << lastError();
    return info;
  }

  brel_device *device = nullptr;
};

TEST_F(ExportEngine, AStandardDesignGoesIntoSlotTwo) {
  Notifications notifications;
  ASSERT_EQ(brel_dev_subscribe(device, &notifications, &Notifications::callback), BREL_SUCCESS);
  brel_test_set_echo_delay(10);
  const auto design = correctedDesign(); // the design itself is gone already
  const brel_export e = exportOf(design);
  ASSERT_NE(e, 0u);
  // A fresh export reports 3, the state a cancelled convert later returns to.
  EXPECT_EQ(brel_export_state(e), 3);
  std::string name = "Living room", description = "Sofa, evening";
  // Convert passes through 4 on its way to 5; at least one 1 ms poll is expected to catch it.
  EXPECT_TRUE(walk(e, 5, [&] {
                return brel_export_convert(e, name.c_str(), description.c_str());
              }).contains(4));
  // Changing the string after convert has returned must not reach the slot, which still reads
  // "Living room" below, so convert keeps its own copy of the text.
  name = "changed after the call";
  const auto before = std::chrono::system_clock::now();
  std::set<int> seen;
  bool sawMidway = false;
  // Long enough that a poll lands inside the transfer even on a loaded machine.
  ASSERT_EQ(brel_test_design_controls(R"({"delays": {"send": 600}})"), BREL_SUCCESS);
  ASSERT_EQ(brel_export_send(e, 2), BREL_SUCCESS);
  // This loop has no deadline. It collects states and watches progress until state 7, requiring 6
  // and a fraction strictly between 0 and 1 to have been seen.
  while (brel_export_state(e) != 7) {
    seen.insert(brel_export_state(e));
    const float progress = brel_export_progress(e);
    sawMidway = sawMidway || (progress > 0.0f && progress < 1.0f);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(brel_export_flush(e), BREL_SUCCESS);
  EXPECT_TRUE(seen.contains(6));
  EXPECT_TRUE(sawMidway);

  const brel_slot_info info = slot(2);
  EXPECT_STREQ(info.name, "Living room");
  EXPECT_STREQ(info.description, "Sofa, evening");
  EXPECT_STREQ(info.technology, "Tamsel Kestro");
  // 36 characters is the length of a textual UUID with hyphens.
  EXPECT_EQ(std::string(info.uuid).size(), 36u);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(before.time_since_epoch()).count();
  // The slot time is in milliseconds since the epoch and must not be earlier than the moment taken
  // before the send.
  EXPECT_GE(info.time_ms, ms);
  EXPECT_TRUE(notifications.waitFor(BREL_SLOT_INFO_CHANGED));
  EXPECT_NE(std::string(brel_test_design_record("convert")).find("Sofa, evening"),
            std::string::npos);
  // The simulation records send's arguments, here only the slot index.
  EXPECT_EQ(std::string(brel_test_design_record("send")), R"({"slot":2})");
  // Exactly one send call shows the polling loop never retried it.
  EXPECT_EQ(brel_test_call_total("brel_export_send"), 1);
  brel_export_destroy(e);
  brel_dev_unsubscribe(device, &notifications, &Notifications::callback);
}

TEST_F(ExportEngine, TheTechnologyNameFollowsHowFarTheDesignWent) {
  // Converts, sends into `index`, destroys the export and returns the technology string the slot
  // then reports.
  const auto sendInto = [&](const std::vector<uint8_t> &design, int technology, int index) {
    const brel_export e = exportOf(design, technology);
    walk(e, 5, [&] { return brel_export_convert(e, "n", "d"); });
    walk(e, 7, [&] { return brel_export_send(e, index); });
    brel_export_destroy(e);
    return std::string(slot(index).technology);
  };
  // The reported technology grows with the steps applied to the design before its blob was taken:
  // bass init alone here, bass init plus optimize next.
  EXPECT_EQ(sendInto(correctedDesign([&](brel_filter_design *d) {
                       walk(d, 12, [&] { return bassInit(d, 5); });
                     }),
                     BREL_DESIGN_STANDARD, 0),
            "Tamsel Kestro Bass Management");
  EXPECT_EQ(sendInto(correctedDesign([&](brel_filter_design *d) {
                       walk(d, 12, [&] { return bassInit(d, 5); });
                       walk(d, 18, [&] { return brel_design_bm_optimize(d); });
                     }),
                     BREL_DESIGN_STANDARD, 1),
            "Tamsel Kestro Dazi Zavariv");
  // The multi-speaker blob comes from an aligned design taken through vmx create, calc, power
  // correction and vmx next.
  brel_filter_design *m = aligned();
  brel_vmx_params p{};
  walk(m, 800, [&] { return brel_design_vmx_create(m, &p); });
  walk(m, 1000, [&] { return brel_design_vmx_calc(m); });
  brel_powercorr_params power{};
  walk(m, 1000, [&] { return brel_design_powercorr(m, &power); });
  ASSERT_EQ(brel_design_vmx_next(m), BREL_SUCCESS);
  const auto multi = blobOf(m);
  brel_design_destroy(m);
  EXPECT_EQ(sendInto(multi, BREL_DESIGN_MULTI_SPEAKER, 2), "Tamsel Sorvel");
}

TEST_F(ExportEngine, CancelReturnsTheRunningStepToItsStart) {
  const brel_export e = exportOf(correctedDesign());
  const auto before = std::string(slot(1).name);
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  ASSERT_EQ(brel_export_convert(e, "n", "d"), BREL_SUCCESS);
  // With the gate held, convert stays in 4 until cancelled.
  EXPECT_EQ(brel_export_state(e), 4);
  ASSERT_EQ(brel_export_cancel(e), BREL_SUCCESS);
  // Cancel turns the pending outcome into BREL_CANCELLED and puts the state back where the step
  // began.
  EXPECT_EQ(brel_export_flush(e), BREL_CANCELLED);
  EXPECT_EQ(brel_export_state(e), 3);

  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "none"})"), BREL_SUCCESS);
  walk(e, 5, [&] { return brel_export_convert(e, "n", "d"); });
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "hold"})"), BREL_SUCCESS);
  ASSERT_EQ(brel_export_send(e, 1), BREL_SUCCESS);
  EXPECT_EQ(brel_export_state(e), 6);
  ASSERT_EQ(brel_export_cancel(e), BREL_SUCCESS);
  EXPECT_EQ(brel_export_flush(e), BREL_CANCELLED);
  // A cancelled send falls back to 5, the converted state, and leaves slot 1 as it was.
  EXPECT_EQ(brel_export_state(e), 5);
  EXPECT_EQ(std::string(slot(1).name), before);

  // A running state that never comes, and a scripted failure.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "never"})"), BREL_SUCCESS);
  ASSERT_EQ(brel_export_send(e, 1), BREL_SUCCESS);
  std::this_thread::sleep_for(20ms);
  // With the gate set to never, the send never reaches 6; the export stays at 5, and a cancel
  // still ends it as cancelled.
  EXPECT_EQ(brel_export_state(e), 5);
  brel_export_cancel(e);
  EXPECT_EQ(brel_export_flush(e), BREL_CANCELLED);
  // The script makes the next send fail; flush reports the error and the state again returns to 5.
  ASSERT_EQ(brel_test_design_controls(R"({"exportGate": "none", "script": {"send": 1}})"),
            BREL_SUCCESS);
  ASSERT_EQ(brel_export_send(e, 1), BREL_SUCCESS);
  EXPECT_EQ(brel_export_flush(e), BREL_GENERAL_ERROR);
  EXPECT_EQ(brel_export_state(e), 5);
  brel_export_destroy(e);
}

TEST_F(ExportEngine, RefusesWhatCannotBeExported) {
  // A non-zero start value shows that a failed create writes 0 into the handle.
  brel_export e = 77;
  const auto design = correctedDesign();
  EXPECT_EQ(brel_export_create(&e, 0, nullptr, design.size()), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(e, 0u);
  // Destroying the 0 handle is expected to be harmless.
  brel_export_destroy(e);
  EXPECT_EQ(brel_export_create(&e, 0, design.data(), 0), BREL_INVALID_ARGUMENT);
  // A blob nine bytes short is refused, not only an empty one or a null pointer.
  EXPECT_EQ(brel_export_create(&e, 0, design.data(), design.size() - 9), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(brel_export_create(&e, 1, design.data(), design.size()), BREL_INVALID_ARGUMENT);
  EXPECT_EQ(e, 0u);

  // A design without a correction has nothing to convert.
  brel_filter_design *d = create(BREL_DESIGN_STANDARD);
  const brel_export early = exportOf(blobOf(d));
  brel_design_destroy(d);
  EXPECT_EQ(brel_export_convert(early, "n", "d"), BREL_BAD_STATE_ERROR);
  brel_export_destroy(early);

  e = exportOf(design);
  // Send needs a converted export; the fresh one still reports 3.
  EXPECT_EQ(brel_export_send(e, 1), BREL_BAD_STATE_ERROR); // not converted
  walk(e, 5, [&] { return brel_export_convert(e, "n", "d"); });
  EXPECT_EQ(brel_export_send(e, 99), BREL_INVALID_ARGUMENT);
  ASSERT_EQ(brel_dev_disconnect(device), BREL_SUCCESS);
  device = nullptr;
  // Without a device, send fails at once and the converted state 5 is kept.
  EXPECT_EQ(brel_export_send(e, 1), BREL_DEVICE_MISSING);
  EXPECT_EQ(brel_export_state(e), 5);
  brel_export_destroy(e);
  // After destroy, the handle's state reads 0.
  EXPECT_EQ(brel_export_state(e), 0);
}

} // namespace
