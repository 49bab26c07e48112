// Recalibrating the recorded positions of a live measurement when the microphone
// calibration changes.
#include "MeasurementImpl.h"
#include "wrappers/device/Device.h"

#include <algorithm>
#include <iterator>

namespace brel {

void Measurement::Impl::updateMicCalibration() {
  Device &dev = *Device::instance();
  const recording::MicCalibrationView loaded = dev.micCalibration();

  brel_measurement_details d{};
  throwOnBrelError(MEASURE_CALL(brel_measure_details(measurement_, &d)));
  const std::set<int> before = measuredPositions(d);

  int recalibrated = BREL_SUCCESS;
  if (loaded.pointCount > 0) {
    const brel_calibration calibration{loaded.pointCount, 0, loaded.frequencies, loaded.gains};
    recalibrated = MEASURE_CALL(brel_measure_recalibrate(measurement_, &calibration));
  } else if (dev.recordingDeviceHandle() == nullptr && dev.hasDeviceMicCalibration()) {
    brel_mic_info micInfo{};
    throwOnBrelError(MEASURE_CALL(brel_dev_micinfo(&micInfo, dev.deviceHandle(), 0)));
    recalibrated = MEASURE_CALL(brel_measure_recalibrate(measurement_, micInfo.mic_calibration));
  } else {
    // No calibration at all: the empty record takes the previous one away.
    const brel_calibration calibration{0, 0, loaded.frequencies, loaded.gains};
    recalibrated = MEASURE_CALL(brel_measure_recalibrate(measurement_, &calibration));
  }
  throwOnBrelError(recalibrated);
  throwOnBrelError(MEASURE_CALL(brel_measure_flush(measurement_)));

  // The engine drops positions the new calibration makes unusable; the controller tells the
  // user through measurementCleared. The recalibration itself has succeeded either way.
  d = {};
  if (MEASURE_CALL(brel_measure_details(measurement_, &d)) == BREL_SUCCESS) {
    const std::set<int> after = measuredPositions(d);
    std::vector<int> dropped;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(dropped));
    for (const int position : dropped) {
      LOG_INFO("Position " << position << " was removed by the new microphone calibration");
      emit owner_->measurementCleared(position);
    }
  }
  emit owner_->calibrationUpdated();
}

void Measurement::updateMicCalibration() {
  impl_->resumeIfFinalized();
  impl_->updateMicCalibration();
}

} // namespace brel
