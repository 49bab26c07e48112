#pragma once

// The UPnP device description of a LAN endpoint, served at /Device.xml.

#include <functional>
#include <memory>
#include <string>

namespace services {

class HttpServer {
public:
  struct DeviceInformation {
    std::string name;
    std::string manufacturer;
    std::string model_name;
    std::string unique_device_identifier; // without "uuid:"
    int rest_port = 0;
    int type = 7; // capability bits: 1 Recording, 2 Stimuli, 4 Filtering, ...
  };
  using Provider = std::function<DeviceInformation()>;

  virtual int port() = 0;
  virtual ~HttpServer() = default;

  // Serves on address:port (0: the system chooses); the provider is asked
  // anew on every request. HTTP start errors pass through.
  static std::unique_ptr<HttpServer> create(Provider provider, const std::string &address,
                                            unsigned short port, int grpcPort);
};

// The device type the description names; SSDP answers searches for it too.
inline constexpr const char *descriptionDeviceType = "urn:schemas-upnp-org:device:MediaRenderer:1";

// The capability words of the bits, joined by ";".
std::string capabilityText(int type);
// The document as served: tab indentation, LF line ends, no XML declaration.
std::string describeDevice(const HttpServer::DeviceInformation &information, int grpcPort);

} // namespace services
