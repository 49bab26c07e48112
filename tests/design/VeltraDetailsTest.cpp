// A multi-speaker design's details as the wrapper reads them: its channels,
// the filter of an input-to-speaker path, the corrected responses and the
// engine's recommendations, including indexes outside what the engine lists.
#include "DesignTestSupport.h"
#include "wrappers/design/DesignRecords.h"

#include <string>
#include <vector>

using namespace design_testing;
using brel::FilterDesignTestAccess;
using tamsel::test::scriptDetails;

namespace {

// at() builds a multi-speaker design, walks it to the given state, and clears the log, so later
// checks see only messages from the calls under test.
class VeltraDetails : public DesignTest {
protected:
  void at(int state) {
    create(Technology::Veltra);
    tamsel::test::walkDesign(state);
    clearLog();
  }
  // The engine's filter system, read directly.
  const brel_system &filters() {
    // details is zeroed before each call, so a pointer the engine does not fill reads as null
    // rather than as something left from an earlier call.
    std::memset(&details, 0, sizeof details);
    EXPECT_EQ(brel_design_details(FilterDesignTestAccess::handle(), &details), BREL_SUCCESS);
    EXPECT_NE(details.filters, nullptr);
    return *details.filters;
  }
  brel_multi_speaker_details details{};
};

// This is the start of the message logged when a getter runs in the wrong state. Tests append "
// <actual> (expected: <wanted>)".
const std::string stateLog = "Unexpected filter design state";

} // namespace

TEST_F(VeltraDetails, RecommendationsKeepTheEnginesOrderAndTreatMissingOnesAsNone) {
  at(400);
  scriptDetails(R"({"recommendedSupport": [[2, 0, 2], [], [5]],
                    "recommendedReference": [[4, 1], [], [-1], [0]]})");
  // Lists come back in the engine's order, repeats included.
  EXPECT_EQ(design->recommendedSupportSpeakers(0), (std::vector<int>{2, 0, 2}));
  EXPECT_EQ(design->recommendedSupportSpeakers(1), std::vector<int>{});
  EXPECT_EQ(design->recommendedSupportSpeakers(2), std::vector<int>{5});
  EXPECT_EQ(design->recommendedReferenceSpeakerOverrideVmx(0), 4);
  // An empty, negative or missing reference entry reads as -1.
  EXPECT_EQ(design->recommendedReferenceSpeakerOverrideVmx(1), -1); // count 0
  EXPECT_EQ(design->recommendedReferenceSpeakerOverrideVmx(2), -1); // negative
  EXPECT_EQ(design->recommendedReferenceSpeakerOverrideVmx(3), 0);
  // Inputs the engine lists nothing for: the device has 6.
  for (int input : {-1, 6, 1000}) {
    EXPECT_EQ(design->recommendedSupportSpeakers(input), std::vector<int>{}) << input;
    EXPECT_EQ(design->recommendedReferenceSpeakerOverrideVmx(input), -1) << input;
  }
  // At 400 none of these lookups logged a state complaint.
  EXPECT_FALSE(capture.contains(stateLog));

  // A null list in either field reads as no recommendation, not as an error.
  scriptDetails(R"({"recommendedSupport": null, "recommendedReference": null})");
  EXPECT_EQ(design->recommendedSupportSpeakers(0), std::vector<int>{});
  EXPECT_EQ(design->recommendedReferenceSpeakerOverrideVmx(0), -1);

  // A refused details call: the reference says none, the rest throws.
  brel_test_force_result("brel_design_details", 3, 2);
  // After the forced failure, the reference lookup answers -1 while the support lookup throws the
  // engine's code.
  EXPECT_EQ(design->recommendedReferenceSpeakerOverrideVmx(0), -1);
  EXPECT_THROW(design->recommendedSupportSpeakers(0), BrelResult::Code);
  // Before preprocessing the reference is logged as early and the engine answers.
  brel_test_reset_controls();
  // The forced result is cleared and a fresh design is built at its first state, 200. Asking for
  // the reference there logs the 200-versus-400 mismatch.
  tamsel::test::startDesignEngine();
  design->destroy();
  create(Technology::Veltra);
  clearLog();
  design->recommendedReferenceSpeakerOverrideVmx(0);
  EXPECT_TRUE(capture.contains(stateLog + " 200 (expected: 400)"));
}

// At 2000 the engine lists only input 0 as created, so input 1 has no channel.
TEST_F(VeltraDetails, AChannelExistsOnlyWhileTheEngineListsIt) {
  at(2000);
  EXPECT_TRUE(design->veltraChannelExists(0));
  EXPECT_FALSE(design->veltraChannelExists(1));
  scriptDetails(R"({"created": []})");
  for (int input = 0; input < 6; ++input)
    EXPECT_FALSE(design->veltraChannelExists(input)) << input;
  // A scripted list replaces the created list, and its order does not matter: input 2 is found in
  // [4, 2].
  scriptDetails(R"({"created": [4, 2]})");
  EXPECT_TRUE(design->veltraChannelExists(2));
  // A refused details call throws instead of answering false.
  brel_test_force_result("brel_design_details", 3, 1);
  EXPECT_THROW(design->veltraChannelExists(2), BrelResult::Code);
}

// The wrapper's curve must equal, point for point, a spectrum computed straight from the engine
// for the same element.
TEST_F(VeltraDetails, TheFilterIsTheSpectrumOfItsPathsElement) {
  at(2000);
  const brel_system &system = filters();
  // Read before the wrapper's own details call frees the engine's records.
  const int columns = system.num_columns, rows = system.num_rows;
  // Input 0's channel filters speaker 0; column input, row speaker.
  ASSERT_GT(system.num_rows, 0);
  // The element index is input + speaker * columns.
  const brel_element &element = system.elements[0 + 0 * columns];
  brel::SpectrumBuffer expected(256, 0);
  ASSERT_EQ(brel_dsp_spectrum(&expected.spectrum, &element), BREL_SUCCESS);
  // Calls are cleared so that the count below shows the wrapper computes exactly one spectrum for
  // the request.
  brel_test_clear_calls();
  const PlotData filter = design->getVeltraFilter(0, 0, 256);
  ASSERT_EQ(filter.xValues.size(), 256);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(filter.xValues[i], double(expected.frequencies[size_t(i)])) << i;
    EXPECT_EQ(filter.yValues[i], double(expected.levels[size_t(i)])) << i;
  }
  // A filter curve marks no peak.
  EXPECT_EQ(filter.peakIndex, -1);
  const auto spectra = engineCalls("brel_dsp_spectrum");
  ASSERT_EQ(spectra.size(), 1U);

  // Asking for zero points gives empty curves with both indexes at -1.
  const PlotData none = design->getVeltraFilter(0, 0, 0);
  EXPECT_TRUE(none.xValues.isEmpty());
  EXPECT_TRUE(none.yValues.isEmpty());
  EXPECT_EQ(none.peakIndex, -1);
  EXPECT_EQ(none.maxAbsIndex, -1);

  // A path outside the engine's filters never reads outside them.
  for (const auto &[input, speaker] :
       std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {columns, 0}, {0, rows}, {1000, 1000}}) {
    // The inner catch checks that the code is ChannelIndexOutOfBounds and rethrows, so
    // EXPECT_THROW still sees the exception.
    EXPECT_THROW(
        try { design->getVeltraFilter(input, speaker, 16); } catch (FilterDesignError::Code code) {
          EXPECT_EQ(code, FilterDesignError::ChannelIndexOutOfBounds);
          throw;
        },
        FilterDesignError::Code)
        << input << "," << speaker;
  }
  // Out-of-range paths are refused without logging a state complaint.
  EXPECT_FALSE(capture.contains(stateLog));
  brel_test_force_result("brel_design_details", 3, 1);
  EXPECT_THROW(design->getVeltraFilter(0, 0, 16), BrelResult::Code);
}

TEST_F(VeltraDetails, ResponsesComeFromTheResultSystemOnceChannelsAreCalculated) {
  // Before any channel: no result system, empty curves, the early state logged.
  at(600);
  // Each of the four getters logs the 600-versus-2000 mismatch and returns empty, which gives four
  // messages.
  EXPECT_TRUE(design->getVeltraResponse(0, 64).xValues.isEmpty());
  EXPECT_TRUE(design->getVeltraResponseEnvelope(0, 64).first.xValues.isEmpty());
  EXPECT_TRUE(design->getVeltraImpulseResponse(0, 200).xValues.isEmpty());
  EXPECT_TRUE(design->getVeltraFilter(0, 0, 64).xValues.isEmpty());
  EXPECT_EQ(capture.containing(stateLog + " 600 (expected: 2000)").size(), 4U);
  design->destroy();

  at(2000);
  // The expected curves come from the wrapper's internal helpers fed the engine's result system
  // directly. The public getters must match them: input 0 for the response, 3 for the envelope,
  // and 5 for the impulse.
  std::memset(&details, 0, sizeof details);
  ASSERT_EQ(brel_design_details(FilterDesignTestAccess::handle(), &details), BREL_SUCCESS);
  auto &impl = FilterDesignTestAccess::impl();
  const PlotData response = impl.getMagnitudeResponse(0, 64, 0.0F, details.result);
  const auto envelope = impl.getMagnitudeResponseEnvelope(3, 64, 0.0F, details.result);
  const PlotData impulse = impl.getImpulseResponse(5, 200, details.result);
  ASSERT_EQ(response.xValues.size(), 64);
  EXPECT_EQ(design->getVeltraResponse(0, 64).yValues, response.yValues);
  EXPECT_EQ(design->getVeltraResponseEnvelope(3, 64).second.yValues, envelope.second.yValues);
  EXPECT_EQ(design->getVeltraImpulseResponse(5, 200).yValues, impulse.yValues);
  // Inputs -1 and 6 lie outside the six inputs and throw the wrapper's own error.
  for (int input : {-1, 6}) {
    EXPECT_THROW(design->getVeltraResponse(input, 64), FilterDesignError::Code);
    EXPECT_THROW(design->getVeltraResponseEnvelope(input, 64), FilterDesignError::Code);
    EXPECT_THROW(design->getVeltraImpulseResponse(input, 200), FilterDesignError::Code);
  }
  // Neither the valid nor the refused inputs logged a state complaint at 2000.
  EXPECT_FALSE(capture.contains(stateLog));
  brel_test_force_result("brel_design_details", 3, 1);
  EXPECT_THROW(design->getVeltraResponse(0, 64), BrelResult::Code);
}
