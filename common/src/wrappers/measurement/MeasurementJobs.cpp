// The jobs that make the engine measure a position or monitor the input
// level, the reads polled while they run, and the dumps of their recordings.
#include "Measurement.h"
#include "MeasurementImpl.h"
#include "WavWriter.h"
#include "core/session/SessionInfoBase.h"
#include "util/FileUtils.h"
#include "wrappers/device/Device.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

namespace brel {

namespace {

using Clock = std::chrono::steady_clock;
// The longest awaitStart waits for the engine to reach its running state, and the longest monitor
// waits for an earlier job to end.
constexpr auto startTimeout = std::chrono::seconds(1);
constexpr auto startPoll = std::chrono::milliseconds(10);
// Running jobs check the engine state at this interval until it leaves the running state.
constexpr auto runPoll = std::chrono::milliseconds(20);

// A start the engine answers with "cancelled" counts as started.
bool succeeded(int code) {
  // Used for the results of starts, cancels, flushes and processing alike.
  return code == BREL_SUCCESS || code == BrelResult::Cancelled;
}

BrelResult::Code asCode(int code) {
  return static_cast<BrelResult::Code>(code);
}

bool soundIsSafe() {
  // Sound needs the session's permission; at high device gain the measurement must also have been
  // confirmed.
  const SessionInfoBase &session = SessionInfo();
  if (!session.canPlaySound())
    return false;
  return !Device::instance()->isHighGain() || session.isMeasurementConfirmed();
}

// Keeps the raw recording of the position just measured beside the logs: the
// last good one under a fixed name, a failed one under the time of failure.
void dumpMeasurement(brel_measurement *pMeasurement, bool success) {
  brel_measurement_details details{};
  if (MEASURE_CALL(brel_measure_details(pMeasurement, &details)) != BREL_SUCCESS)
    return;
  try {
    const QString folder = logsDir().path() + QStringLiteral("/WavDumps/");
    QDir().mkpath(folder);
    // A good recording overwrites the same file each time; failure names resolve to the second, so
    // two failures within one second write the same file.
    const QString name = success ? QStringLiteral("last_recording.wav")
                                 : QDateTime::currentDateTime().toString(
                                       QStringLiteral("'recdump_'yy-MM-dd_HH_mm_ss'.wav'"));
    // A details record without a recording writes nothing and logs nothing.
    if (details.recording != nullptr && !writeWav(*details.recording, folder + name))
      LOG_WARNING("The recording was not dumped to " << (folder + name).toStdString());
  } catch (const std::exception &error) {
    LOG_WARNING("The recording was not dumped: " << error.what());
  }
}

// Whether the job has not ended within the wait; an empty future has no job.
bool stillRunning(const std::future<void> &job,
                  std::chrono::milliseconds wait = std::chrono::milliseconds(0)) {
  // With the default zero wait this only checks the state and never blocks.
  return job.valid() && job.wait_for(wait) != std::future_status::ready;
}

} // namespace

std::string spectrumCallText(const brel_measurement *measurement, int position) {
  // Logs only whether the handle is null, never its address, together with the position.
  return "brel_measure_spectrum(" + std::string(measurement != nullptr ? "ptr" : "nullptr") + ", " +
         std::to_string(position) + ")";
}

// ---- Starting the jobs ----------------------------------------------------------------------

void Measurement::Impl::startJob(std::function<void()> job) {
  // Finished futures are released first; a ready future can be destroyed without blocking.
  std::erase_if(replacedJobs_,
                [](const std::future<void> &replaced) { return !stillRunning(replaced); });
  // A job_ that has already ended is simply overwritten by the assignment below.
  if (stillRunning(job_))
    replacedJobs_.push_back(std::move(job_));
  // std::launch::async forces a new thread instead of deferred execution on a later wait.
  job_ = std::async(std::launch::async, [job = std::move(job)] {
    // Nothing may escape the job's thread unseen.
    try {
      job();
    } catch (const std::exception &error) {
      LOG_ERROR("Measurement job ended by an error: " << error.what());
    } catch (...) {
      LOG_ERROR("Measurement job ended by an unknown error");
    }
  });
}

void Measurement::Impl::spectrum(int position) {
  // The checks run in this order and each failure reports and returns before any engine call, so
  // with no handle FailedInitialise wins even while a job runs.
  if (measurement_ == nullptr) {
    emit owner_->measurementCompletedWithErrors(MeasurementError::FailedInitialise);
    return;
  }
  if (stillRunning(job_)) {
    emit owner_->measurementCompletedWithErrors(MeasurementError::BlockedByPreviousJob);
    return;
  }
  if (!soundIsSafe()) {
    emit owner_->measurementCompletedWithErrors(MeasurementError::UnsafeGain);
    return;
  }
  if (position < 0) {
    emit owner_->measurementCompletedWithErrors(QStringLiteral("measure_spectrum"),
                                                BrelResult::InvalidArgument);
    return;
  }
  // The labelled form logs the call under spectrumCallText, which carries the real position.
  const int started = libcall::wrappedLabelled(
      libcall::Brel, spectrumCallText(measurement_, position), __FILE__, __LINE__,
      __PRETTY_FUNCTION__, [&] { return brel_measure_spectrum(measurement_, position); },
      libcall::FailureForm::Colon);
  // On a failed start no job is created, so no measurementStarted signal follows the error.
  if (!succeeded(started)) {
    emit owner_->measurementCompletedWithErrors(QStringLiteral("measure_spectrum"),
                                                asCode(started));
    return;
  }
  // The job uses measurement_ through this; stopJob waits for it before the handle goes away.
  startJob([this, position] { spectrumJob(position); });
}

void Measurement::Impl::monitor() {
  if (measurement_ == nullptr) {
    emit owner_->measurementCompletedWithErrors(MeasurementError::FailedInitialise);
    return;
  }
  // Monitoring may be started again while the earlier monitoring still runs.
  if (stillRunning(job_, startTimeout)) {
    const int current = state();
    if (current != BREL_MEASURE_READY && current != BREL_MEASURE_MONITORING) {
      emit owner_->measurementCompletedWithErrors(MeasurementError::BlockedByPreviousJob);
      return;
    }
  }
  const int started = MEASURE_CALL(brel_measure_monitor(measurement_));
  if (!succeeded(started)) {
    emit owner_->measurementCompletedWithErrors(QStringLiteral("measure_monitor"), asCode(started));
    return;
  }
  startJob([this] { monitoringJob(); });
}

// ---- The jobs -------------------------------------------------------------------------------

bool Measurement::Impl::awaitStart(int running, const char *job, const QString &contextPrefix,
                                   bool flushOtherState) {
  // Engine calls made here are logged under the job's name, not under awaitStart.
  const auto call = [&](const char *text, auto &&engineCall) {
    return libcall::wrapped(libcall::Brel, text, __FILE__, __LINE__, job, engineCall,
                            libcall::FailureForm::Colon);
  };
  const auto flush = [&] {
    return call("brel_measure_flush(measurement_)",
                [this] { return brel_measure_flush(measurement_); });
  };
  // The deadline is fixed once; with a 10 ms sleep the ready state is checked about 100 times
  // before the cancel path runs.
  const Clock::time_point deadline = Clock::now() + startTimeout;
  for (;;) {
    const int current = brel_measure_state(measurement_);
    if (current == running)
      return true;
    // Any state other than ready or the awaited one means the start went elsewhere; only the
    // spectrum job asks for a flush then.
    if (current != BREL_MEASURE_READY) {
      emit owner_->measurementCompletedWithErrors(MeasurementError::FailedToStart);
      if (flushOtherState)
        flush();
      return false;
    }
    if (Clock::now() >= deadline)
      break;
    std::this_thread::sleep_for(startPoll);
  }
  // After a timeout the engine is cancelled, then flushed, each failure reported under its own
  // context, e.g. spectrum_timeout_cancel; FailedToStart is reported only when both succeed.
  const int cancelled = call("brel_measure_cancel(measurement_)",
                             [this] { return brel_measure_cancel(measurement_); });
  if (!succeeded(cancelled)) {
    emit owner_->measurementCompletedWithErrors(contextPrefix + QStringLiteral("_timeout_cancel"),
                                                asCode(cancelled));
    return false;
  }
  const int flushed = flush();
  if (!succeeded(flushed)) {
    emit owner_->measurementCompletedWithErrors(contextPrefix + QStringLiteral("_timeout_flush"),
                                                asCode(flushed));
    return false;
  }
  emit owner_->measurementCompletedWithErrors(MeasurementError::FailedToStart);
  return false;
}

void Measurement::Impl::spectrumJob(int position) {
  // The new recording is read for peaks from its first sample onward.
  readPosition_ = 0;
  if (!awaitStart(BREL_MEASURE_RECORDING, __PRETTY_FUNCTION__, QStringLiteral("spectrum"), true))
    return;

  LOG_INFO("Started spectrum measurement");
  emit owner_->measurementStarted();
  // Recording ends by finishing, failing or being cancelled; the flush result below tells which.
  while (brel_measure_state(measurement_) == BREL_MEASURE_RECORDING)
    std::this_thread::sleep_for(runPoll);

  // A failed details call leaves the record empty.
  brel_measurement_details detail{};
  // Details are read before the flush so lost samples of the recording are logged.
  MEASURE_CALL(brel_measure_details(measurement_, &detail));
  const int flushed = MEASURE_CALL(brel_measure_flush(measurement_));
  LOG_INFO("Finished spectrum measurement");
  if (detail.lost_samples > 0)
    LOG_WARNING(detail.lost_samples << " instances of lost samples detected");
  // A cancelled recording is neither dumped nor processed.
  if (flushed == BrelResult::Cancelled) {
    emit owner_->measurementCancelled();
    return;
  }
  if (flushed != BREL_SUCCESS) {
    // A failed recording is dumped under a timestamped name before the error is reported.
    dumpMeasurement(measurement_, false);
    emit owner_->measurementCompletedWithErrors(QStringLiteral("post_spectrum"), asCode(flushed));
    return;
  }
  dumpMeasurement(measurement_, true);

  const int processed = MEASURE_CALL(brel_measure_process(measurement_));
  if (!succeeded(processed)) {
    emit owner_->measurementCompletedWithErrors(QStringLiteral("spectrum_process"),
                                                asCode(processed));
    return;
  }
  // Processing is flushed and the details re-read, so the position records checked below include
  // the newest SNR estimates.
  const int processFlushed = MEASURE_CALL(brel_measure_flush(measurement_));
  MEASURE_CALL(brel_measure_details(measurement_, &detail));
  if (processFlushed == BrelResult::Cancelled) {
    emit owner_->measurementCancelled();
    return;
  }
  if (processFlushed != BREL_SUCCESS) {
    emit owner_->measurementCompletedWithErrors(QStringLiteral("spectrum_process"),
                                                asCode(processFlushed));
    return;
  }

  if (detail.positions == nullptr) {
    // With no position records all stored SNR estimates are dropped.
    snrEstimates_.clear();
  } else {
    const brel_position_record *end = detail.positions + std::max(detail.position_count, 0);
    const brel_position_record *record =
        std::find_if(detail.positions, end,
                     [position](const brel_position_record &r) { return r.position == position; });
    if (record == end) {
      LOG_WARNING("Position " << position << " not found in SNR estimates");
    } else {
      const auto index = static_cast<size_t>(position);
      // Estimates are indexed by position: measuring position 3 with two rows stored grows the
      // vector to 4, adding two empty rows; other positions keep earlier estimates.
      if (snrEstimates_.size() < index + 1)
        snrEstimates_.resize(index + 1);
      // A null SNR array counts as zero values, leaving an empty row for the position.
      const int count = record->snr != nullptr ? std::max(record->snr_count, 0) : 0;
      snrEstimates_[index].assign(record->snr, record->snr + count);
    }
  }
  emit owner_->measurementCompletedOk(position);
}

void Measurement::Impl::monitoringJob() {
  if (!awaitStart(BREL_MEASURE_MONITORING, __PRETTY_FUNCTION__, QStringLiteral("monitor"), false))
    return;

  LOG_INFO("Started volume monitoring");
  emit owner_->monitoringStarted();
  // The loop starts in the monitoring state, so it sleeps once before the first read; the stimulus
  // state also counts as monitoring.
  for (int current = BREL_MEASURE_MONITORING;
       current == BREL_MEASURE_MONITORING || current == BREL_MEASURE_MONITORING_STIMULUS;
       current = brel_measure_state(measurement_))
    std::this_thread::sleep_for(runPoll);
  LOG_INFO("Stopped volume monitoring");
  // A failed flush is reported instead of monitoringStopped.
  const int flushed = MEASURE_CALL(brel_measure_flush(measurement_));
  if (!succeeded(flushed)) {
    emit owner_->measurementCompletedWithErrors(QStringLiteral("monitor_end"), asCode(flushed));
    return;
  }
  emit owner_->monitoringStopped();
}

// ---- Polled reads ---------------------------------------------------------------------------

MeasurementStatus Measurement::Impl::getMeasurementStatus(int blocks, float intervalMs) {
  brel_measurement_details d{};
  throwOnBrelError(MEASURE_CALL(brel_measure_details(measurement_, &d)));
  MeasurementStatus status;
  const brel_recording *recording = d.recording;
  // Peaks are read only while recording; otherwise the status carries no peaks, yet speakers, lost
  // samples and progress are still filled.
  if (brel_measure_state(measurement_) == BREL_MEASURE_RECORDING && recording != nullptr &&
      recording->samples != nullptr) {
    int32_t read = readPosition_;
    int available = recording->sample_count - read;
    const int rate = Device::instance()->sampleRate();
    const int shortest = static_cast<int>(static_cast<float>(rate) * (intervalMs * 0.8F) / 1000.0F);
    const int longest = static_cast<int>(static_cast<float>(rate) * (intervalMs * 1.2F) / 1000.0F);
    int n = blocks;
    // Example at 48000 Hz and 50 ms: shortest 1920, longest 2880. With blocks 2 and 5000
    // available, 5000 ≥ 3840 keeps 5000 (cap 5760), giving blocks of 2500 and 2500; with 3000
    // available, n becomes 1 and one block of 3000 is read; with 100 available, n becomes 0 and
    // nothing is read.
    if (available > 0 && n > 1) {
      if (available >= shortest * n)
        available = std::min(available, longest * n);
      else
        n = available / shortest;
    }
    for (int k = n; available > 0 && k >= 1; --k) {
      // Rounding up spreads the remainder over the earlier blocks and leaves exactly the rest for
      // the last.
      const int length = (available + k - 1) / k;
      available -= length;
      float peak = 0;
      for (const float *sample = recording->samples + read;
           sample != recording->samples + read + length; ++sample)
        peak = std::max(peak, std::fabs(*sample));
      read += length;
      status.peakLevels.push_back(peak);
    }
    // Samples beyond the longest × n cap stay unread for later polls.
    readPosition_ = read;
  }
  if (d.active_speakers != nullptr && d.active_speaker_count > 0)
    status.activeSpeakers.assign(d.active_speakers, d.active_speakers + d.active_speaker_count);
  status.lostSamples = d.lost_samples;
  status.progress = brel_measure_progress(measurement_);
  return status;
}

std::pair<float, float> Measurement::Impl::getVolumeLevel() {
  brel_measurement_details tkrc_details{};
  // The pair is peak then RMS level; the handler shows the second.
  throwOnBrelError(MEASURE_CALL(brel_measure_details(measurement_, &tkrc_details)));
  return {tkrc_details.peak_level, tkrc_details.rms_level};
}

// ---- Public operations ----------------------------------------------------------------------

void Measurement::measure(int position) {
  // A finalized measurement is resumed first so the engine has a live handle to measure with.
  impl_->resumeIfFinalized();
  impl_->spectrum(position);
}

void Measurement::monitor() {
  impl_->resumeIfFinalized();
  impl_->monitor();
}

void Measurement::playStimuli(int channel) {
  // Stimuli pass the same sound check as a spectrum measurement and fail with the same UnsafeGain
  // error.
  if (!soundIsSafe()) {
    emit measurementCompletedWithErrors(MeasurementError::UnsafeGain);
    return;
  }
  Device::instance()->playStimuliOnChannel(channel);
  // Handlers take playback for a measurement start and start polling.
  emit measurementStarted();
}

void Measurement::stopStimuli() {
  Device::instance()->stopStimuli();
  // Stopping stimuli is reported as a cancel; the handler's timer keeps running while monitoring
  // goes on.
  emit measurementCancelled();
}

MeasurementStatus Measurement::getMeasurementStatus(int blocks, float intervalMs) {
  return impl_->getMeasurementStatus(blocks, intervalMs);
}

std::pair<float, float> Measurement::getVolumeLevel() {
  return impl_->getVolumeLevel();
}

} // namespace brel
