// Cloud client library: flat C interface. Handles are opaque 64-bit values,
// buffers belong to the caller, and no exception leaves a function.
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
// With GCC or Clang the exports stay visible even when the library is built with hidden default
// visibility; other compilers get no attribute.
#define TQ_API __attribute__((visibility("default")))
#else
#define TQ_API
#endif

// Both enumerations are signed 32-bit; C++ states it, C gets it from the values.
#ifdef __cplusplus
#define TQ_ENUM_BASE : int32_t
extern "C" {
#else
#define TQ_ENUM_BASE
#endif

// These values are part of the binary interface and match the codes in datamodel/Errors.h; 3 and 7
// are unused.
typedef enum tq_result_enum TQ_ENUM_BASE {
  // Only success is zero, so any nonzero result is a failure.
  TQ_SUCCESS = 0,
  TQ_GENERAL_ERROR = 1,
  TQ_INVALID_ARGUMENT = 2,
  TQ_TIMEOUT = 4,
  TQ_CANCELLED = 5,
  TQ_NOT_READY_ERROR = 6,
  TQ_VERSION_ERROR = 8,
  TQ_AUTH_ERROR = 9,
  TQ_COLLISION = 10,
  TQ_NON_EXISTENT = 11,
  TQ_BLACKLISTED = 12,
  TQ_VALIDATION_FAILED = 13,
  TQ_QUOTA_EXCEEDED = 14,
  TQ_CALLBACK_ERROR = 15,
  TQ_THIRD_PARTY_ERROR = 16,
  TQ_NOT_FOUND_ERROR = 17,
  TQ_NOT_IMPLEMENTED = 99,
  TQ_NETWORK_ERROR = 1001
} tq_result_enum;

// Ordered by growing detail, from QUIET at -1 to DEBUG at 3; a new session's remote_log_level
// starts at TQ_LOG_ERROR (see Sessions.h).
typedef enum TQ_LOG_LEVEL TQ_ENUM_BASE {
  TQ_LOG_QUIET = -1,
  TQ_LOG_ERROR = 0,
  TQ_LOG_WARN = 1,
  TQ_LOG_INFO = 2,
  TQ_LOG_DEBUG = 3
} TQ_LOG_LEVEL;

// UNKNOWN is zero, so a zero-filled value names no token kind.
typedef enum TQ_EXTERNAL_TOKEN_TYPE TQ_ENUM_BASE {
  TQ_EXTERNAL_TOKEN_UNKNOWN = 0,
  TQ_EXTERNAL_TOKEN_ID = 1,
  TQ_EXTERNAL_TOKEN_ACCESS = 2
} TQ_EXTERNAL_TOKEN_TYPE;

// Tells which union member of tq_key_variant_value to read: INT means int_val, FLOAT means
// float_val, STRING means string_val.
typedef enum TQ_VARIANT TQ_ENUM_BASE {
  TQ_VARIANT_INT = 0,
  TQ_VARIANT_FLOAT = 1,
  TQ_VARIANT_STRING = 2
} TQ_VARIANT;

// One key/value pair of a remote log event.
typedef struct tq_key_variant_value {
  const char *key;
  TQ_VARIANT type;
  // The union is as wide as its pointer member, 8 bytes; after the 4-byte type and 4 bytes of
  // padding it starts at 16, giving 24 bytes in all on a 64-bit target.
  union {
    int32_t int_val;
    float float_val;
    const char *string_val;
  } value;
} tq_key_variant_value;

// The raw 16-byte uuid comes first, so job_type follows at 16 with no padding, and the struct pads
// out to 40 bytes after use_async at 32.
typedef struct tq_calc_job_info {
  uint8_t job_uuid[16];
  int64_t job_type;
  int64_t submission_time_ns; // since 1970-01-01 UTC
  bool use_async;
} tq_calc_job_info;

typedef struct tq_sync_tag {
  const char *key;
  const char *value;
} tq_sync_tag;

// One blob: filled by the caller for an upload, by the library otherwise.
typedef struct tq_sync_object {
  // owner comes first and the two uuids are raw bytes, not text, so uuid sits at 8 and type_uuid
  // at 24.
  const char *owner;
  uint8_t uuid[16];
  uint8_t type_uuid[16]; // all zero: no type
  // num_tags counts the entries behind tags; 4 bytes of padding after it put tags at 48.
  int32_t num_tags;
  const tq_sync_tag *tags;
  // size is the byte count behind data, 64 bits wide.
  uint64_t size;
  const void *data;
} tq_sync_object;

typedef struct tq_sync_query {
  uint8_t type_uuid[16]; // all zero: any type
  // As in tq_sync_object, a count is followed by a pointer: padding after num_tags puts tags at 24
  // and makes the struct 32 bytes.
  int32_t num_tags;
  const tq_sync_tag *tags;
} tq_sync_query;

typedef struct tq_sync_state {
  uint8_t uuid[16];
  int32_t direction; // 1 upload, 2 download
  float progress;
  // done is a single byte followed by 3 bytes of padding, so result lands at 28.
  uint8_t done;
  int32_t result;
} tq_sync_state;

// Buffer sizes are int here, so one callback call covers at most INT_MAX bytes.
typedef int (*tq_sync_upload_callback)(void *buffer, int size, void *user);
typedef int (*tq_sync_download_callback)(const void *data, int size, void *user);

#ifdef __cplusplus
// C++ and C11 spell the compile-time check differently; this macro lets the asserts below build in
// both languages.
#define TQ_STATIC_ASSERT(condition, text) static_assert(condition, text)
#else
#define TQ_STATIC_ASSERT(condition, text) _Static_assert(condition, text)
#endif
// These asserts fix sizes and offsets for 8-byte pointers; a target with 4-byte pointers stops the
// build here, since this struct would then be 12 bytes.
TQ_STATIC_ASSERT(sizeof(tq_key_variant_value) == 24, "tq_key_variant_value is 24 bytes");
TQ_STATIC_ASSERT(offsetof(tq_key_variant_value, type) == 8, "tq_key_variant_value.type");
TQ_STATIC_ASSERT(offsetof(tq_key_variant_value, value) == 16, "tq_key_variant_value.value");
TQ_STATIC_ASSERT(offsetof(tq_calc_job_info, job_type) == 16, "tq_calc_job_info.job_type");
TQ_STATIC_ASSERT(offsetof(tq_calc_job_info, submission_time_ns) == 24,
                 "tq_calc_job_info.submission_time_ns");
TQ_STATIC_ASSERT(offsetof(tq_calc_job_info, use_async) == 32, "tq_calc_job_info.use_async");
TQ_STATIC_ASSERT(sizeof(tq_sync_tag) == 16, "tq_sync_tag is 16 bytes");
// 72 = owner 8 + uuid 16 + type_uuid 16 + num_tags 4 + padding 4 + tags 8 + size 8 + data 8.
TQ_STATIC_ASSERT(sizeof(tq_sync_object) == 72, "tq_sync_object is 72 bytes");
TQ_STATIC_ASSERT(offsetof(tq_sync_object, uuid) == 8, "tq_sync_object.uuid");
TQ_STATIC_ASSERT(offsetof(tq_sync_object, type_uuid) == 24, "tq_sync_object.type_uuid");
TQ_STATIC_ASSERT(offsetof(tq_sync_object, num_tags) == 40, "tq_sync_object.num_tags");
TQ_STATIC_ASSERT(offsetof(tq_sync_object, tags) == 48, "tq_sync_object.tags");
TQ_STATIC_ASSERT(offsetof(tq_sync_object, size) == 56, "tq_sync_object.size");
TQ_STATIC_ASSERT(offsetof(tq_sync_object, data) == 64, "tq_sync_object.data");
TQ_STATIC_ASSERT(sizeof(tq_sync_query) == 32, "tq_sync_query is 32 bytes");
TQ_STATIC_ASSERT(offsetof(tq_sync_query, num_tags) == 16, "tq_sync_query.num_tags");
TQ_STATIC_ASSERT(offsetof(tq_sync_query, tags) == 24, "tq_sync_query.tags");
// 32 = uuid 16 + direction 4 + progress 4 + done 1 + padding 3 + result 4.
TQ_STATIC_ASSERT(sizeof(tq_sync_state) == 32, "tq_sync_state is 32 bytes");
TQ_STATIC_ASSERT(offsetof(tq_sync_state, direction) == 16, "tq_sync_state.direction");
TQ_STATIC_ASSERT(offsetof(tq_sync_state, progress) == 20, "tq_sync_state.progress");
TQ_STATIC_ASSERT(offsetof(tq_sync_state, done) == 24, "tq_sync_state.done");
TQ_STATIC_ASSERT(offsetof(tq_sync_state, result) == 28, "tq_sync_state.result");

// The text is a fixed 16-byte array inside the struct, so the version data holds no pointer.
typedef struct tq_version_info {
  int32_t major;
  int32_t minor;
  int32_t patch;
  char text[16];
} tq_version_info;

// The sink gets only the level and the text; unlike the token and sync callbacks, it takes no user
// pointer.
typedef void (*tq_log_callback)(TQ_LOG_LEVEL level, const char *text);

// Library frame
TQ_API tq_result_enum tq_initialize(const char *client_id, const char *version);
TQ_API void tq_terminate(void);
// Gives access to the last error text, the one session_frame in Sessions.h sets when a check
// fails.
TQ_API uint64_t tq_last_errmsg(char *buffer, uint64_t size);
TQ_API const tq_version_info *tq_version(void);

// Log sink
TQ_API tq_result_enum tq_log_set_callback(TQ_LOG_LEVEL level, tq_log_callback fn);

// Service endpoints
TQ_API int32_t tq_get_region(void);
TQ_API tq_result_enum tq_set_region(int32_t region);
TQ_API tq_result_enum tq_add_user_agent(const char *product, const char *version,
                                        const char *comment);
TQ_API bool tq_using_test_server(void);

// Sessions
TQ_API tq_result_enum tq_session_create(uint64_t *out, const void *data, uint64_t size);
// Session handles are the 64-bit values tq_session_create writes to out; session_frame rejects
// handle 0 in session-bound exports.
TQ_API void tq_session_destroy(uint64_t session);
TQ_API uint64_t tq_session_size(uint64_t session);
TQ_API tq_result_enum tq_session_save(uint64_t session, const void *out);
TQ_API tq_result_enum tq_session_email(uint64_t session, char *buffer, int size);
// out holds 37 chars: the 36-character 8-4-4-4-12 uuid text plus its terminating zero.
TQ_API tq_result_enum tq_session_uuid(uint64_t session, char (*out)[37]);
// The token reaches the caller through fn, together with the given user pointer, so no caller
// buffer has to be sized for it.
TQ_API tq_result_enum tq_session_token(uint64_t session, void (*fn)(void *user, const char *token),
                                       void *user);
TQ_API bool tq_session_is_anonymous(uint64_t session);
TQ_API bool tq_session_is_registered(uint64_t session);

// Authentication
TQ_API bool tq_auth_check_connection(int64_t timeout);
TQ_API tq_result_enum tq_user_login(uint64_t session, const char *email, const char *password);
// token_type says whether token is an ID or an access token; TQ_EXTERNAL_TOKEN_UNKNOWN is 0.
TQ_API tq_result_enum tq_user_login_token(uint64_t session, const char *token,
                                          TQ_EXTERNAL_TOKEN_TYPE token_type, const char *provider);
TQ_API tq_result_enum tq_auth_refresh(uint64_t session);
TQ_API int64_t tq_auth_time(uint64_t session);
TQ_API tq_result_enum tq_check_access(uint64_t session, const char *manufacturer,
                                      const char *model);

// Accounts
TQ_API tq_result_enum tq_user_reg(uint64_t session, const char *email, const char *password);
TQ_API tq_result_enum tq_user_reg_anonymous(uint64_t session);
TQ_API tq_result_enum tq_user_upgrade_anonymous(uint64_t session, const char *email,
                                                const char *password);
TQ_API tq_result_enum tq_user_set_password(uint64_t session, const char *old_password,
                                           const char *new_password);

// Remote log
TQ_API tq_result_enum tq_log_text(uint64_t session, TQ_LOG_LEVEL level, int32_t error_code,
                                  const char *text);
TQ_API tq_result_enum tq_log_bin(uint64_t session, TQ_LOG_LEVEL level, const void *data,
                                 uint64_t size);
// key_values points to pair_count entries, each read through the union member its type selects.
TQ_API tq_result_enum tq_log_bin_with_event(uint64_t session, TQ_LOG_LEVEL level, const void *data,
                                            uint64_t size, const char *event_name,
                                            int32_t pair_count,
                                            const tq_key_variant_value *key_values);
TQ_API tq_result_enum tq_log_event(uint64_t session, const char *event_name, int32_t pair_count,
                                   const tq_key_variant_value *key_values);
TQ_API tq_result_enum tq_log_flush(uint64_t session);
TQ_API tq_result_enum tq_log_set_level(uint64_t session, TQ_LOG_LEVEL level);
// Returns the level itself, not a result code.
TQ_API TQ_LOG_LEVEL tq_log_get_level(uint64_t session);
TQ_API bool tq_log_check_connection(int64_t timeout);

// Remote calculation jobs
TQ_API tq_result_enum tq_calc_start(uint64_t session, uint64_t *job, int64_t rpc,
                                    const char *rpc_arg, uint64_t rpc_arg_size);
// Job calls take the 64-bit job handle instead of a session handle.
TQ_API tq_result_enum tq_calc_progress(uint64_t job, float *progress);
// The result comes back through out parameters, as a data pointer and a 64-bit size.
TQ_API tq_result_enum tq_calc_result(uint64_t job, void **data, uint64_t *size);
TQ_API tq_result_enum tq_calc_cancel(uint64_t job);
TQ_API tq_result_enum tq_calc_free(uint64_t job);
TQ_API tq_result_enum tq_calc_get_job_info(uint64_t job, tq_calc_job_info *info);
TQ_API bool tq_calc_check_connection(int64_t timeout);

// Blob storage
TQ_API tq_result_enum tq_sync_cancel(uint64_t sync);
TQ_API void tq_sync_free(uint64_t sync);
TQ_API tq_result_enum tq_sync_list(uint64_t session, uint64_t *sync, const tq_sync_query *query);
// page and page_size are out parameters: a pointer to an array of objects and the array's length.
TQ_API tq_result_enum tq_sync_get_page(uint64_t sync, const tq_sync_object **page, int *page_size);
TQ_API int32_t tq_sync_num_hits(uint64_t sync);
// uuid parameters are 16 raw bytes, the same form as the uuid fields of the structs.
TQ_API tq_result_enum tq_sync_lookup(uint64_t session, uint64_t *sync, const uint8_t uuid[16]);
TQ_API tq_result_enum tq_sync_delete(uint64_t session, const uint8_t uuid[16]);
TQ_API tq_result_enum tq_sync_upload(uint64_t session, uint64_t *sync,
                                     const tq_sync_object *object);
TQ_API tq_result_enum tq_sync_cb_upload(uint64_t session, uint64_t *sync,
                                        const tq_sync_object *object, tq_sync_upload_callback fn,
                                        void *user);
TQ_API tq_result_enum tq_sync_download(uint64_t session, uint64_t *sync, const uint8_t uuid[16]);
TQ_API tq_result_enum tq_sync_cb_download(uint64_t session, uint64_t *sync, const uint8_t uuid[16],
                                          tq_sync_download_callback fn, void *user);
TQ_API tq_result_enum tq_sync_get_state(uint64_t sync, tq_sync_state *state);
TQ_API tq_result_enum tq_sync_wait(uint64_t sync, tq_result_enum *result);
TQ_API const tq_sync_object *tq_sync_checkout(uint64_t sync);

// Data sealing
TQ_API uint64_t tq_crypto_overhead(void);
TQ_API uint64_t tq_crypto_legacy_overhead(void);
TQ_API tq_result_enum tq_crypto_seal(uint64_t session, void *out, const void *in, uint64_t len);
TQ_API tq_result_enum tq_crypto_open(uint64_t session, void *out, const void *in, uint64_t len);
TQ_API tq_result_enum tq_crypto_legacy_seal(uint64_t session, void *out, const void *in,
                                            uint64_t len);
TQ_API tq_result_enum tq_crypto_legacy_open(uint64_t session, void *out, const void *in,
                                            uint64_t len);

#ifdef __cplusplus
}
#endif
