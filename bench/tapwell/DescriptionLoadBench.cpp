// Load on a LAN endpoint's "/Device.xml" from wrk, a second process on
// 127.0.0.1, for 10 s each: requests per second against a route with a fixed
// body of the same size in the same run, descriptors and memory of this
// process before and after, and a flood of oversized request heads.
#include "DeviceDescription.h"
#include "HttpServer.h"

#include <benchmark/benchmark.h>

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

namespace {

const char *const loadSeconds = "10";

double descriptors() {
  DIR *directory = opendir("/proc/self/fd");
  if (directory == nullptr)
    return -1;
  int count = 0;
  while (const dirent *entry = readdir(directory))
    count += entry->d_name[0] != '.';
  closedir(directory);
  return count - 1.0; // the listing's own descriptor
}

double residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0)
      return std::stod(line.substr(6));
  return -1;
}

struct LoadResult {
  bool ran = false;
  double requestsPerSecond = 0;
  double non2xx = 0;
  double socketErrors = 0;
  std::string output;
};

double firstNumber(const std::string &text, const std::regex &pattern) {
  std::smatch match;
  return std::regex_search(text, match, pattern) ? std::stod(match[1]) : 0;
}

LoadResult load(int port, const std::string &path, const std::string &extraHeader = {}) {
  std::string command = std::string("wrk -t2 -c32 -d") + loadSeconds + "s";
  if (!extraHeader.empty())
    command += " -H '" + extraHeader + "'";
  command += " http://127.0.0.1:" + std::to_string(port) + path + " 2>&1";
  LoadResult result;
  FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return result;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe))
    result.output += buffer;
  result.ran = pclose(pipe) == 0 && result.output.find("Requests/sec:") != std::string::npos;
  result.requestsPerSecond = firstNumber(result.output, std::regex(R"(Requests/sec:\s+([0-9.]+))"));
  result.non2xx = firstNumber(result.output, std::regex(R"(Non-2xx or 3xx responses:\s+(\d+))"));
  const std::regex errors(R"(connect (\d+), read (\d+), write (\d+), timeout (\d+))");
  std::smatch match;
  if (std::regex_search(result.output, match, errors))
    for (int i = 1; i <= 4; ++i)
      result.socketErrors += std::stod(match[i]);
  return result;
}

services::HttpServer::DeviceInformation endpointInformation() {
  services::HttpServer::DeviceInformation information;
  information.name = "Remote mic: Loopback-1";
  information.manufacturer = "Tamsel Research AB";
  information.model_name = "Loopback";
  information.unique_device_identifier = "12345678901234567890";
  information.rest_port = 0;
  information.type = 1;
  return information;
}

void BM_DeviceDescriptionUnderLoad(benchmark::State &state) {
  if (std::system("command -v wrk >/dev/null 2>&1") != 0) {
    state.SkipWithError("wrk is not installed (scripts/install-deps.sh installs it)");
    return;
  }
  const int grpcPort = 50051;
  auto description = services::HttpServer::create(endpointInformation, "127.0.0.1", 0, grpcPort);
  // The reference: the same server code with a body of the same size that
  // costs nothing to make.
  const std::string fixedBody(services::describeDevice(endpointInformation(), grpcPort).size(),
                              'x');
  auto reference = http::server::server::create("127.0.0.1", 0, -1);
  reference->add_handler("^/Fixed\\.xml", [&fixedBody](const std::string &) { return fixedBody; });

  const double fdsBefore = descriptors();
  // The first load warms up every worker and the allocator's arenas; the
  // figures come from the loads after it.
  LoadResult device, fixed, flood;
  double rssBefore = 0, rssAfterLoad = 0, rssAfterFlood = 0, fdsAfterLoad = 0;
  for (auto _ : state) {
    device = load(description->port(), "/Device.xml");
    fixed = load(reference->port(), "/Fixed.xml");
    rssBefore = residentKiB();
    device = load(description->port(), "/Device.xml");
    // The server closes its side of the last connections just after wrk ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    rssAfterLoad = residentKiB();
    fdsAfterLoad = descriptors();
    flood = load(description->port(), "/Device.xml", "X-Pad: " + std::string(9000, 'a'));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    rssAfterFlood = residentKiB();
  }
  if (!device.ran || !fixed.ran || !flood.ran) {
    state.SkipWithError(("wrk failed:\n" + device.output + fixed.output + flood.output).c_str());
    return;
  }
  state.counters["device_xml_req_per_s"] = device.requestsPerSecond;
  state.counters["fixed_body_req_per_s"] = fixed.requestsPerSecond;
  state.counters["device_vs_fixed"] = device.requestsPerSecond / fixed.requestsPerSecond;
  state.counters["device_non_2xx"] = device.non2xx;
  state.counters["device_socket_errors"] = device.socketErrors;
  state.counters["body_bytes"] = static_cast<double>(fixedBody.size());
  state.counters["fds_before"] = fdsBefore;
  state.counters["fds_after_load"] = fdsAfterLoad;
  state.counters["fds_after_flood"] = descriptors();
  state.counters["rss_kib_before_load"] = rssBefore;
  state.counters["rss_kib_after_load"] = rssAfterLoad;
  state.counters["rss_kib_after_flood"] = rssAfterFlood;
  state.counters["flood_req_per_s"] = flood.requestsPerSecond;
  state.counters["flood_non_2xx"] = flood.non2xx;
}
BENCHMARK(BM_DeviceDescriptionUnderLoad)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
