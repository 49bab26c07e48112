// The program's forms of the engine's design records: the union view of a
// design's details, the design sample rate and spectrum buffers.
#include "DesignTestSupport.h"

#include "wrappers/design/DesignRecords.h"

#include <stdexcept>

using namespace design_testing;
using brel::FilterDesignTestAccess;

TEST_F(DesignTest, TheUnionViewReadsTheRecordOfTheTechnologyNumber) {
  create(Technology::Kestro);
  brel_filter_design *handle = FilterDesignTestAccess::handle();
  // A details read's arrays last until the next one: keep what is compared.
  brel_standard_details kestro{};
  ASSERT_EQ(brel_design_details(handle, &kestro), BREL_SUCCESS);
  const brel_system measured = *kestro.measured;
  // Any number but 1 reads the standard record.
  for (int technology : {0, 7}) {
    // The UnionDetails constructor makes its own details read on the handle with the given
    // technology number.
    const brel::UnionDetails details(handle, technology);
    ASSERT_NE(details.system, nullptr);
    EXPECT_EQ(details.system->num_rows, measured.num_rows) << technology;
    EXPECT_EQ(details.system->num_columns, measured.num_columns) << technology;
    // Even for the numbers 0 and 7 the record is filled through its kestro member.
    EXPECT_EQ(details.record.kestro.serialised_size, kestro.serialised_size) << technology;
  }
  design->destroy();

  tamsel::test::holdDesign(Technology::Veltra, 400);
  handle = FilterDesignTestAccess::handle();
  brel_multi_speaker_details veltra{};
  ASSERT_EQ(brel_design_details(handle, &veltra), BREL_SUCCESS);
  const int columns = veltra.measured->num_columns;
  // The limits are copied before UnionDetails reads details again, because that read replaces
  // these arrays.
  const std::vector<float> low(veltra.support_low, veltra.support_low + veltra.channel_count);
  const std::vector<float> high(veltra.support_high, veltra.support_high + veltra.channel_count);
  // Clears the log so that the padded line checked below can come only from UnionDetails' own
  // read.
  clearLog();
  const brel::UnionDetails details(handle, 1);
  ASSERT_NE(details.system, nullptr);
  EXPECT_EQ(details.system->num_columns, columns);
  ASSERT_NE(details.lowerLimits, nullptr);
  ASSERT_NE(details.upperLimits, nullptr);
  EXPECT_EQ(std::vector<float>(details.lowerLimits, details.lowerLimits + low.size()), low);
  EXPECT_EQ(std::vector<float>(details.upperLimits, details.upperLimits + high.size()), high);
  // Exactly one line is logged, so UnionDetails reads the details only once.
  EXPECT_EQ(messages(), std::vector<std::string>{padded("brel_design_details")});
}

TEST_F(DesignTest, AFailedDetailsReadThrowsWithTheDesignFailureLine) {
  create();
  // Two forced failures: one for the UnionDetails constructor, one for designSampleRate's read.
  brel_test_force_result("brel_design_details", BREL_BAD_STATE_ERROR, 2);
  try {
    brel::UnionDetails details(FilterDesignTestAccess::handle(), 0);
    FAIL() << "no error";
  } catch (BrelResult::Code code) {
    EXPECT_EQ(code, BrelResult::BadStateError);
  }
  EXPECT_THROW(design->designSampleRate(), BrelResult::Code);
  int failures = 0;
  for (const std::string &text : messages())
    failures += text.rfind(padded("brel_design_details") + "BREL_BAD_STATE_ERROR -> ", 0) == 0;
  EXPECT_EQ(failures, 2);
}

TEST_F(DesignTest, TheDesignSampleRateIsTheMeasuredRateElseTheDevicesElse44100) {
  // With no design and no device the rate is 44100; a connected device then supplies 32000.
  EXPECT_EQ(design->designSampleRate(), 44100.0F);
  brel::DeviceTestAccess::Data device;
  device.sampleRate = 32000;
  brel::DeviceTestAccess::connect(device);
  EXPECT_EQ(design->designSampleRate(), 32000.0F);

  create();
  // Once a design exists, its measured rate of 48000 wins over the device's 32000.
  EXPECT_EQ(design->designSampleRate(), 48000.0F);
  EXPECT_EQ(FilterDesignTestAccess::impl().designSampleRate(), 48000);
  // Disconnects the device so later tests do not see it.
  brel::DeviceTestAccess::disconnect();
}

TEST(SpectrumBuffer, OwnsZeroFilledArraysOfItsCount) {
  brel::SpectrumBuffer buffer(5, 48000);
  EXPECT_EQ(buffer.spectrum.count, 5);
  EXPECT_EQ(buffer.spectrum.sample_rate, 48000);
  ASSERT_EQ(buffer.spectrum.frequencies, buffer.frequencies.data());
  ASSERT_EQ(buffer.spectrum.levels, buffer.levels.data());
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(buffer.spectrum.frequencies[i], 0.0F);
    EXPECT_EQ(buffer.spectrum.levels[i], 0.0F);
  }

  // A count of 0 leaves both record pointers null instead of pointing at storage.
  const brel::SpectrumBuffer empty(0, 44100);
  EXPECT_EQ(empty.spectrum.frequencies, nullptr);
  EXPECT_EQ(empty.spectrum.levels, nullptr);
  // The test expects a negative count to throw length_error.
  EXPECT_THROW(brel::SpectrumBuffer(-1, 44100), std::length_error);
}

TEST(SpectrumBuffer, TheEngineFillsItThroughTheRecord) {
  tamsel::test::startDesignEngine();
  const float samples[4] = {1.0F, 0.0F, 0.0F, 0.0F};
  brel_element impulse{};
  impulse.sample_count = 4;
  impulse.sample_rate = 48000;
  impulse.samples = samples;
  // The buffer is given rate 0; the engine call below writes the frequencies through the record's
  // pointers.
  brel::SpectrumBuffer buffer(16, 0);
  ASSERT_EQ(brel_dsp_spectrum(&buffer.spectrum, &impulse), BREL_SUCCESS);
  // The engine fills the frequencies in rising order from a value above zero.
  EXPECT_GT(buffer.frequencies[15], buffer.frequencies[0]);
  EXPECT_GT(buffer.frequencies[0], 0.0F);
}
