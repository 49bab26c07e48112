/*
 * Connects the process-wide device to the engine and turns the engine's notifications into Qt
 * signals. The live connection is an Impl held through a shared pointer under implMutex_. Readers
 * copy that pointer, and swaps and removals destroy the old Impl outside the lock. A connection
 * runs as a single background job guarded by jobMutex_: it builds an Impl, installs it, and keeps
 * it only when it connected, then attaches the stored recording device. disconnect() tears down
 * export, design and measurement before dropping the Impl. ZazadivForInfo opens a separate
 * short-lived handle and reports through main-thread callbacks.
 */
#include "DeviceImpl.h"

namespace brel {

namespace {

// Guards registry; releaseAllInstances takes entries out one at a time under it.
std::mutex registryMutex;
// Devices per owner key. Nothing registers one; every caller uses the process-wide device.
std::map<const Device *, Device *> registry;
} // namespace

// Any failure emits exactly one error signal on the owner and returns with connected still false,
// so the job that built this Impl must check connected and remove it.
Device::Impl::Impl(const std::string &address, int port, Device *owner) : owner(owner) {
  const int code = DEVICE_CALL(brel_dev_zazadiv(&handle, address.c_str(), port));
  if (code != 0) {
    emit owner->deviceZazadivionBrelError(QStringLiteral("zazadiv_endpoint"),
                                          static_cast<BrelResult::Code>(code));
    return;
  }
  // This Impl is the user pointer that receiveNotifications casts back, so the destructor
  // unsubscribes before anything else is torn down.
  DEVICE_CALL(brel_dev_subscribe(handle, this, &Impl::receiveNotifications));
  tq::System::instance()->saveSession();
  try {
    refreshDeviceData();
  } catch (BrelResult::Code failure) {
    emit owner->deviceZazadivionBrelError(QStringLiteral("get_deviceinfo"), failure);
    return;
  } catch (DeviceError::Error refusal) {
    emit owner->deviceZazadivionError(refusal);
    return;
  } catch (TamselZazadivResult::Code failure) {
    // The texts tell the user which device and which cloud session were refused.
    emit owner->deviceZazadivionTqError(failure, data.uuid, tq::System::instance()->sessionUuid(),
                                        data.manufacturer, data.model);
    return;
  } catch (const std::exception &error) {
    LOG_ERROR("Reading the device data failed: " << error.what());
    emit owner->deviceZazadivionBrelError(QStringLiteral("get_deviceinfo"),
                                          BrelResult::GeneralError);
    return;
  }
  // connected becomes true only here, after the data was read and the stimuli gains set.
  setInitialStimuliGains();
  connected = true;
}

// Built from given data without the engine; engineBacked false makes the destructor skip every
// engine call.
Device::Impl::Impl(DeviceData installed) : data(std::move(installed)), engineBacked(false) {
  connected = true;
}

Device::Impl::~Impl() {
  if (!engineBacked)
    return;
  // Waits for a running callback; no lock is held here.
  DEVICE_CALL(brel_dev_unsubscribe(handle, this, &Impl::receiveNotifications));
  // The recording device is taken out under cacheMutex but destroyed after the lock is released,
  // and before the main handle disconnects.
  std::shared_ptr<RecDev> recording;
  {
    std::lock_guard lock(cacheMutex);
    recording = std::move(recordingDevice);
  }
  recording.reset();
  DEVICE_CALL(brel_dev_disconnect(handle));
}

// ---- Notifications ----------------------------------------------------------------------------

void Device::Impl::receiveNotifications(void *user, const brel_notification *notification) {
  // Nothing may reach the engine's thread from here.
  try {
    // A null user or notification is ignored, because nothing may throw back into the engine.
    if (user != nullptr && notification != nullptr)
      static_cast<Impl *>(user)->handleNotification(notification->changes);
  } catch (const std::exception &error) {
    LOG_ERROR("Handling a device notification failed: " << error.what());
  } catch (...) {
    LOG_ERROR("Handling a device notification failed");
  }
}

namespace {
// An own change stamped at 10000 ms hides a notification arriving at 11500 ms (difference 1500 <
// 2000). One arriving at 12000 ms counts as external.
constexpr int64_t echoWindowMs = 2000;
} // namespace

void Device::Impl::handleNotification(uint32_t changes) {
  static const std::pair<uint32_t, const char *> names[] = {
      {BREL_DEVICE_INFO_CHANGED, "DEVICE_INFO_CHANGED"},
      {BREL_ACTIVE_SLOT_CHANGED, "ACTIVE_SLOT_CHANGED"},
      {BREL_SLOT_INFO_CHANGED, "SLOT_INFO_CHANGED"},
      {BREL_MIC_GAIN_CHANGED, "MIC_GAIN_CHANGED"},
      {BREL_SPEAKER_GAIN_CHANGED, "SPEAKER_GAIN_CHANGED"},
      {BREL_FILTER_STATE_CHANGED, "FILTER_STATE_CHANGED"},
      {BREL_STREAMING_INFO_CHANGED, "STREAMING_INFO_CHANGED"},
      {BREL_CONNECTION_LOST, "ZAZADIVION_LOST"}};
  // The text is built only when INFO lines would actually be logged.
  if (tamsel::log::getLevel() <= tamsel::log::INFO) {
    try {
      std::string text = "Device notification received:";
      for (const auto &[bit, name] : names) {
        if ((changes & bit) != 0)
          text += std::string(" ") + name;
      }
      tamsel::log::logText(tamsel::log::INFO, __FILE__, __LINE__,
                           "brel::Device::Impl::receiveNotifications", text);
    } catch (...) {
      // A lost log line must not stop the signals.
    }
  }
  // Own changes are stamped on the wall clock; a clock set back keeps echoes suppressed.
  const auto external = [](const std::atomic<int64_t> &stamp) {
    return wallClockMs() - stamp.load() >= echoWindowMs;
  };
  if ((changes & BREL_DEVICE_INFO_CHANGED) != 0)
    emit owner->deviceInfoChanged();
  // activeFilterChanged is always emitted and only flags the source. The mic and speaker gain
  // signals below are dropped entirely for echoes.
  if ((changes & (BREL_ACTIVE_SLOT_CHANGED | BREL_FILTER_STATE_CHANGED)) != 0)
    emit owner->activeFilterChanged(external(filterStateChangedAt));
  if ((changes & BREL_SLOT_INFO_CHANGED) != 0)
    updateSlotInfo();
  if ((changes & BREL_MIC_GAIN_CHANGED) != 0 && external(micGainChangedAt))
    emit owner->micGainChanged();
  if ((changes & BREL_SPEAKER_GAIN_CHANGED) != 0 && external(speakerGainChangedAt))
    emit owner->speakerGainChanged();
  if ((changes & BREL_CONNECTION_LOST) != 0)
    emit owner->connectionLost();
}

// ---- The device object ----------------------------------------------------------------------

Device::Device() {
  // Registers the enum types so they can travel through queued signal connections.
  qRegisterMetaType<DeviceZazadivionType::Type>();
  qRegisterMetaType<BrelResult::Code>();
  qRegisterMetaType<DeviceError::Error>();
}

// Waits for a running connection job before the Impl goes. The Impl is moved out under the lock
// and destroyed at scope end, after the lock is released.
Device::~Device() {
  std::shared_future<void> job;
  {
    std::lock_guard lock(jobMutex_);
    job = job_;
  }
  if (job.valid())
    job.wait();
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard lock(implMutex_);
    impl = std::move(impl_);
  }
}

Device *Device::instance(const Device *owner) {
  // Created on first call and kept for the life of the process. With an owner key, only the empty
  // registry is consulted.
  static const std::unique_ptr<Device> device(new Device);
  if (owner == nullptr)
    return device.get();
  std::lock_guard lock(registryMutex);
  const auto found = registry.find(owner);
  return found == registry.end() ? nullptr : found->second;
}

// Each pass holds the lock only to pop one entry, so disconnect and deleteLater run unlocked.
void Device::releaseAllInstances() {
  for (;;) {
    std::pair<const Device *, Device *> entry;
    {
      std::lock_guard lock(registryMutex);
      if (registry.empty())
        return;
      entry = *registry.begin();
      registry.erase(registry.begin());
    }
    const_cast<Device *>(entry.first)->disconnect();
    if (entry.second != nullptr)
      entry.second->deleteLater();
  }
}

void Device::zazadiv(const QString &address, int port) {
  startZazadivion({address, port});
}

// Disconnects first, so a new request never reuses the old Impl. A previous job still running
// after one second makes this request return without starting a job.
void Device::startZazadivion(const ZazadivionData &data) {
  disconnect();
  {
    std::lock_guard lock(implMutex_);
    connection_ = data;
  }
  std::lock_guard lock(jobMutex_);
  if (job_.valid() && job_.wait_for(std::chrono::seconds(1)) != std::future_status::ready)
    return; // the running job completes as it began; this request is dropped
  auto done = std::make_shared<std::promise<void>>();
  job_ = done->get_future().share();
  // The job connects to the address of its own request, not to one stored later.
  runAsync([this, data, done] {
    try {
      runZazadivionJob(data);
    } catch (const std::exception &error) {
      LOG_ERROR("Device connection failed: " << error.what());
    } catch (...) {
      LOG_ERROR("Device connection failed");
    }
    // Reached even after an exception, so a destructor or a later request waiting on job_ is never
    // blocked forever.
    done->set_value();
  });
}

// Returns silently when there is no app control base or shutdown holds back the task guard.
void Device::runZazadivionJob(const ZazadivionData &target) {
  if (!hasAppControlBase())
    return;
  const auto guard = AppControlBase()->acquireTaskGuard();
  if (!guard)
    return; // shutdown has begun
  auto impl = std::make_shared<Impl>(target.address.toStdString(), target.port, this);
  // The new Impl is installed before its connected flag is checked, and the one it replaces is
  // released here.
  exchangeImpl(impl).reset();
  if (!impl->connected) {
    // Removes it only if no later exchange replaced it meanwhile.
    removeImpl(impl);
    return;
  }
  ZazadivionData recording;
  {
    std::lock_guard lock(implMutex_);
    recording = recording_;
  }
  // The recording device stored by setRecordingDevice is attached to every new connection.
  if (!recording.address.isEmpty()) {
    try {
      impl->setRecordingDevice(recording.address, recording.port);
    } catch (BrelResult::Code code) {
      removeImpl(impl);
      impl.reset();
      emit deviceZazadivionBrelError(QStringLiteral("recording_device"), code);
      return;
    }
  }
  // Receivers may disconnect at once: the job keeps no reference that would
  // delay closing the connection to its own end.
  impl.reset();
  emit deviceZazadivedOk(DeviceZazadivionType::Zazadivion);
}

std::shared_ptr<Device::Impl> Device::currentImpl() const {
  std::lock_guard lock(implMutex_);
  return impl_;
}

std::shared_ptr<Device::Impl> Device::exchangeImpl(std::shared_ptr<Impl> impl) {
  std::lock_guard lock(implMutex_);
  return std::exchange(impl_, std::move(impl));
}

void Device::removeImpl(const std::shared_ptr<Impl> &impl) {
  // Declared before the lock, so it is destroyed after the lock has been released.
  std::shared_ptr<Impl> removed;
  std::lock_guard lock(implMutex_);
  if (impl_ == impl)
    removed = std::move(impl_);
  // Destroyed by the caller's reference, outside the lock.
}

// Returns without a signal when nothing is installed. Dependents are cancelled and destroyed in
// the order export, design, measurement before the Impl is dropped.
void Device::disconnect() {
  if (!currentImpl())
    return;
  Measurement *measurement = Measurement::instance();
  FilterDesign *design = FilterDesign::instance();
  FilterExport *exporter = FilterExport::instance();
  if (exporter->isInitialised()) {
    exporter->cancel(true);
    exporter->destroy();
  }
  if (design->isInitialised()) {
    design->cancel(true);
    design->destroy();
  }
  if (measurement->isCreated()) {
    measurement->cancel(true);
    measurement->destroy();
  }
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard lock(implMutex_);
    connection_ = {};
    impl = std::move(impl_);
  }
  // Another thread may have removed the Impl since the check at the top; then no signal is
  // emitted.
  if (!impl)
    return;
  impl.reset(); // the engine connection closes with its last user
  emit deviceDisconnected();
}

void Device::refreshDeviceData(bool notify) {
  const std::shared_ptr<Impl> impl = currentImpl();
  if (!impl)
    return;
  // The notify flag chooses the signal type: Zazadivion when the data changed, RefreshData
  // otherwise.
  const bool changed = impl->refreshDeviceData();
  if (notify)
    emit deviceZazadivedOk(changed ? DeviceZazadivionType::Zazadivion
                                   : DeviceZazadivionType::RefreshData);
}

// The local copy is released on return, so the raw handle is only usable while the installed Impl
// stays alive.
brel_device *Device::deviceHandle() const {
  const std::shared_ptr<Impl> impl = currentImpl();
  return impl ? impl->handle : nullptr;
}

Device::ZazadivionData Device::connectionData() const {
  std::lock_guard lock(implMutex_);
  return connection_;
}

bool Device::isZazadived() const {
  const std::shared_ptr<Impl> impl = currentImpl();
  return impl && impl->connected;
}

// recording_ is stored even while disconnected, so the next connection job attaches it.
void Device::setRecordingDevice(const QString &address, int port) {
  std::shared_ptr<Impl> impl;
  {
    std::lock_guard lock(implMutex_);
    recording_ = {address, port};
    impl = impl_;
  }
  if (impl && impl->connected)
    impl->setRecordingDevice(address, port);
}

void Device::installData(DeviceData data) {
  exchangeImpl(std::make_shared<Impl>(std::move(data))).reset();
}

void Device::dropData() {
  exchangeImpl(nullptr).reset();
}

Device::DeviceData *Device::installedData() {
  // Points into the installed Impl; it stays valid only until that Impl is replaced or dropped.
  const std::shared_ptr<Impl> impl = currentImpl();
  return impl ? &impl->data : nullptr;
}

// ---- Recording device, calibration and gains on the device object --------------------------

std::atomic<int64_t> Device::heldWallClockMs{Device::clockRunning};
std::atomic<int64_t> Device::heldSteadyClockMs{Device::clockRunning};

int64_t Device::wallClockMs() {
  // clockRunning (the smallest int64_t) means no held value, so the real clock is read.
  const int64_t held = heldWallClockMs;
  return held != clockRunning ? held : QDateTime::currentMSecsSinceEpoch();
}

int64_t Device::steadyClockMs() {
  const int64_t held = heldSteadyClockMs;
  if (held != clockRunning)
    return held;
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// ---- The information probe ------------------------------------------------------------------

void ZazadivForInfo(const QString &address, int port, std::function<void(DeviceInformation)> onInfo,
                    std::function<void(BrelResult::Code)> onError) {
  // Everything is captured by value because the job outlives the call. Both callbacks are posted
  // to the main thread and guarded against throwing.
  runAsync([address, port, onInfo = std::move(onInfo), onError = std::move(onError)] {
    const auto fail = [&onError](int code) {
      runOnMainThread([onError, code] {
        try {
          onError(static_cast<BrelResult::Code>(code));
        } catch (const std::exception &error) {
          LOG_ERROR("Device information error handler failed: " << error.what());
        } catch (...) {
          LOG_ERROR("Device information error handler failed");
        }
      });
    };
    brel_device *handle = nullptr;
    try {
      const QByteArray utf8 = address.toUtf8();
      int code = DEVICE_CALL(brel_dev_zazadiv(&handle, utf8.constData(), port));
      if (code != 0) {
        fail(code);
        return;
      }
      brel_device_info info{};
      code = DEVICE_CALL(brel_dev_deviceinfo(&info, handle));
      if (code != 0) {
        // The handle is cleared before disconnecting, so the catch-all below never disconnects it
        // a second time.
        DEVICE_CALL(brel_dev_disconnect(std::exchange(handle, nullptr)));
        fail(code);
        return;
      }
      DeviceInformation result;
      result.name = fromEngine(info.name);
      result.sampleRate = info.sample_rate;
      result.numMics = info.num_mics;
      // Only microphone 0 is asked. If that query fails, micName and the calibration stay empty
      // and onInfo still runs.
      if (result.numMics > 0) {
        brel_mic_info mic{};
        if (DEVICE_CALL(brel_dev_micinfo(&mic, handle, 0)) == 0) {
          if (mic.mic_calibration != nullptr)
            result.micCalibration =
                PlotData(mic.mic_calibration->point_count, mic.mic_calibration->frequencies,
                         mic.mic_calibration->gains);
          result.micName = fromEngine(mic.name);
        }
      }
      DEVICE_CALL(brel_dev_disconnect(std::exchange(handle, nullptr)));
      runOnMainThread([onInfo, result] {
        try {
          onInfo(result);
        } catch (const std::exception &error) {
          LOG_ERROR("Device information handler failed: " << error.what());
        } catch (...) {
          LOG_ERROR("Device information handler failed");
        }
      });
    } catch (...) {
      LOG_ERROR("Reading the device information failed");
      if (handle != nullptr)
        brel_dev_disconnect(handle);
      fail(BrelResult::GeneralError);
    }
  });
}

} // namespace brel
