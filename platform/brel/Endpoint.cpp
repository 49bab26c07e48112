#include "Endpoint.h"

#include "EndpointStatus.h"
#include "quarn/endpoint/endpoint_device.grpc.pb.h"

#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>

namespace brelsim {

namespace {

using quarn::endpoint::EndpointDevice;

// Long enough for an endpoint on a busy LAN; a silent peer must not hang the caller.
constexpr auto kConnectTimeout = std::chrono::seconds(5);
constexpr auto kCallTimeout = std::chrono::seconds(10);

// A microphone record handed out by brel_dev_micinfo; lives as long as the connection.
struct MicRecord {
  std::string name;
  std::vector<float> frequencies;
  std::vector<float> gains;
  brel_calibration calibration{};
};

struct EndpointConnection : Connection {
  std::shared_ptr<grpc::Channel> channel;
  std::unique_ptr<EndpointDevice::Stub> stub;
  std::deque<MicRecord> mics; // under the engine lock; entries never move
};

EndpointConnection &asEndpoint(Connection &connection) {
  return static_cast<EndpointConnection &>(connection);
}

// The endpoint's status as an engine code.
// The code is read as an integer: the endpoint's own codes (2000 and up) are
// no values of gRPC's enum.
int codeOf(const grpc::Status &status) {
  const int code = quarn::endpoint::statusCode(status);
  switch (code) {
  case grpc::StatusCode::RESOURCE_EXHAUSTED:
    return BREL_ENDPOINT_BUSY;
  case grpc::StatusCode::FAILED_PRECONDITION:
    return BREL_ENDPOINT_BAD_STATE;
  case grpc::StatusCode::UNAUTHENTICATED:
  case grpc::StatusCode::PERMISSION_DENIED:
    return BREL_ENDPOINT_AUTH_ERROR;
  case grpc::StatusCode::UNIMPLEMENTED:
    return BREL_ENDPOINT_NOT_IMPLEMENTED;
  case grpc::StatusCode::DEADLINE_EXCEEDED:
    return BREL_TIMEOUT;
  default:
    if (code >= BREL_ENDPOINT_REC_GENERIC_ERROR && code <= BREL_ENDPOINT_REC_DATA_FRAME_ERROR)
      return code;
    return BREL_GENERAL_ERROR;
  }
}

// The status as a failure; its text becomes the last error text.
[[noreturn]] void failWith(const grpc::Status &status) {
  throw Failure{codeOf(status), status.error_message(), true};
}

// One unary call with the call deadline.
template <class Request, class Response, class Method>
Response call(EndpointConnection &endpoint, Method method, const Request &request) {
  grpc::ClientContext context;
  context.set_deadline(std::chrono::system_clock::now() + kCallTimeout);
  Response response;
  const grpc::Status status = ((*endpoint.stub).*method)(&context, request, &response);
  if (quarn::endpoint::statusCode(status) != grpc::StatusCode::OK)
    failWith(status);
  return response;
}

// A literal IPv6 address needs brackets before the port.
std::string target(const std::string &address, int port) {
  const bool bare6 = address.find(':') != std::string::npos && address.front() != '[';
  // The scheme is fixed: an address text must not choose another transport.
  return "dns:///" + (bare6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

bool plainAddress(const std::string &address) {
  if (address.empty())
    return false;
  for (const char c : address)
    if (!std::isalnum(static_cast<unsigned char>(c)) &&
        std::string_view(".:-_[]%").find(c) == std::string_view::npos)
      return false;
  return true;
}

// The endpoint's gain as the level change the simulated room applies to what it records:
// the input volume's share of its range, in dB.
double levelDb(double gain, double max) {
  if (max <= 0)
    return 0;
  return 20 * std::log10(std::max(gain / max, 1e-5));
}

void storeStreamRate(EndpointConnection &endpoint) {
  const auto streaming = call<quarn::endpoint::Void, quarn::endpoint::StreamingInfo>(
      endpoint, &EndpointDevice::Stub::GetStreamingInfo, {});
  std::lock_guard lock(Engine::get().mutex);
  endpoint.streamRate = static_cast<int>(std::lround(streaming.samplerate()));
}

// The level the simulated room uses for recordings through this endpoint.
void storeMicLevel(EndpointConnection &endpoint, double gain) {
  double max = 0;
  try {
    const auto range = call<quarn::endpoint::Void, quarn::endpoint::GainInfo>(
        endpoint, &EndpointDevice::Stub::GetMicGainInfo, {});
    max = range.max_value();
    gain = std::clamp(gain, range.min_value(), std::max(range.min_value(), max));
  } catch (const Failure &) {
    // no volume control: recordings keep their level
  }
  std::lock_guard lock(Engine::get().mutex);
  endpoint.micGainDb = levelDb(gain, max);
}

} // namespace

std::shared_ptr<Connection> connectEndpoint(const std::string &address, int port) {
  const std::string where = address + ":" + std::to_string(port);
  if (port < 1 || port > 65535 || !plainAddress(address))
    fail(BREL_NETWORK_ERROR, "no device answers at " + where);
  grpc::ChannelArguments arguments;
  arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0); // straight to the endpoint, never elsewhere
  arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1); // closing the handle closes the link
  auto endpoint = std::make_shared<EndpointConnection>();
  endpoint->address = address;
  endpoint->port = port;
  endpoint->endpoint = true;
  endpoint->channel = grpc::CreateCustomChannel(target(address, port),
                                                grpc::InsecureChannelCredentials(), arguments);
  endpoint->stub = EndpointDevice::NewStub(endpoint->channel);

  grpc::ClientContext context;
  context.set_deadline(std::chrono::system_clock::now() + kConnectTimeout);
  quarn::endpoint::DeviceInfo info;
  const grpc::Status status = endpoint->stub->GetDeviceInfo(&context, {}, &info);
  const int code = quarn::endpoint::statusCode(status);
  if (code == grpc::StatusCode::UNAVAILABLE || code == grpc::StatusCode::DEADLINE_EXCEEDED)
    fail(BREL_NETWORK_ERROR, "no device answers at " + where + ": " + status.error_message());
  if (code != grpc::StatusCode::OK)
    failWith(status);
  try {
    storeStreamRate(*endpoint);
    storeMicLevel(*endpoint, call<quarn::endpoint::Void, quarn::endpoint::Gain>(
                                 *endpoint, &EndpointDevice::Stub::GetMicGain, {})
                                 .gain());
  } catch (const Failure &) {
    // read again by the calls that need them
  }
  logMessage(2, ("connected to the recording endpoint at " + where).c_str());
  return endpoint;
}

void endpointDeviceInfo(Connection &connection, brel_device_info &info) {
  EndpointConnection &endpoint = asEndpoint(connection);
  const auto device = call<quarn::endpoint::Void, quarn::endpoint::DeviceInfo>(
      endpoint, &EndpointDevice::Stub::GetDeviceInfo, {});
  storeStreamRate(endpoint);
  std::lock_guard lock(Engine::get().mutex);
  info = {endpoint.keep(device.unique_device_identifier()),
          endpoint.keep(device.manufacturer()),
          endpoint.keep(device.name()),
          endpoint.keep(device.model_name()),
          endpoint.keep(""),
          device.num_mics(),
          0,
          0,
          0,
          endpoint.streamRate};
}

void endpointGainInfo(Connection &connection, brel_gain_info *mic) {
  EndpointConnection &endpoint = asEndpoint(connection);
  brel_gain_info range{};
  try {
    const auto gain = call<quarn::endpoint::Void, quarn::endpoint::GainInfo>(
        endpoint, &EndpointDevice::Stub::GetMicGainInfo, {});
    range = {gain.min_value(), gain.max_value(), gain.step_size()};
  } catch (const Failure &failure) {
    if (failure.code != BREL_ENDPOINT_NOT_IMPLEMENTED)
      throw;
    // an input without volume control: nothing to set, but it still records
  }
  if (mic != nullptr)
    *mic = range;
}

void endpointMicInfo(Connection &connection, brel_mic_info &info, int mic) {
  EndpointConnection &endpoint = asEndpoint(connection);
  quarn::endpoint::Index index;
  index.set_i(mic);
  const auto answer = call<quarn::endpoint::Index, quarn::endpoint::MicInfo>(
      endpoint, &EndpointDevice::Stub::GetMicInfo, index);
  std::lock_guard lock(Engine::get().mutex);
  MicRecord &record = endpoint.mics.emplace_back();
  record.name = answer.name();
  for (const auto &point : answer.mic_calibration()) {
    record.frequencies.push_back(point.frequency());
    record.gains.push_back(point.gain());
  }
  record.calibration = {static_cast<int32_t>(record.frequencies.size()), endpoint.streamRate,
                        record.frequencies.data(), record.gains.data()};
  info = {record.name.c_str(), record.frequencies.empty() ? nullptr : &record.calibration};
}

double endpointMicGain(Connection &connection) {
  EndpointConnection &endpoint = asEndpoint(connection);
  const double gain = call<quarn::endpoint::Void, quarn::endpoint::Gain>(
                          endpoint, &EndpointDevice::Stub::GetMicGain, {})
                          .gain();
  storeMicLevel(endpoint, gain);
  return gain;
}

void endpointSetMicGain(Connection &connection, double gain) {
  EndpointConnection &endpoint = asEndpoint(connection);
  if (!std::isfinite(gain))
    fail(BREL_INVALID_ARGUMENT, "the microphone gain is not a number");
  quarn::endpoint::Gain request;
  request.set_gain(gain);
  call<quarn::endpoint::Gain, quarn::endpoint::Void>(endpoint, &EndpointDevice::Stub::SetMicGain,
                                                     request);
  storeMicLevel(endpoint, gain);
}

// ---- Streaming -------------------------------------------------------------------------------

struct EndpointStream::Call {
  std::shared_ptr<Connection> connection; // its channel lives as long as the call
  grpc::ClientContext context;
  std::thread reader;
};

EndpointStream::EndpointStream(std::shared_ptr<Connection> endpoint, size_t keep, size_t recent)
    : call(std::make_unique<Call>()), keep(keep), ring(std::max<size_t>(recent, 1), 0.0f) {
  call->connection = std::move(endpoint);
  // An overflow at the endpoint must reach the recording, not vanish in a skip.
  call->context.AddMetadata("fifo-length-ms", "1000");
  call->context.AddMetadata("ignore-data-loss", "0");
  kept.reserve(std::min<size_t>(keep, size_t(1) << 24));
  call->reader = std::thread([this] { read(); });
}

EndpointStream::~EndpointStream() {
  close();
}

void EndpointStream::read() {
  EndpointConnection &endpoint = asEndpoint(*call->connection);
  const auto stream = endpoint.stub->StartStreaming(&call->context);
  quarn::endpoint::AudioBuffers message;
  uint64_t expected = 0; // each call numbers its blocks from 0
  while (stream->Read(&message)) {
    std::lock_guard lock(mutex);
    if (message.is_discontinuous())
      ++lost;
    const size_t frames =
        message.buffers_size() > 0 ? static_cast<size_t>(message.buffers(0).samples_size()) : 0;
    if (message.index() != expected) {
      ++lost;
      // Missing blocks stay silent in the recording, so later audio keeps its time.
      if (message.index() > expected && frames > 0) {
        const uint64_t missing = std::min<uint64_t>(message.index() - expected, keep);
        kept.resize(std::min<size_t>(keep, kept.size() + missing * frames), 0.0f);
      }
    }
    expected = message.index() + 1;
    if (frames == 0)
      continue;
    for (const float v : message.buffers(0).samples()) {
      if (kept.size() < keep)
        kept.push_back(v);
      ring[arrived++ % ring.size()] = v;
    }
  }
  const grpc::Status status = stream->Finish();
  std::lock_guard lock(mutex);
  if (closing)
    return; // our own cancel: the normal end
  if (quarn::endpoint::statusCode(status) == grpc::StatusCode::OK)
    ended.emplace(BREL_ENDPOINT_REC_GENERIC_ERROR, "the endpoint ended the stream");
  else
    ended.emplace(codeOf(status), status.error_message());
}

void EndpointStream::addInto(float *samples, size_t from, size_t to) const {
  std::lock_guard lock(mutex);
  for (size_t i = from; i < std::min(to, kept.size()); ++i)
    samples[i] += kept[i];
}

size_t EndpointStream::received() const {
  std::lock_guard lock(mutex);
  return kept.size();
}

std::vector<float> EndpointStream::latest(size_t count) const {
  std::lock_guard lock(mutex);
  count = std::min({count, arrived, ring.size()});
  std::vector<float> out(count);
  for (size_t i = 0; i < count; ++i)
    out[i] = ring[(arrived - count + i) % ring.size()];
  return out;
}

int EndpointStream::lostEvents() const {
  std::lock_guard lock(mutex);
  return lost;
}

std::optional<std::pair<int, std::string>> EndpointStream::failure() const {
  std::lock_guard lock(mutex);
  return ended;
}

void EndpointStream::close() {
  {
    std::lock_guard lock(mutex);
    if (closing)
      return;
    closing = true;
  }
  call->context.TryCancel(); // also when the call has not started yet: it starts cancelled
  if (call->reader.joinable())
    call->reader.join();
}

} // namespace brelsim
