/*
 * Ends the search under searchMutex_ by destroying the session and stopping the timer.
 */
#include "DeviceSearchHandler.h"

void DeviceSearchHandler::stopSearch() {
  std::lock_guard lock(searchMutex_);
  searchSession_.reset();
  searchTimer_.stop();
}
