// What a measurement has produced, read fresh from the engine at every call.
#include "MeasurementImpl.h"
#include "wrappers/device/Device.h"

#include <vector>

namespace brel {

namespace {

// The table's element at row and channel, or null where that lies outside the table.
const brel_element *tableElement(const brel_system *table, int row, int channel) {
  if (table == nullptr || table->elements == nullptr || row < 0 || row >= table->num_rows ||
      channel < 0 || channel >= table->num_columns)
    return nullptr;
  return &table->elements[static_cast<size_t>(row) * static_cast<size_t>(table->num_columns) +
                          static_cast<size_t>(channel)];
}

// The first row whose responses belong to position; -1 without one.
int rowOfPosition(const brel_system *table, int position) {
  for (int row = 0; table != nullptr && row < table->num_rows; ++row) {
    const brel_element *first = tableElement(table, row, 0);
    if (first != nullptr && first->position == position)
      return row;
  }
  return -1;
}

} // namespace

bool Measurement::Impl::getIsPrecise(int position) {
  brel_measurement_details d{};
  throwOnBrelError(MEASURE_CALL(brel_measure_details(measurement_, &d)));
  for (int32_t i = 0; d.positions != nullptr && i < d.position_count; ++i)
    if (d.positions[i].position == position)
      return d.positions[i].precise != 0;
  return true;
}

PlotData Measurement::Impl::getMagnitudeResponse(int channel, int position, int count) {
  brel_measurement_details tkrc_details{};
  throwOnBrelError(MEASURE_CALL(brel_measure_details(measurement_, &tkrc_details)));
  const brel_system *table = tkrc_details.impulse_responses;
  // Only a response inside the table is handed to the engine.
  const brel_element *response = tableElement(table, rowOfPosition(table, position), channel);
  if (count <= 0 || response == nullptr)
    return {};

  std::vector<float> frequencies(static_cast<size_t>(count), 0.0f);
  std::vector<float> levels(static_cast<size_t>(count), 0.0f);
  brel_spectrum spectrum{count, 0, frequencies.data(), levels.data()};
  // A failure is logged by the call; the curve then keeps what the engine wrote, zeros elsewhere.
  MEASURE_CALL(brel_dsp_spectrum(&spectrum, response));
  return PlotData(count, frequencies.data(), levels.data());
}

recording::MicCalibration Measurement::Impl::getMicCalibrationData() {
  recording::MicCalibration calibration;
  brel_measurement_details details{};
  throwOnBrelError(MEASURE_CALL(brel_measure_details(measurement_, &details)));
  if (details.calibration_frequencies == nullptr || details.calibration_gains == nullptr)
    return calibration;
  for (int32_t i = 0; i < details.calibration_point_count; ++i) {
    calibration.frequencies.push_back(details.calibration_frequencies[i]);
    calibration.gains.push_back(details.calibration_gains[i]);
  }
  return calibration;
}

std::set<int> Measurement::Impl::measuredPositions(const brel_measurement_details &details) {
  std::set<int> positions;
  const brel_system *table = details.impulse_responses;
  for (int row = 0; table != nullptr && row < table->num_rows; ++row)
    if (const brel_element *first = tableElement(table, row, 0))
      positions.insert(first->position);
  return positions;
}

bool Measurement::getIsPrecise(int position) const {
  return impl_->getIsPrecise(position);
}

PlotData Measurement::getMagnitudeResponse(int channel, int position, int count) const {
  return impl_->getMagnitudeResponse(channel, position, count);
}

recording::MicCalibration Measurement::getMicCalibrationData() const {
  return impl_->getMicCalibrationData();
}

} // namespace brel
