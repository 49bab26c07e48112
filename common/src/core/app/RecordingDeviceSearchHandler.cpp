#include "RecordingDeviceSearchHandler.h"

RecordingDeviceSearchHandler::RecordingDeviceSearchHandler(AppControllerBase *owner)
    : owner_(owner) {}

RecordingDeviceSearchHandler::~RecordingDeviceSearchHandler() = default;

void RecordingDeviceSearchHandler::handleSearchError(int code) {
  Q_UNUSED(code);
}
