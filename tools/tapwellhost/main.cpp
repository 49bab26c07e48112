// tamsel_tapwell_host [--device NAME] [--type TYPE] [--sample-rate HZ] [--buffer-size FRAMES]
//                     [--input-tone AMPLITUDE]
//
// A recording endpoint on the audio layer's loopback test devices, for tests
// that need a real endpoint in another process. Prints "PORT <n>" once the
// endpoint listens on 127.0.0.1 and closes it on SIGTERM or SIGINT. With
// --input-tone every input hears a 1 kHz sine of that amplitude instead of
// the silent outputs.
#include "DeviceManager.h"
#include "LoopbackTesting.h"
#include "kaudio.h"
#include "tapwell.h"

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <numbers>
#include <pthread.h>
#include <string>

namespace {

// Fills the named device's inputs with a sine, whatever its outputs play.
bool playToneOnInputs(const std::string &name, float amplitude) {
  for (const auto &device : kaudio::getDevices()) {
    if (device.name != name)
      continue;
    auto found = dminternal::DeviceManager::acquire().findDevice(device.key);
    found->setTransferFunction([amplitude, phase = 0.0](const dminternal::InputView &,
                                                        dminternal::OutputView &inputs) mutable {
      const double step = 2 * std::numbers::pi * 1000.0 / 48000.0;
      const double start = phase;
      for (auto &channel : inputs.channels) {
        phase = start;
        for (float &sample : channel) {
          sample = amplitude * static_cast<float>(std::sin(phase));
          phase = std::fmod(phase + step, 2 * std::numbers::pi);
        }
      }
    });
    return true;
  }
  return false;
}

} // namespace

int main(int argc, char **argv) {
  // Blocked before any thread starts, so only the main thread's sigwait sees them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::string device = "Loopback-1";
  std::string type = "Loopback";
  float sampleRate = 48000.f;
  int bufferSize = 512;
  float tone = 0.f;
  for (int i = 1; i + 1 < argc; i += 2) {
    const char *name = argv[i];
    const char *value = argv[i + 1];
    if (std::strcmp(name, "--device") == 0)
      device = value;
    else if (std::strcmp(name, "--type") == 0)
      type = value;
    else if (std::strcmp(name, "--sample-rate") == 0)
      sampleRate = std::strtof(value, nullptr);
    else if (std::strcmp(name, "--buffer-size") == 0)
      bufferSize = std::atoi(value);
    else if (std::strcmp(name, "--input-tone") == 0)
      tone = std::strtof(value, nullptr);
    else {
      std::cerr << "tapwell host: unknown option " << name << "\n";
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::cerr << "usage: tamsel_tapwell_host [--device NAME] [--type TYPE] [--sample-rate HZ]"
                 " [--buffer-size FRAMES] [--input-tone AMPLITUDE]\n";
    return 2;
  }

  tapwell::testing::useLoopbackDevicesOnly();

  tapwell_set_logger(3, [](int, const char *message) { std::cerr << message << std::endl; });
  if (tapwell_initialize(tapwell_config_get_default()) != TAPWELL_SUCCESS)
    return 1;
  if (tone > 0.f && !playToneOnInputs(device, tone)) {
    std::cerr << "tapwell host: no device " << device << " to play a tone on\n";
    tapwell_terminate();
    return 1;
  }
  tapwell_endpoint_handle endpoint = nullptr;
  const int opened = tapwell_open_endpoint(&endpoint, device.c_str(), type.c_str(), nullptr, 0,
                                           sampleRate, bufferSize);
  int port = 0;
  if (opened != TAPWELL_SUCCESS || tapwell_get_port(endpoint, &port) != TAPWELL_SUCCESS) {
    std::cerr << "tapwell host: cannot open " << device << " (" << type << "): " << opened << "\n";
    tapwell_terminate();
    return 1;
  }
  std::cout << "PORT " << port << std::endl;

  int received = 0;
  sigwait(&signals, &received);
  tapwell_close_endpoint(endpoint);
  tapwell_terminate();
  return 0;
}
