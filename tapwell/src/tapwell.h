// Recording-endpoint library: turns a local audio input into a network
// measurement endpoint. Flat C interface: int results, opaque handles owned by
// the library, caller-provided records; no exception leaves a function.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#if defined(__GNUC__)
#define TAPWELL_API __attribute__((visibility("default")))
#else
#define TAPWELL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum tapwell_result_enum {
  TAPWELL_SUCCESS = 0,
  TAPWELL_INVALID_PARAMETER = 1,
  TAPWELL_INDEX_OUT_OF_RANGE = 2,
  TAPWELL_DEVICE_NOT_FOUND = 3,
  TAPWELL_DEVICE_ALREADY_OPEN = 4,
  TAPWELL_SAMPLE_RATE_NOT_SUPPORTED = 5,
  TAPWELL_BUFFER_SIZE_NOT_SUPPORTED = 6,
  TAPWELL_FAILED = 7,
  TAPWELL_ACCESS_DENIED = 8,
  TAPWELL_NOT_INITIALIZED = 9
} tapwell_result_enum;

typedef struct tapwell_endpoint *tapwell_endpoint_handle;
typedef struct tapwell_endpoints *tapwell_endpoints_handle;
typedef struct tapwell_callback *tapwell_callback_handle;

typedef struct tapwell_version_info {
  int major;
  int minor;
  int patch;
  const char *text;
} tapwell_version_info;

typedef struct tapwell_config {
  bool exclusive; // open inputs in exclusive mode
} tapwell_config;

// Every pointer points into the endpoint list and is valid until it is discarded.
typedef struct tapwell_endpoint_info {
  const char *name;
  const char *type;
  int flag;
  int channels;
  float defaultSampleRate;
  int defaultBufferSize;
  int sampleRateCount;
  const float *sampleRates;
  int bufferSizeCount;
  const int *bufferSizes;
} tapwell_endpoint_info;

// Only the low 16 bits of each are used; 0 lets the system choose.
typedef struct tapwell_server_ports {
  uint32_t grpcPort;
  uint32_t descriptionPort;
} tapwell_server_ports;

typedef void (*tapwell_log_callback)(int level, const char *message);
typedef void (*tapwell_device_list_callback)(void *data);

TAPWELL_API const tapwell_version_info *tapwell_version(void);
TAPWELL_API const tapwell_config *tapwell_config_get_default(void);
TAPWELL_API int tapwell_initialize(const tapwell_config *config);
TAPWELL_API void tapwell_terminate(void);
// Levels: 0 TRACE, 1 DEBUG, 2 INFO, 3 WARNING, 4 ERROR, 5 FATAL, 6 OFF. Returns -1
// for a level above 6 or a null function.
TAPWELL_API int tapwell_set_logger(unsigned int level, tapwell_log_callback callback);

TAPWELL_API int tapwell_get_endpoints(tapwell_endpoints_handle *endpoints);
TAPWELL_API int tapwell_get_endpoints_size(tapwell_endpoints_handle endpoints, int *size);
TAPWELL_API int tapwell_get_endpoints_info(tapwell_endpoints_handle endpoints, int index,
                                           tapwell_endpoint_info *info);
TAPWELL_API int tapwell_discard_endpoints(tapwell_endpoints_handle endpoints);

// channels may be null (all input channels); channel numbers count from 0.
TAPWELL_API int tapwell_open_endpoint(tapwell_endpoint_handle *endpoint, const char *deviceName,
                                      const char *deviceType, const int *channels,
                                      unsigned int channelCount, float sampleRate, int bufferSize);
TAPWELL_API int tapwell_open_quarnserver(tapwell_endpoint_handle *endpoint, const char *deviceName,
                                         const char *deviceType, const int *channels,
                                         unsigned int channelCount, float sampleRate,
                                         int bufferSize, tapwell_server_ports ports);
TAPWELL_API int tapwell_close_endpoint(tapwell_endpoint_handle endpoint);
TAPWELL_API int tapwell_get_port(tapwell_endpoint_handle endpoint, int *port);

TAPWELL_API int tapwell_register_callback(tapwell_callback_handle *handle,
                                          tapwell_device_list_callback callback, void *data);
TAPWELL_API int tapwell_unregister_callback(tapwell_callback_handle handle);

#ifdef __cplusplus
}
#endif
