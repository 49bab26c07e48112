// tamsel_tapwell_host [--device NAME] [--type TYPE] [--sample-rate HZ] [--buffer-size FRAMES]
//
// A recording endpoint on the audio layer's loopback test devices, for tests
// that need a real endpoint in another process. Prints "PORT <n>" once the
// endpoint listens on 127.0.0.1 and closes it on SIGTERM or SIGINT.
#include "LoopbackTesting.h"
#include "tapwell.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <string>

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
    else {
      std::cerr << "tapwell host: unknown option " << name << "\n";
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::cerr << "usage: tamsel_tapwell_host [--device NAME] [--type TYPE] [--sample-rate HZ]"
                 " [--buffer-size FRAMES]\n";
    return 2;
  }

  tapwell::testing::useLoopbackDevicesOnly();

  tapwell_set_logger(3, [](int, const char *message) { std::cerr << message << std::endl; });
  if (tapwell_initialize(tapwell_config_get_default()) != TAPWELL_SUCCESS)
    return 1;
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
