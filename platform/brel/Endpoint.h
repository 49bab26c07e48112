// Recording endpoints: any address no simulated processor answers at is tried as an endpoint
// over the endpoint protocol. Their connections are `Connection`s with `endpoint` set; every
// call here talks to the endpoint without the engine lock, which it takes only to store what
// the endpoint answered.
#pragma once

#include "Engine.h"

#include <optional>

namespace brelsim {

// Connects when the endpoint answers for its device information; throws Failure (1001 when
// nothing answers).
std::shared_ptr<Connection> connectEndpoint(const std::string &address, int port);

void endpointDeviceInfo(Connection &endpoint, brel_device_info &info);
// Fills only the microphone range; an input without volume control gives {0, 0, 0}.
void endpointGainInfo(Connection &endpoint, brel_gain_info *mic);
void endpointMicInfo(Connection &endpoint, brel_mic_info &info, int mic);
double endpointMicGain(Connection &endpoint);
void endpointSetMicGain(Connection &endpoint, double gain);

// One streaming call that brings the endpoint's first channel to a recording or monitoring.
// The call ends when the stream is closed: the endpoint then sees it cancelled.
class EndpointStream {
public:
  // Keeps the first `keep` samples for the recording and always the last `recent` ones.
  EndpointStream(std::shared_ptr<Connection> endpoint, size_t keep, size_t recent);
  ~EndpointStream();
  EndpointStream(const EndpointStream &) = delete;
  EndpointStream &operator=(const EndpointStream &) = delete;

  // Adds the samples [from, to) that have arrived to `samples`, indexed from the stream's start.
  void addInto(float *samples, size_t from, size_t to) const;
  // Samples kept for the recording so far.
  size_t received() const;
  // The last `count` samples that arrived (fewer at the start).
  std::vector<float> latest(size_t count) const;
  // Discontinuous blocks and gaps in the block index so far.
  int lostEvents() const;
  // The engine code and text the endpoint ended the call with, while the stream is open.
  std::optional<std::pair<int, std::string>> failure() const;
  // Cancels the call and waits until it has ended.
  void close();

private:
  struct Call;
  void read();

  std::unique_ptr<Call> call;
  const size_t keep;
  mutable std::mutex mutex; // guards everything below
  std::vector<float> kept;
  std::vector<float> ring;
  size_t arrived = 0; // samples into the ring, ever
  int lost = 0;
  bool closing = false;
  std::optional<std::pair<int, std::string>> ended;
};

} // namespace brelsim
