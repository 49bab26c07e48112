#pragma once

// The microphone endpoint service: device and microphone information, the
// input volume as microphone gain, and live streaming of captured blocks.

#include "AudioTypes.h"
#include "ServerContextHolder.h"

#include "quarn/endpoint/endpoint_device.grpc.pb.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tapwell {

namespace qe = quarn::endpoint;

class TapwellImpl : public qe::EndpointDevice::Service {
public:
  // Opens and closes the input once: fails exactly when it cannot be opened
  // with these parameters (kaudio::AccessDenied and the audio layer's errors).
  TapwellImpl(kaudio::AudioDevice device, std::vector<bool> channelMask, float sampleRate,
              int32_t bufferSize, std::string namePrefix);
  // Cancels every running stream and waits for it to end.
  ~TapwellImpl() override;

  grpc::Status GetDeviceInfo(grpc::ServerContext *context, const qe::Void *request,
                             qe::DeviceInfo *response) override;
  grpc::Status GetMicInfo(grpc::ServerContext *context, const qe::Index *request,
                          qe::MicInfo *response) override;
  grpc::Status GetMicGainInfo(grpc::ServerContext *context, const qe::Void *request,
                              qe::GainInfo *response) override;
  grpc::Status GetMicGain(grpc::ServerContext *context, const qe::Void *request,
                          qe::Gain *response) override;
  grpc::Status SetMicGain(grpc::ServerContext *context, const qe::Gain *request,
                          qe::Void *response) override;
  grpc::Status GetStreamingInfo(grpc::ServerContext *context, const qe::Void *request,
                                qe::StreamingInfo *response) override;
  grpc::Status
  StartStreaming(grpc::ServerContext *context,
                 grpc::ServerReaderWriter<qe::AudioBuffers, qe::AudioBuffers> *stream) override;

private:
  // Ends the claim of the one stream.
  class StreamClaim {
  public:
    explicit StreamClaim(TapwellImpl &owner) : owner_(owner) {}
    ~StreamClaim();
    StreamClaim(const StreamClaim &) = delete;
    StreamClaim &operator=(const StreamClaim &) = delete;

  private:
    TapwellImpl &owner_;
  };

  // Marks the claimed stream as ending.
  class EndingMark {
  public:
    explicit EndingMark(TapwellImpl &owner) : owner_(owner) {}
    ~EndingMark();
    EndingMark(const EndingMark &) = delete;
    EndingMark &operator=(const EndingMark &) = delete;

  private:
    TapwellImpl &owner_;
  };

  // False while another stream runs.
  bool claimStream(grpc::ServerContext *context);
  grpc::Status stream(grpc::ServerContext *context,
                      grpc::ServerReaderWriter<qe::AudioBuffers, qe::AudioBuffers> *stream);
  std::string streamDescription() const;

  const std::string namePrefix_;
  const kaudio::AudioDevice device_;
  const std::vector<bool> channelMask_;
  const float sampleRate_;
  const int32_t bufferSize_;
  // The call that streams, if any; guarded by streamingMutex_.
  std::mutex streamingMutex_;
  std::condition_variable streamEnded_;
  grpc::ServerContext *activeStream_ = nullptr;
  // The active stream streams no more and is closing its session.
  bool streamEnding_ = false;
  // Destroyed first.
  std::unique_ptr<tamsel::grpc::ServerContextHolder> contextHolder_;
};

namespace testing {
// How long a streaming write may wait beyond the FIFO's length (alone, when
// data loss is ignored) before the call is cancelled; 5 s unless set.
void setWriteGrace(std::chrono::milliseconds grace);
} // namespace testing

// The device's stable identifier in the 8-4-4-4-12 form, made from its key.
std::string uniqueDeviceIdentifier(uint64_t key);

// Status codes of this endpoint beyond gRPC's own.
enum StreamingStatus : int {
  StreamingError = 2000,
  FifoOverflow = 2001,
  FrameCountError = 2003,
};

} // namespace tapwell
