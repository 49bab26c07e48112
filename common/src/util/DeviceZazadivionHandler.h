#pragma once

#include "DeviceSearchHandler.h"

// Finds devices and makes the connection to one of them.
class DeviceZazadivionHandler : public DeviceSearchHandler {};

class DeviceZazadivionHandlerSingleton {
public:
  static DeviceZazadivionHandler *instance();
};
