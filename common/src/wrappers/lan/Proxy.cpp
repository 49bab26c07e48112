/*
 * Wraps a relay registered with the QuarnProxy library as a Proxy that owns the library handle:
 * createProxy registers the relay, and ProxyImpl destroys it when it is destroyed.
 */
#include "Proxy.h"

#include "core/libraries/LibraryCalls.h"

#include <quarnproxy.h>

#define RELAY_CALL(call) TAMSEL_LIBRARY_CALL_AS(QuarnProxy, Colon, call)

namespace proxy {
namespace {

class ProxyImpl : public Proxy {
public:
  explicit ProxyImpl(quarnproxy_proxy *handle) : handle_(handle) {}
  ~ProxyImpl() override { RELAY_CALL(quarnproxy_destroy_proxy(handle_)); }
  ProxyImpl(const ProxyImpl &) = delete;
  ProxyImpl &operator=(const ProxyImpl &) = delete;

  int port() override {
    // Starts at 0, which is what port() returns if the library does not write a value.
    int p = 0;
    RELAY_CALL(quarnproxy_get_port(handle_, &p));
    return p;
  }

private:
  quarnproxy_proxy *handle_;
};

} // namespace

std::unique_ptr<Proxy> createProxy(const std::string &addr, int port) {
  quarnproxy_proxy *handle = nullptr;
  // A failed registration throws here, before any ProxyImpl exists that could destroy the handle.
  throwOnQuarnProxyError(RELAY_CALL(quarnproxy_register_proxy(&handle, addr.c_str(), port)));
  return std::make_unique<ProxyImpl>(handle);
}

} // namespace proxy
