/*
 * Builds the UPnP device description XML and serves it over the HTTP server. HttpServerImpl
 * registers a single handler for /Device.xml. That handler asks the provider for fresh information
 * on each request and formats it with describeDevice. capabilityText turns the type bits into the
 * words in X_type.
 */
#include "DeviceDescription.h"

#include "HttpServer.h"

namespace services {

namespace {

// This escapes the five XML special characters so that text from the provider cannot break the
// markup. Every other byte, non-ASCII included, passes through unchanged.
std::string escaped(const std::string &text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&apos;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

// Only the text is escaped, not the name. For example, element(2, "major", "1") gives two tabs,
// then <major>1</major>, then LF.
std::string element(int level, const std::string &name, const std::string &text) {
  return std::string(static_cast<size_t>(level), '\t') + "<" + name + ">" + escaped(text) + "</" +
         name + ">\n";
}

class HttpServerImpl : public HttpServer {
public:
  // The -1 thread count makes the server use 8 workers. port_ is read from the running server, so
  // port 0 reports the port the system chose. Handlers match the whole decoded path, so only
  // /Device.xml matches; with a query string the request gets a 404.
  HttpServerImpl(Provider provider, const std::string &address, unsigned short port, int grpcPort)
      : provider_(std::move(provider)), server_(http::server::server::create(address, port, -1)),
        port_(server_->port()), grpcPort_(grpcPort) {
    server_->add_handler("^/Device\\.xml", [this](const std::string &) {
      return describeDevice(provider_(), grpcPort_);
    });
  }
  // Each handler captures this and reads provider_ and grpcPort_, so the server stops before those
  // members go.
  ~HttpServerImpl() override { server_.reset(); }

  int port() override { return port_; }

private:
  Provider provider_;
  std::unique_ptr<http::server::server> server_;
  int port_;
  int grpcPort_;
};

} // namespace

std::string capabilityText(int type) {
  static const char *const words[] = {"Recording", "Stimuli", "Filtering",
                                      "Playback",  "Tuning",  "Parameter"};
  std::string text;
  // Only bits 0 to 5 count, in word order; type 5 gives Recording;Filtering.
  for (int bit = 0; bit < 6; ++bit) {
    if ((type & (1 << bit)) == 0)
      continue;
    if (!text.empty())
      text += ';';
    text += words[bit];
  }
  // When no known bit is set, for example with 0 or 64, the answer is the same as for type 7.
  return text.empty() ? "Recording;Stimuli;Filtering" : text;
}

std::string describeDevice(const HttpServer::DeviceInformation &information, int grpcPort) {
  return "<root xmlns=\"urn:schemas-upnp-org:device-1-0\" "
         "xmlns:tamselns=\"urn:schemas-tamsel-com:quarn:2\">\n"
         "\t<specVersion>\n" +
         element(2, "major", "1") + element(2, "minor", "0") +
         "\t</specVersion>\n"
         "\t<device>\n" +
         element(2, "deviceType", descriptionDeviceType) +
         element(2, "friendlyName", information.name) +
         element(2, "manufacturer", information.manufacturer) +
         element(2, "modelName", information.model_name) +
         element(2, "UDN", "uuid:" + information.unique_device_identifier) +
         element(2, "tamselns:X_port", std::to_string(grpcPort)) +
         element(2, "tamselns:X_rest_api", std::to_string(information.rest_port)) +
         element(2, "tamselns:X_type", capabilityText(information.type)) +
         "\t</device>\n"
         "</root>\n";
}

std::unique_ptr<HttpServer> HttpServer::create(Provider provider, const std::string &address,
                                               unsigned short port, int grpcPort) {
  return std::make_unique<HttpServerImpl>(std::move(provider), address, port, grpcPort);
}

} // namespace services
