/*
 * Hands out one process-wide DeviceZazadivionHandler, created on first use.
 */
#include "DeviceZazadivionHandler.h"

DeviceZazadivionHandler *DeviceZazadivionHandlerSingleton::instance() {
  static DeviceZazadivionHandler handler;
  return &handler;
}
