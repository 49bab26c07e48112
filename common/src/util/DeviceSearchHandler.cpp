#include "DeviceSearchHandler.h"

void DeviceSearchHandler::stopSearch() {
  std::lock_guard lock(searchMutex_);
  searchTimer_.stop();
}
