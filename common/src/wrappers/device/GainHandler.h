#pragma once

#include "core/libraries/ErrorCodes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QObject;

// The coalescing record of one gain: at most one write runs, at most one waits.
struct GainChangeInfo {
  bool running = false;   // a write is posted and not yet completed on the GUI thread
  bool rerun = false;     // another request arrived while running
  float value = 0.0F;     // the newest requested fraction 0..1
  float pendingDb = 0.0F; // the relative master change not sent yet
};

struct GainChangeResult {
  float fraction = 0.0F; // the master fraction the device holds after the change
  float changeDb = 0.0F; // the change actually applied
};

// Schedules a write of info.value on the global pool. done or fail runs on the
// GUI thread, and only while context still exists. A request during a running
// write only marks the record; the completion starts one more write with the
// newest value.
void TriggerGainChange(QObject *context, GainChangeInfo &info, std::function<void(float)> apply,
                       std::function<void(float)> done, std::function<void(BrelResult::Code)> fail);
// The same for the relative master change accumulated in info.pendingDb.
void TriggerGainDbChange(QObject *context, GainChangeInfo &info,
                         std::function<GainChangeResult(float)> compute,
                         std::function<void(GainChangeResult)> done,
                         std::function<void(BrelResult::Code)> fail);

// Changes the connected device's gains without blocking the GUI thread and
// tells the deriving class by how much each gain changed. Everything runs on
// the GUI thread; only the engine writes run on the pool.
class GainHandler {
public:
  explicit GainHandler(bool followDeviceGainChanges);
  virtual ~GainHandler();
  GainHandler(const GainHandler &) = delete;
  GainHandler &operator=(const GainHandler &) = delete;

  virtual void masterGainChanged(float diffDb, float gainDb, bool external);
  virtual void micGainChanged(float diffDb, float gainDb, bool external);
  virtual void stimuliGainChanged(int channel, float diffDb, float gainDb);
  virtual void masterGainError(BrelResult::Code code, bool ownRequest);
  virtual void micGainError(BrelResult::Code code, bool ownRequest);
  virtual void stimuliGainError(int channel, BrelResult::Code code, bool ownRequest);

  // Synchronous reads; a BrelResult::Code reaches the caller.
  float readMasterGain();
  float readMicGain();
  float readStimuliGain(int channel);
  // The known master gain in dB, read from the device when none is known.
  float getMasterGain();
  void resetToSafeGain();

protected:
  // Returns the fraction requested: unless forced, after the high-gain guard.
  float setMasterGain(float fraction, bool forced);
  // Accumulates until the change reaches one device step; upward changes are
  // sent at most maxPendingMasterDb at a time.
  void setMasterDiffGain(float diffDb, bool forced);
  void setMicGain(float fraction);
  void setStimuliGain(int channel, float fraction);

private:
  void deviceZazadived(int type);
  void deviceMasterGainChanged();
  void deviceMicGainChanged();
  bool knownChannel(int channel) const;

  std::unique_ptr<QObject> contextObject;
  GainChangeInfo masterChange;
  GainChangeInfo micChange;
  std::map<int, GainChangeInfo> stimuliChanges;
  std::optional<float> masterGainDb;
  float micGainDb = 0.0F;
  float maxPendingMasterDb = 2.0F;
  std::vector<float> stimuliGainDb;
};
