/*
 * Keeps the optional recording device and the microphone calibration curve of Device::Impl.
 * setRecordingDevice serializes connects and disconnects on recordingMutex. Every write to the
 * shared cache (recordingDevice, recordingDeviceInfo and the recording fields of data) happens
 * under cacheMutex, so a reader such as recordingDeviceHandle sees either the old device or the
 * new one. The calibration calls build or normalize a frequency/gain curve, store it in
 * data.micCalibration and return a copy, while micCalibration exposes the stored curve as a
 * pointer view. The Device methods forward to the Impl through onImpl or read the cached
 * DeviceData.
 */
#include "DeviceImpl.h"

namespace brel {

// ---- Recording device and microphone calibration ------------------------------------------

void Device::Impl::dropRecordingDevice() {
  // The caller holds recordingMutex. The shared pointer is moved out under cacheMutex and released
  // only after that lock is gone, so the old device's release never runs while cacheMutex is held.
  std::shared_ptr<RecDev> dropped;
  {
    std::lock_guard lock(cacheMutex);
    dropped = std::move(recordingDevice);
    recordingDeviceInfo = {};
    data.recordingSampleRate.reset();
    data.rec_device_mgi = {};
  }
  recordingAddress.clear();
  recordingPort = 0;
  dropped.reset(); // disconnects unless a gain call still uses it
}

void Device::Impl::setRecordingDevice(const QString &address, int port) {
  std::unique_lock serial(recordingMutex);
  // A port of zero or less means disconnect, and clearRecordingDevice passes -1 to get it. The
  // signal fires only when a device was actually dropped.
  if (port <= 0) {
    if (!recordingDeviceHandle())
      return;
    dropRecordingDevice();
    // The lock is released before the signal, so a slot that calls back into setRecordingDevice
    // does not wait on recordingMutex.
    serial.unlock();
    emit owner->recordingDeviceChanged();
    return;
  }
  // The same live address and port leads to no reconnect and no signal.
  if (recordingDeviceHandle() != nullptr && recordingAddress == address && recordingPort == port)
    return;
  // The old device goes before the new one is opened, so a failed connect leaves no recording
  // device and emptied cache fields.
  dropRecordingDevice();

  // A failure below destroys the new connection again on the way out.
  auto device = std::make_shared<RecDev>(address.toUtf8().toStdString(), port);
  brel_device_info record{};
  throwOnBrelError(DEVICE_CALL(brel_dev_deviceinfo(&record, device->handle)));
  const EngineDeviceInfo info = EngineDeviceInfo::copy(record);
  // Both queries must succeed before anything is cached, and recordingDevice is set only after
  // them.
  brel_gain_info micRange{};
  throwOnBrelError(DEVICE_CALL(brel_dev_gaininfo(nullptr, &micRange, nullptr, device->handle)));
  {
    std::lock_guard lock(cacheMutex);
    recordingDevice = std::move(device);
    recordingDeviceInfo = info;
    data.recordingSampleRate = info.sampleRate;
    data.rec_device_mgi = toRange(micRange);
  }
  recordingAddress = address;
  recordingPort = port;
  serial.unlock();
  TAMSEL_LOG(
      tamsel::log::INFO,
      QStringLiteral("Recording device mic gain\n - Max    : %1\n - Min    "
                     ": %2\n - Step   : %3")
          .arg(shortestText(micRange.max), shortestText(micRange.min), shortestText(micRange.step))
          .toStdString());
  emit owner->recordingDeviceChanged();
}

brel_device *Device::Impl::recordingDeviceHandle() const {
  std::lock_guard lock(cacheMutex);
  return recordingDevice ? recordingDevice->handle : nullptr;
}

recording::MicCalibration Device::Impl::setFlatMicCalibration() {
  // Example: a sample rate of 48000 gives half = 24000. The loop adds 1.25, 1.5625 and so on up to
  // 1.25^45 ≈ 22950, stopping because 1.25^46 ≈ 28700 is past 24000. The curve is then 0, 1, those
  // 45 points and 24000, which makes 48 points, each with gain 0.
  const float half = static_cast<float>(read([](const DeviceData &d) { return d.sampleRate; }) / 2);
  recording::MicCalibration flat;
  flat.frequencies = {0.0F, 1.0F};
  for (float next = 1.25F; half > next; next = flat.frequencies.back() * 1.25F)
    flat.frequencies.push_back(next);
  flat.frequencies.push_back(half);
  flat.gains.assign(flat.frequencies.size(), 0.0F);
  std::lock_guard lock(cacheMutex);
  data.micCalibration = flat;
  return flat;
}

recording::MicCalibration
Device::Impl::installMicCalibration(recording::MicCalibration calibration) {
  std::vector<float> &frequencies = calibration.frequencies;
  std::vector<float> &gains = calibration.gains;
  // Every frequency needs its gain; the rest is dropped.
  const size_t points = std::min(frequencies.size(), gains.size());
  frequencies.resize(points);
  gains.resize(points);
  // A curve that is empty after truncation is stored as it is.
  if (points > 0) {
    // Both ends are padded by repeating the nearest gain, so the curve starts at 0 and reaches
    // half the sample rate. For example, frequencies {20, 20000} with gains {-1, 2} at 48000
    // become {0, 20, 20000, 24000} with gains {-1, -1, 2, 2}. Points above half are kept as given.
    if (frequencies.front() > 0.0F) {
      frequencies.insert(frequencies.begin(), 0.0F);
      gains.insert(gains.begin(), gains.front());
    }
    const float half =
        static_cast<float>(read([](const DeviceData &d) { return d.sampleRate; }) / 2);
    if (half > frequencies.back()) {
      frequencies.push_back(half);
      gains.push_back(gains.back());
    }
  }
  std::lock_guard lock(cacheMutex);
  data.micCalibration = calibration;
  return calibration;
}

void Device::clearRecordingDevice() {
  // Port -1 takes the disconnect branch of setRecordingDevice.
  setRecordingDevice(QString(), -1);
}

brel_device *Device::recordingDeviceHandle() const {
  return onImpl([](Impl &impl) { return impl.recordingDeviceHandle(); },
                static_cast<brel_device *>(nullptr));
}

void Device::setFlatMicCalibration() {
  onImpl([](Impl &impl) { return impl.setFlatMicCalibration(); }, recording::MicCalibration());
}

recording::MicCalibration Device::loadMicCalibrationFile(const std::string &path) {
  return onImpl(
      [&path](Impl &impl) {
        auto [frequencies, gains] = recording::parseMicCalibrationFile(path);
        return impl.installMicCalibration({std::move(frequencies), std::move(gains)});
      },
      recording::MicCalibration());
}

recording::MicCalibration Device::setMicCalibration(recording::MicCalibration calibration) {
  return onImpl(
      [&calibration](Impl &impl) { return impl.installMicCalibration(std::move(calibration)); },
      recording::MicCalibration());
}

void Device::clearMicCalibration() {
  onImpl(
      [](Impl &impl) {
        std::lock_guard lock(impl.cacheMutex);
        impl.data.micCalibration = {};
        return 0;
      },
      0);
}

recording::MicCalibrationView Device::micCalibration() const {
  // Points into the Impl's held curve, as the view's users expect.
  return onImpl(
      [](Impl &impl) {
        std::lock_guard lock(impl.cacheMutex);
        const recording::MicCalibration &held = impl.data.micCalibration;
        // The pointers refer to the vectors inside data.micCalibration. They stay valid only until
        // that member is next assigned or cleared, since the lock covers only the building of the
        // view.
        return recording::MicCalibrationView{static_cast<int32_t>(held.frequencies.size()),
                                             held.frequencies.data(), held.gains.data()};
      },
      recording::MicCalibrationView());
}

PlotData Device::getMicCalibrationCurve() const {
  return read([](const DeviceData &d) { return d.micCalibrationCurve; }, PlotData());
}

bool Device::hasDeviceMicCalibration() const {
  // This looks at the cached micCalibrationCurve, not at the data.micCalibration that the calls
  // above install.
  return read([](const DeviceData &d) { return !d.micCalibrationCurve.xValues.isEmpty(); }, false);
}

} // namespace brel
