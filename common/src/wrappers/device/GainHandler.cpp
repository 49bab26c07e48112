/*
 * Sends writes of the connected device's master, microphone and per-channel stimuli gains to the
 * global pool, and reports each result on the GUI thread as a dB difference plus the new dB value.
 * Each gain has a GainChangeInfo record. TriggerGainChange and TriggerGainDbChange let only one
 * write run per record and fold the requests made meanwhile into one follow-up write, while
 * postGainJob carries the work to the pool and the outcome back. GainHandler keeps the last known
 * dB values to compute differences, refreshes them from synchronous reads and the device's change
 * signals, and resets them on deviceZazadivedOk.
 */
#include "GainHandler.h"

#include "core/app/AppControlBase.h"
#include "util/AsyncTasks.h"
#include "wrappers/device/Device.h"

#include <QObject>
#include <QPointer>

#include <cmath>

namespace {

// Runs work on the global pool while holding the controller's task guard and
// brings its outcome back to the GUI thread, dropped when the context is gone.
// Once shutdown has begun the work is skipped and the record stays running.
template <typename Result>
void postGainJob(QObject *context, GainChangeInfo &info, std::function<Result()> work,
                 std::function<void(Result)> complete, std::function<void(BrelResult::Code)> fail) {
  // QPointer becomes null when the object is destroyed, so the pool thread can carry a handle to
  // context without keeping it alive.
  const QPointer<QObject> alive(context);
  GainChangeInfo *record = &info;
  // Clearing both flags on failure lets the next request start a fresh write, instead of only
  // setting rerun on a record whose write will never complete; a pending rerun is given up.
  const auto failure = [record, fail](BrelResult::Code code) {
    record->rerun = false;
    record->running = false;
    fail(code);
  };
  runAsync([alive, work = std::move(work), complete = std::move(complete), failure] {
    AppControllerBase *controller = hasAppControlBase() ? AppControlBase() : nullptr;
    const auto taskGuard = controller != nullptr ? controller->acquireTaskGuard() : nullptr;
    if (!taskGuard)
      return;
    std::function<void()> outcome;
    // The work runs even when context is already gone; only the GUI-side outcome is dropped. A
    // thrown BrelResult::Code passes through as is, and any other exception becomes GeneralError.
    try {
      Result result = work();
      // complete is only packaged here, so it runs later on the GUI thread, outside this try.
      outcome = [complete, result] { complete(result); };
    } catch (BrelResult::Code code) {
      outcome = [failure, code] { failure(code); };
    } catch (...) {
      outcome = [failure] { failure(BrelResult::GeneralError); };
    }
    runOnMainThreadWhileAlive(alive, std::move(outcome));
  });
}

// An unknown master gain counts as 0 dB, so the first reported difference equals the new gain: a
// new gain of -6 dB gives a difference of -6.
float orZero(const std::optional<float> &value) {
  return value.value_or(0.0F);
}

} // namespace

void TriggerGainChange(QObject *context, GainChangeInfo &info, std::function<void(float)> apply,
                       std::function<void(float)> done,
                       std::function<void(BrelResult::Code)> fail) {
  // A request made while a write runs only sets rerun, and info.value already holds the newest
  // fraction: if 0.2 starts a write and 0.5 and 0.7 arrive meanwhile, only 0.2 and 0.7 are
  // written.
  if (info.running) {
    info.rerun = true;
    return;
  }
  info.running = true;
  const float value = info.value;
  GainChangeInfo *record = &info;
  postGainJob<float>(
      context, info,
      [apply, value] {
        apply(value);
        return value;
      },
      [context, record, apply, done, fail](float applied) {
        // running is cleared before the follow-up is triggered, otherwise the recursive call would
        // only set rerun again. done still receives the value this write applied.
        record->running = false;
        if (record->rerun) {
          record->rerun = false;
          TriggerGainChange(context, *record, apply, done, fail);
        }
        done(applied);
      },
      fail);
}

void TriggerGainDbChange(QObject *context, GainChangeInfo &info,
                         std::function<GainChangeResult(float)> compute,
                         std::function<void(GainChangeResult)> done,
                         std::function<void(BrelResult::Code)> fail) {
  if (info.running) {
    info.rerun = true;
    return;
  }
  info.running = true;
  // Taking pendingDb and zeroing it means differences added during this write accumulate from zero
  // and go out in the follow-up.
  const float value = info.pendingDb;
  info.pendingDb = 0.0F;
  GainChangeInfo *record = &info;
  postGainJob<GainChangeResult>(
      context, info, [compute, value] { return compute(value); },
      [context, record, compute, done, fail](GainChangeResult result) {
        record->running = false;
        if (record->rerun) {
          record->rerun = false;
          TriggerGainDbChange(context, *record, compute, done, fail);
        }
        done(result);
      },
      fail);
}

// contextObject receives every connection and is the liveness context for posted work, so both end
// when the handler is destroyed.
GainHandler::GainHandler(bool followDeviceGainChanges)
    : contextObject(std::make_unique<QObject>()) {
  brel::Device *device = brel::Device::instance();
  // A handler made while a device is connected knows its channels at once.
  stimuliGainDb.assign(static_cast<size_t>(std::max(device->numSpeakers(), 0)), 0.0F);
  QObject::connect(device, &brel::Device::deviceZazadivedOk, contextObject.get(),
                   [this](DeviceZazadivionType::Type type) { deviceZazadived(type); });
  // Without following, only writes made through this handler update the known gains and raise the
  // change hooks.
  if (!followDeviceGainChanges)
    return;
  QObject::connect(device, &brel::Device::micGainChanged, contextObject.get(),
                   [this] { deviceMicGainChanged(); });
  QObject::connect(device, &brel::Device::speakerGainChanged, contextObject.get(),
                   [this] { deviceMasterGainChanged(); });
}

GainHandler::~GainHandler() = default;

// These hooks do nothing here. external is true for changes the device signalled, and ownRequest
// is true for failed writes this handler posted.
void GainHandler::masterGainChanged(float, float, bool) {}
void GainHandler::micGainChanged(float, float, bool) {}
void GainHandler::stimuliGainChanged(int, float, float) {}
void GainHandler::masterGainError(BrelResult::Code, bool) {}
void GainHandler::micGainError(BrelResult::Code, bool) {}
void GainHandler::stimuliGainError(int, BrelResult::Code, bool) {}

float GainHandler::setMasterGain(float fraction, bool forced) {
  brel::Device *device = brel::Device::instance();
  // An unforced fraction passes the device's limit first, and the limited value is both written
  // and returned.
  if (!forced)
    fraction = device->limitMasterGainFraction(fraction);
  masterChange.value = fraction;
  TriggerGainChange(
      contextObject.get(), masterChange,
      [forced](float v) { brel::Device::instance()->setMasterGain(v, forced); },
      [this](float v) {
        const float gain = brel::Device::instance()->unmapMasterGain(v);
        const float old = orZero(masterGainDb);
        masterGainDb = gain;
        masterGainChanged(gain - old, gain, false);
      },
      [this](BrelResult::Code code) { masterGainError(code, true); });
  return fraction;
}

void GainHandler::setMasterDiffGain(float diffDb, bool forced) {
  const double step = brel::Device::instance()->masterGainStepSize();
  masterChange.pendingDb += diffDb;
  // Below one device step nothing is sent and the amount stays pending: with a 0.5 dB step, +0.2
  // then +0.4 makes 0.6 and sends. An upward total above maxPendingMasterDb is cut to it, so +5
  // sends +2 and the rest is discarded.
  if (step > std::abs(static_cast<double>(masterChange.pendingDb)))
    return;
  // Written so that a value that is not a number is capped too.
  if (!(masterChange.pendingDb < maxPendingMasterDb))
    masterChange.pendingDb = maxPendingMasterDb;
  TriggerGainDbChange(
      contextObject.get(), masterChange,
      [forced](float change) {
        brel::Device *device = brel::Device::instance();
        const float before = device->masterGainFraction();
        // At either end of the range no write is made and a change of 0 is reported.
        if ((before >= 1.0F && change > 0.0F) || (before <= 0.0F && change < 0.0F))
          return GainChangeResult{before, 0.0F};
        const float beforeDb = device->unmapMasterGain(before);
        // The target is computed in dB from the current fraction, and the reported change is
        // measured from what the device actually set: -10 dB plus 2 aims at -8 dB.
        const float target = device->normalisedMasterGain(beforeDb + change);
        const float after = device->setMasterGain(target, forced);
        return GainChangeResult{after, device->unmapMasterGain(after) - beforeDb};
      },
      [this](GainChangeResult result) {
        // The known gain comes from the resulting fraction, not from adding changeDb.
        masterGainDb = brel::Device::instance()->unmapMasterGain(result.fraction);
        masterGainChanged(result.changeDb, *masterGainDb, false);
      },
      [this](BrelResult::Code code) { masterGainError(code, true); });
}

void GainHandler::setMicGain(float fraction) {
  micChange.value = fraction;
  TriggerGainChange(
      contextObject.get(), micChange, [](float v) { brel::Device::instance()->setMicGain(v); },
      [this](float v) {
        const float gain = brel::Device::instance()->unmapMicGain(v);
        // The difference uses micGainDb before it is overwritten; micGainDb is 0 until a read or a
        // change sets it.
        micGainChanged(gain - micGainDb, gain, false);
        micGainDb = gain;
      },
      [this](BrelResult::Code code) { micGainError(code, true); });
}

void GainHandler::setStimuliGain(int channel, float fraction) {
  // std::map creates the entry on first use and never moves it, so the reference held by a pending
  // write stays valid when other channels are added.
  GainChangeInfo &entry = stimuliChanges[channel];
  entry.value = fraction;
  TriggerGainChange(
      contextObject.get(), entry,
      [channel](float v) { brel::Device::instance()->setStimuliGain(channel, v); },
      [this, channel](float v) {
        // deviceZazadived may shrink or clear the channel list while the write runs, so results
        // and errors for channels no longer known are dropped.
        if (!knownChannel(channel))
          return;
        const float gain = brel::Device::instance()->unmapStimuliGain(v);
        float &known = stimuliGainDb[static_cast<size_t>(channel)];
        stimuliGainChanged(channel, gain - known, gain);
        known = gain;
      },
      [this, channel](BrelResult::Code code) {
        if (knownChannel(channel))
          stimuliGainError(channel, code, true);
      });
}

// Blocks the calling thread and refreshes the known dB value.
float GainHandler::readMasterGain() {
  brel::Device *device = brel::Device::instance();
  const float fraction = device->masterGainFraction();
  masterGainDb = device->unmapMasterGain(fraction);
  return fraction;
}

float GainHandler::readMicGain() {
  brel::Device *device = brel::Device::instance();
  const float fraction = device->getMicGain();
  micGainDb = device->unmapMicGain(fraction);
  return fraction;
}

float GainHandler::readStimuliGain(int channel) {
  brel::Device *device = brel::Device::instance();
  const float fraction = device->getStimuliGain(channel);
  if (knownChannel(channel))
    stimuliGainDb[static_cast<size_t>(channel)] = device->unmapStimuliGain(fraction);
  return fraction;
}

float GainHandler::getMasterGain() {
  if (!masterGainDb)
    readMasterGain();
  return *masterGainDb;
}

void GainHandler::resetToSafeGain() {
  brel::Device *device = brel::Device::instance();
  device->resetToSafeGain();
  const float gain = device->unmapMasterGain(device->masterGainFraction());
  const float old = orZero(masterGainDb);
  masterGainDb = gain;
  // Only a real change raises the hook.
  if (gain - old != 0.0F)
    masterGainChanged(gain - old, gain, false);
}

void GainHandler::deviceZazadived(int type) {
  // For the Zazadivion type, the known gains are forgotten, and clearing before the resize zeroes
  // every stimuli value. Other types keep the values of existing channels, add new channels at 0
  // dB and drop channels beyond the count.
  if (type == DeviceZazadivionType::Zazadivion) {
    masterGainDb.reset();
    stimuliGainDb.clear();
  }
  stimuliGainDb.resize(static_cast<size_t>(std::max(brel::Device::instance()->numSpeakers(), 0)),
                       0.0F);
}

void GainHandler::deviceMasterGainChanged() {
  // A failed read is reported with ownRequest false, since no request of this handler failed.
  try {
    brel::Device *device = brel::Device::instance();
    const float old = orZero(masterGainDb);
    const float gain = device->unmapMasterGain(device->masterGainFraction());
    masterGainDb = gain;
    masterGainChanged(gain - old, gain, true);
  } catch (BrelResult::Code code) {
    masterGainError(code, false);
  }
}

void GainHandler::deviceMicGainChanged() {
  try {
    brel::Device *device = brel::Device::instance();
    const float old = micGainDb;
    const float gain = device->unmapMicGain(device->getMicGain());
    micGainDb = gain;
    micGainChanged(gain - old, gain, true);
  } catch (BrelResult::Code code) {
    micGainError(code, false);
  }
}

bool GainHandler::knownChannel(int channel) const {
  return channel >= 0 && channel < static_cast<int>(stimuliGainDb.size());
}
