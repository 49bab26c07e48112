#include "tapwellimpl.h"

#include "AudioFifo.h"
#include "EndpointStatus.h"
#include "TapwellLog.h"
#include "kaudio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace tapwell {

namespace {

constexpr const char *manufacturer = "Tamsel Research AB";
constexpr const char *startStreamingFunction = "tapwell::TapwellImpl::StartStreaming";
// Fixed forever: a device keeps its identifier from run to run.
constexpr uint64_t identifierMask1 = 0x5a17c0ffee3d9b21ULL;
constexpr uint64_t identifierMask2 = 0xa4e8d2b76c1f0935ULL;

std::optional<std::string_view>
firstValue(const std::multimap<grpc::string_ref, grpc::string_ref> &metadata, const char *key) {
  const auto it = metadata.lower_bound(key);
  if (it == metadata.end() || it->first != key)
    return std::nullopt;
  return std::string_view(it->second.data(), it->second.size());
}

bool exclusiveSuffixApplies(kaudio::DeviceTypeId type) {
  if (type != kaudio::DeviceTypeId::WASAPI && type != kaudio::DeviceTypeId::PortAudio)
    return false;
  const char *nonExclusive = std::getenv("KAUDIO_WASAPI_NON_EXCLUSIVE");
  return nonExclusive == nullptr || std::strcmp(nonExclusive, "OFF") == 0;
}

const grpc::Status unimplemented(grpc::StatusCode::UNIMPLEMENTED, "Unimplemented");

std::atomic<int64_t> writeGraceMs{5000};

// Cancels the call when one write has waited longer than its limit: a
// client that stopped reading, or whose host vanished, must not hold the
// endpoint's one stream. A cancelled write returns false at once.
class WriteWatch {
public:
  WriteWatch(grpc::ServerContext &context, std::chrono::milliseconds limit)
      : context_(context), limit_(limit), thread_([this] { run(); }) {}
  ~WriteWatch() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  WriteWatch(const WriteWatch &) = delete;
  WriteWatch &operator=(const WriteWatch &) = delete;

  void writing() {
    std::lock_guard lock(mutex_);
    since_ = std::chrono::steady_clock::now();
  }
  void written() {
    std::lock_guard lock(mutex_);
    since_.reset();
  }
  bool expired() {
    std::lock_guard lock(mutex_);
    return expired_;
  }

private:
  void run() {
    std::unique_lock lock(mutex_);
    while (!stopping_ && !expired_) {
      if (!since_) {
        // A write that starts meanwhile is looked at within one limit.
        wake_.wait_for(lock, limit_);
        continue;
      }
      const auto deadline = *since_ + limit_;
      if (std::chrono::steady_clock::now() < deadline) {
        wake_.wait_until(lock, deadline);
        continue;
      }
      expired_ = true;
      context_.TryCancel();
    }
  }

  grpc::ServerContext &context_;
  const std::chrono::milliseconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::chrono::steady_clock::time_point> since_;
  bool stopping_ = false;
  bool expired_ = false;
  std::thread thread_;
};

} // namespace

void testing::setWriteGrace(std::chrono::milliseconds grace) {
  writeGraceMs = grace.count();
}

std::string uniqueDeviceIdentifier(uint64_t key) {
  unsigned char bytes[16];
  const uint64_t words[2] = {key ^ identifierMask1, key ^ identifierMask2};
  for (int w = 0; w < 2; ++w) {
    for (int b = 0; b < 8; ++b)
      bytes[w * 8 + b] = static_cast<unsigned char>(words[w] >> (8 * b));
  }
  std::string text;
  char hex[3];
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10)
      text += '-';
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    text += hex;
  }
  return text;
}

TapwellImpl::TapwellImpl(kaudio::AudioDevice device, std::vector<bool> channelMask,
                         float sampleRate, int32_t bufferSize, std::string namePrefix)
    : namePrefix_(std::move(namePrefix)), device_(std::move(device)),
      channelMask_(std::move(channelMask)), sampleRate_(sampleRate), bufferSize_(bufferSize),
      contextHolder_(tamsel::grpc::ServerContextHolder::create()) {
  kaudio::openSession(device_, sampleRate_, bufferSize_, channelMask_, {}).reset();
}

TapwellImpl::~TapwellImpl() {
  contextHolder_.reset();
}

grpc::Status TapwellImpl::GetDeviceInfo(grpc::ServerContext *, const qe::Void *,
                                        qe::DeviceInfo *response) {
  std::string model = kaudio::deviceTypeToString(device_.type);
  if (exclusiveSuffixApplies(device_.type))
    model += "_EXCLUSIVE";
  if (!namePrefix_.empty())
    model = namePrefix_ + " " + model;
  response->set_manufacturer(manufacturer);
  response->set_name(device_.name);
  response->set_model_name(model);
  response->set_unique_device_identifier(uniqueDeviceIdentifier(device_.key));
  response->set_num_speakers(0);
  response->set_num_mics(
      static_cast<int32_t>(std::count(channelMask_.begin(), channelMask_.end(), true)));
  response->set_num_filter_slots(0);
  return grpc::Status::OK;
}

grpc::Status TapwellImpl::GetMicInfo(grpc::ServerContext *, const qe::Index *request,
                                     qe::MicInfo *response) {
  if (request->i() < 0 || request->i() >= device_.inputs)
    return {grpc::StatusCode::INVALID_ARGUMENT, "Index is out of range"};
  response->set_name(kaudio::getInputChannelNames(device_).at(static_cast<size_t>(request->i())));
  return grpc::Status::OK;
}

grpc::Status TapwellImpl::GetMicGainInfo(grpc::ServerContext *, const qe::Void *,
                                         qe::GainInfo *response) {
  if (!kaudio::hasInputVolume(device_))
    return unimplemented;
  response->set_min_value(0);
  response->set_step_size(1);
  response->set_max_value(100);
  return grpc::Status::OK;
}

grpc::Status TapwellImpl::GetMicGain(grpc::ServerContext *, const qe::Void *, qe::Gain *response) {
  if (!kaudio::hasInputVolume(device_))
    return unimplemented;
  response->set_gain(std::round(static_cast<double>(kaudio::getInputVolume(device_)) * 100.0));
  return grpc::Status::OK;
}

grpc::Status TapwellImpl::SetMicGain(grpc::ServerContext *, const qe::Gain *request, qe::Void *) {
  if (!kaudio::hasInputVolume(device_))
    return unimplemented;
  // A NaN would pass the clamps and reach the device as its volume.
  if (std::isnan(request->gain()))
    return {grpc::StatusCode::INVALID_ARGUMENT, "Gain is not a number"};
  const double gain = std::max(std::min(request->gain(), 100.0), 0.0);
  kaudio::setInputVolume(device_, static_cast<float>(gain / 100.0));
  return grpc::Status::OK;
}

grpc::Status TapwellImpl::GetStreamingInfo(grpc::ServerContext *, const qe::Void *,
                                           qe::StreamingInfo *response) {
  try {
    response->set_samplerate(sampleRate_);
    response->set_buffer_size(bufferSize_);
    response->set_supports_playback(false);
    response->set_supports_recording(true);
    return grpc::Status::OK;
  } catch (const std::exception &e) {
    return {grpc::StatusCode::INTERNAL, e.what()};
  }
}

grpc::Status
TapwellImpl::StartStreaming(grpc::ServerContext *context,
                            grpc::ServerReaderWriter<qe::AudioBuffers, qe::AudioBuffers> *stream) {
  if (!claimStream(context)) {
    TAPWELL_LOG(ERROR, startStreamingFunction, "Resource busy");
    return {grpc::StatusCode::RESOURCE_EXHAUSTED, "Resource busy"};
  }
  // Released last, once the audio session is closed.
  const StreamClaim claim(*this);
  const auto token = contextHolder_->registerContext(context);
  const auto fail = [](int code, const std::string &text, const std::string &logged) {
    TAPWELL_LOG(ERROR, startStreamingFunction, logged);
    return qe::statusWithCode(code, text);
  };
  try {
    return this->stream(context, stream);
  } catch (const FifoOverflowException &) {
    const std::string text = "FIFO overflow" + streamDescription();
    return fail(FifoOverflow, text, text);
  } catch (const std::exception &e) {
    const std::string what = e.what();
    const std::string text = "Error: " + what + streamDescription();
    if (what.find("Unexpected numFrames") != std::string::npos)
      return fail(FrameCountError, what + streamDescription(), text);
    return fail(StreamingError, text, text);
  }
}

grpc::Status
TapwellImpl::stream(grpc::ServerContext *context,
                    grpc::ServerReaderWriter<qe::AudioBuffers, qe::AudioBuffers> *stream) {
  const auto session = kaudio::openSession(device_, sampleRate_, bufferSize_, channelMask_, {});
  // Gone before the session, whose close takes a while: a newcomer meanwhile
  // waits for it instead of being refused.
  const EndingMark ending(*this);
  const int frames = kaudio::getSessionBufferSize(*session);
  const float rate = kaudio::getSessionSampleRate(*session);
  const auto &metadata = context->client_metadata();
  const int64_t lengthMs = parseFifoLength(firstValue(metadata, "fifo-length-ms"));
  const bool ignoreDataLoss = parseIgnoreDataLoss(firstValue(metadata, "ignore-data-loss"));
  const auto channels =
      static_cast<size_t>(std::count(channelMask_.begin(), channelMask_.end(), true));
  AudioFifo fifo(fifoCapacity(fifoBlockCount(lengthMs, frames, rate)), channels,
                 static_cast<size_t>(frames));

  qe::AudioBuffers message;
  for (size_t c = 0; c < channels; ++c)
    message.add_buffers()->mutable_samples()->Resize(frames, 0.f);

  // A write may wait for as long as the FIFO holds plus a grace: a reader that
  // falls behind and catches up again still hears of an overflow.
  const std::chrono::milliseconds grace(writeGraceMs.load());
  WriteWatch watch(*context, ignoreDataLoss ? grace : grace + std::chrono::milliseconds(lengthMs));

  // Everything the callback touches exists before it is registered.
  const auto callbackToken =
      kaudio::registerAudioCallback(*session, captureInto(fifo, ignoreDataLoss));
  uint64_t sent = 0;
  while (!context->IsCancelled()) {
    const AudioBlock *block = fifo.front();
    if (block == nullptr) {
      kaudio::waitForAudio(*session, 10);
      continue;
    }
    for (size_t c = 0; c < channels; ++c)
      std::copy(block->channels[c].begin(), block->channels[c].end(),
                message.mutable_buffers(static_cast<int>(c))->mutable_samples()->mutable_data());
    message.set_is_discontinuous(block->discontinuous);
    fifo.pop();
    message.set_index(sent++);
    watch.writing();
    const bool written = stream->Write(message);
    watch.written();
    if (!written) {
      if (watch.expired()) {
        // An overflow the audio thread kept meanwhile names the cause.
        kaudio::waitForAudio(*session, 0);
        throw std::runtime_error("failed to write to stream");
      }
      // A client that cancelled is the normal end, not a failed stream.
      if (context->IsCancelled())
        break;
      throw std::runtime_error("failed to write to stream");
    }
  }
  return grpc::Status::OK;
}

// A stream whose call was cancelled, or that has stopped streaming, is only
// closing its audio session: its client may have been told that the call
// ended and start the next one at once, which then waits for that close. A
// stream that runs on refuses the newcomer, once the cancellation of a call
// that its client made on another connection would have arrived.
bool TapwellImpl::claimStream(grpc::ServerContext *context) {
  using clock = std::chrono::steady_clock;
  constexpr auto cancellationOnItsWay = std::chrono::milliseconds(500);
  constexpr auto closingLimit = std::chrono::seconds(5);
  const auto asked = clock::now();
  std::unique_lock lock(streamingMutex_);
  while (activeStream_ != nullptr) {
    const bool ending = streamEnding_ || activeStream_->IsCancelled();
    const auto waited = clock::now() - asked;
    if (context->IsCancelled() || waited >= closingLimit ||
        (!ending && waited >= cancellationOnItsWay))
      return false;
    // A cancellation is not announced: looked for again shortly.
    streamEnded_.wait_for(lock, std::chrono::milliseconds(10));
  }
  activeStream_ = context;
  return true;
}

TapwellImpl::StreamClaim::~StreamClaim() {
  {
    std::lock_guard lock(owner_.streamingMutex_);
    owner_.activeStream_ = nullptr;
    owner_.streamEnding_ = false;
  }
  owner_.streamEnded_.notify_all();
}

TapwellImpl::EndingMark::~EndingMark() {
  {
    std::lock_guard lock(owner_.streamingMutex_);
    owner_.streamEnding_ = true;
  }
  owner_.streamEnded_.notify_all();
}

std::string TapwellImpl::streamDescription() const {
  char rate[64];
  std::snprintf(rate, sizeof rate, "%f", static_cast<double>(sampleRate_));
  return " [Device name: " + device_.name + "(" + kaudio::deviceTypeToString(device_.type) +
         "). Sample rate: " + rate + " Buffer size: " + std::to_string(bufferSize_) + "]";
}

} // namespace tapwell
