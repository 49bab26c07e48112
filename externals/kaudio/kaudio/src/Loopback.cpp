/*
 * Implements loopback devices that drive their own audio thread: each block, what output callbacks
 * played in the previous block becomes the next captured input, and then the base processBlock
 * serves the callbacks. produceInputs chooses between a set transfer function, direct per-channel
 * copying, or a mix of all outputs into every input. audioLoop paces blocks by buffer length
 * unless non-realtime. LoopbackDeviceType lists six such devices.
 */
#include "Loopback.h"

#include "KaudioLog.h"
#include "threadutil.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace dminternal {

namespace {

template <typename T>
kaudio::AudioBufferView<T> viewOver(std::vector<std::vector<float>> &buffers) {
  kaudio::AudioBufferView<T> view;
  for (auto &buffer : buffers)
    view.channels.push_back({buffer.data(), buffer.data() + buffer.size()});
  return view;
}

} // namespace

std::vector<int> bufferSizeLadder(int lowerBound, int upperBound) {
  // Bounds 64 and 1024 start at 64 and give 64, 96, 128, 192, 256, 384, 512, 768, 1024; the start
  // is never below 16, and the upper bound is capped at 8192.
  upperBound = std::min(upperBound, 8192);
  int value = 1;
  while (value <= std::max(15, lowerBound - 1))
    value *= 2;
  std::vector<int> sizes;
  while (value <= upperBound) {
    sizes.push_back(value);
    // From P to 1.5 P, from 1.5 P to 2 P: the step is the largest power of
    // two not above half the value.
    int step = 1;
    while (step * 2 <= value / 2)
      step *= 2;
    value += step;
  }
  return sizes;
}

// Names the device "Loopback-<index>"; 512 frames at 48000 Hz give a period of 10666666 ns, about
// 10.7 ms per block.
Loopback::Loopback(int index, int inputs, int outputs, float sampleRate, int bufferSize)
    : Device(kaudio::AudioDevice::make("Loopback-" + std::to_string(index),
                                       kaudio::DeviceTypeId::Loopback, inputs, outputs)),
      bufferSize_(bufferSize), sampleRate_(sampleRate),
      periodNs_(static_cast<int64_t>(static_cast<double>(bufferSize) * 1e9 /
                                     static_cast<double>(sampleRate))) {
  if (inputs < 0 || outputs < 0)
    throw std::invalid_argument("number of inputs/outputs must be non-negative");
  if (bufferSize < 64)
    throw std::invalid_argument("buffer size must be at least 64 samples");
  if (sampleRate < 20.f)
    throw std::invalid_argument("samplerate must be larger than 20Hz");
  // Buffers are sized once here; the audio thread's views point into them.
  inputBuffers_.assign(static_cast<size_t>(inputs), std::vector<float>(bufferSize, 0.f));
  outputBuffers_.assign(static_cast<size_t>(outputs), std::vector<float>(bufferSize, 0.f));
}

Loopback::~Loopback() {
  stopRequested_.store(true);
  if (thread_.joinable())
    thread_.join();
}

std::vector<std::string> Loopback::inputChannelNames() {
  return numberedNames("Input ", 0, info_.inputs);
}

std::vector<std::string> Loopback::outputChannelNames() {
  return numberedNames("Speaker ", 0, info_.outputs);
}

void Loopback::start(float, int, std::vector<bool> inputMask, std::vector<bool> outputMask) {
  if (running_.load())
    return;
  if (thread_.joinable())
    thread_.join(); // an earlier run that ended on its own
  // The masks are in place before the audio thread can read them.
  inputMask_ = std::move(inputMask);
  outputMask_ = std::move(outputMask);
  stopRequested_.store(false);
  thread_ = std::thread([this] { audioLoop(); });
  running_.store(true);
}

void Loopback::stop() {
  if (!running_.load())
    return;
  running_.store(false);
  stopRequested_.store(true);
  // stop returns only after the audio thread has ended.
  thread_.join();
}

void Loopback::setTransferFunction(TransferFunction function) {
  std::lock_guard guard(transferLock_);
  transferFunction_ = std::move(function);
}

void Loopback::produceInputs(std::vector<float> &scratch, InputView &outputsView,
                             OutputView &inputsView) {
  const auto zeroOutputs = [this] {
    for (auto &buffer : outputBuffers_)
      std::fill(buffer.begin(), buffer.end(), 0.f);
  };
  {
    // A block that meets the lock held keeps its previous inputs.
    std::unique_lock guard(transferLock_, std::try_to_lock);
    if (!guard.owns_lock() || transferFunction_) {
      if (guard.owns_lock())
        transferFunction_(outputsView, inputsView);
      // Outputs are cleared whether or not the function ran, so the played block is consumed in
      // both cases.
      zeroOutputs();
      return;
    }
  }
  if (directLoopback_.load()) {
    const auto selected = [](const std::vector<bool> &mask) {
      return static_cast<size_t>(std::count(mask.begin(), mask.end(), true));
    };
    // Channels pair by position up to the smallest count: 3 selected inputs, 2 selected outputs
    // and 4 buffers each copy 2 channels; outputs are not cleared here.
    const size_t count = std::min(
        {selected(inputMask_), selected(outputMask_), inputBuffers_.size(), outputBuffers_.size()});
    for (size_t i = 0; i < count; ++i)
      std::copy(outputBuffers_[i].begin(), outputBuffers_[i].end(), inputBuffers_[i].begin());
    return;
  }
  std::fill(scratch.begin(), scratch.end(), 0.f);
  // Otherwise every output is summed into scratch and cleared: outputs of 0.25 and 0.5 at one
  // sample give 0.75 on every input channel.
  for (auto &buffer : outputBuffers_) {
    for (size_t i = 0; i < scratch.size(); ++i)
      scratch[i] += buffer[i];
    std::fill(buffer.begin(), buffer.end(), 0.f);
  }
  for (auto &buffer : inputBuffers_)
    std::copy(scratch.begin(), scratch.end(), buffer.begin());
}

void Loopback::audioLoop() {
  using Clock = std::chrono::steady_clock;
  try {
    std::vector<float> scratch(static_cast<size_t>(bufferSize_), 0.f);
    // Built once: capturedView and playedView are what callbacks see, and outputsView and
    // inputsView show the same buffers the other way round for the transfer function.
    InputView capturedView = viewOver<const float>(inputBuffers_);
    OutputView playedView = viewOver<float>(outputBuffers_);
    InputView outputsView = viewOver<const float>(outputBuffers_);
    OutputView inputsView = viewOver<float>(inputBuffers_);
    const auto period = std::chrono::nanoseconds(periodNs_);
    auto deadline = Clock::now();
    while (!stopRequested_.load()) {
      deadline += period;
      // After falling more than a second behind, the schedule restarts from now instead of running
      // blocks back to back to catch up.
      if (deadline + std::chrono::seconds(1) < Clock::now())
        deadline = Clock::now() + period;
      produceInputs(scratch, outputsView, inputsView);
      const float gain = inputMuted_.load() ? 0.f : inputGain_.load();
      // Gains of 1 or more leave samples unchanged; muting applies gain 0.
      if (gain < 1.f) {
        for (auto &buffer : inputBuffers_) {
          for (float &sample : buffer)
            sample *= gain;
        }
      }
      // processBlock rewrites the silent flags, so each block starts out silent and continuous.
      capturedView.silent = true;
      capturedView.discontinuous = false;
      playedView.silent = true;
      processBlock(capturedView, playedView);
      // Non-realtime mode only yields, so blocks run as fast as the callbacks allow.
      if (nonRealtime_.load()) {
        std::this_thread::yield();
      } else {
        const auto now = Clock::now();
        if (deadline > now)
          preciseSleep(
              std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count());
      }
    }
  } catch (...) {
    // The audio layer runs inside the desktop program: a failing callback
    // ends this device's stream, and waiting sessions learn why.
    reportStreamError("loopback audio thread ended", std::current_exception());
  }
}

LoopbackDeviceType::LoopbackDeviceType() {
  // Six devices with 2, 4, 6, 8, 12 and 16 channels each way, at 48000 Hz and 512 frames; each
  // index is one above the counter's previous value.
  for (const int channels : {2, 4, 6, 8, 12, 16}) {
    std::lock_guard guard(listLock_);
    const int index = counter_.fetch_add(1) + 1;
    devices_.push_back(std::make_shared<Loopback>(index, channels, channels, 48000.f, 512));
  }
}

} // namespace dminternal
