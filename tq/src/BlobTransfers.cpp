/*
 * Runs blob uploads and downloads over HTTP with libcurl, each on its own thread, behind sync
 * handles. Each creating call first asks the blob service for a URL, then builds a Transfer
 * subclass that supplies or takes the bytes through an owned copy, a user callback or an in-memory
 * buffer, starts it, and only then registers its handle. The thread drives curl_easy_perform,
 * whose read, write and progress callbacks count bytes, update the progress tracker and watch its
 * cancel flag. The first failure recorded, by a callback or at the end of the run, becomes the
 * result. State, wait, checkout, cancel and free then act on the registered object under its
 * mutex.
 */
#include "Blobs.h"
#include "Library.h"
#include "datamodel/Errors.h"
#include "datamodel/ProgressTracker.h"

#include <curl/curl.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace tq {

namespace {

// The 16 raw bytes of the uuid as a string, the form the upload request's uuid fields take here.
std::string raw_uuid(const datamodel::Uuid &uuid) {
  uint8_t bytes[16];
  uuid.copy_to(bytes);
  return std::string(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// Base of the four transfer kinds: direction_ is 1 for the uploaders and 2 for the downloaders,
// and the libcurl callbacks reach the subclass through the virtual on_upload_data and
// on_download_data.
class Transfer : public sync_object {
public:
  Transfer(std::string url, int32_t direction, BlobRecord record)
      : record_(std::move(record)), url_(std::move(url)), direction_(direction) {}
  ~Transfer() override { end_task(); }

  virtual const tq_sync_object *checkout() { return nullptr; }
  // By default, downloaded bytes are accepted and dropped, which is what happens to the server's
  // reply to an upload; an uploader without an override returns a negative value, which the read
  // callback turns into a failure.
  virtual int on_download_data(const char *, int count) { return count; }
  virtual int on_upload_data(char *, int) { return -99; }

  void start();
  tq_sync_state state();
  tq_result_enum wait();
  // Only raises the cancel flag; the running thread notices it in its next callback and records
  // TQ_CANCELLED unless another failure came first.
  void stop() { tracker_.set_cancelled(true); }

protected:
  // Stops the task and waits for it: every kind calls this first when it
  // goes, before its own members do.
  void end_task() {
    stop();
    if (task_.joinable())
      task_.join();
  }
  // True only once the thread has finished and nothing failed; the downloaders' checkout relies on
  // it.
  bool succeeded() {
    std::lock_guard lock(mutex_);
    return done_ && result_ == TQ_SUCCESS;
  }

  // Protected so the downloaders can build their views from it; an uploader's record carries the
  // uuid the server granted, which may differ from the requested one.
  BlobRecord record_;

private:
  static std::size_t read_callback(char *buffer, std::size_t size, std::size_t items, void *self);
  static std::size_t write_callback(char *data, std::size_t size, std::size_t items, void *self);
  static int progress_callback(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  void run(CURL *curl);
  // Under the mutex: the first failure recorded stays the result.
  void fail_locked(int32_t result) {
    // Raising the cancel flag makes every later callback stop the transfer too.
    tracker_.set_cancelled(true);
    if (result_ == TQ_SUCCESS)
      result_ = static_cast<tq_result_enum>(result);
  }

  std::string url_;
  int32_t direction_;
  std::mutex mutex_;
  std::thread task_;
  // started_ and done_ make a second start throw; done_ also releases wait.
  bool started_ = false;
  bool done_ = false;
  std::condition_variable finished_;
  // Byte counts from the callbacks, kept under mutex_ and checked against record_.size.
  uint64_t sent_ = 0;
  uint64_t received_ = 0;
  datamodel::ProgressTracker tracker_{0.0f};
  tq_result_enum result_ = TQ_SUCCESS;
};

template <class Value>
void set_option(CURL *curl, CURLoption option, Value value, const std::string &refusal) {
  // On failure the handle is cleaned up here, so start can throw straight on without keeping it;
  // the message names the option that failed.
  const CURLcode code = curl_easy_setopt(curl, option, value);
  if (code != CURLE_OK) {
    curl_easy_cleanup(curl);
    throw datamodel::ThirdPartyError(refusal + ", got libcurl error \"" + curl_easy_strerror(code) +
                                     "\"");
  }
}

void Transfer::start() {
  std::lock_guard lock(mutex_);
  // Holding the lock while the thread starts keeps run from setting done_ before started_ is true.
  if (started_ || done_)
    throw datamodel::InvalidArgument("a transfer can only be started once");
  CURL *curl = curl_easy_init();
  if (curl == nullptr)
    throw datamodel::ThirdPartyError("failed to create libcurl handle");
  // Any option that fails throws before the thread exists, so started_ stays false and launch
  // registers nothing.
  set_option(curl, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA),
             "failed to set windows openssl option CURLSSLOPT_NATIVE_CA");
  set_option(curl, CURLOPT_URL, url_.c_str(), "failed to set url " + url_);
  // Only uploads send a request body; the size tells the server the exact length the read callback
  // will deliver.
  if (direction_ == 1) {
    set_option(curl, CURLOPT_UPLOAD, 1L, "failed to set upload option");
    set_option(curl, CURLOPT_READFUNCTION, &Transfer::read_callback,
               "failed to set upload callback");
    set_option(curl, CURLOPT_READDATA, this, "failed to set upload callback data");
    set_option(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(record_.size),
               "failed to set upload size (" + std::to_string(record_.size) + ")");
  }
  // The write callback is installed for both directions: a download keeps the body, and an upload
  // drains the server's reply.
  set_option(curl, CURLOPT_WRITEFUNCTION, &Transfer::write_callback,
             "failed to set download callback");
  set_option(curl, CURLOPT_WRITEDATA, this, "failed to set download callback data");
  // A server that stalls must not hold a stop request back: this runs even
  // while no data moves.
  set_option(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::progress_callback,
             "failed to set progress callback");
  set_option(curl, CURLOPT_XFERINFODATA, this, "failed to set progress callback data");
  // libcurl leaves progress callbacks off by default; clearing NOPROGRESS turns the XFERINFO
  // callback on.
  set_option(curl, CURLOPT_NOPROGRESS, 0L, "failed to switch progress callbacks on");
  // From here the thread owns the curl handle and releases it in run; the thread captures this
  // object, so the destructors join it before the object goes.
  task_ = std::thread([this, curl] { run(curl); });
  started_ = true;
}

void Transfer::run(CURL *curl) {
  const CURLcode code = curl_easy_perform(curl);
  tq_result_enum outcome = TQ_SUCCESS;
  long status = 0;
  // A libcurl error comes first, then a missing or zero HTTP status; otherwise the HTTP status is
  // mapped to a result.
  if (code != CURLE_OK) {
    outcome = set_last_error(TQ_THIRD_PARTY_ERROR, std::string("transfer failed, with libcurl "
                                                               "error \"") +
                                                       curl_easy_strerror(code) + "\"");
  } else if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status == 0) {
    outcome = set_last_error(TQ_THIRD_PARTY_ERROR, "failed to get libcurl status code");
  } else {
    outcome = result_from_http_status(static_cast<int32_t>(status));
  }
  // Released before the lock is taken, so the handle is never touched after done_ becomes visible.
  curl_easy_cleanup(curl);
  {
    std::lock_guard lock(mutex_);
    // A download that ends early is not the blob.
    if (outcome == TQ_SUCCESS && direction_ == 2 && received_ < record_.size)
      outcome = set_last_error(TQ_VALIDATION_FAILED, "download ended after " +
                                                         std::to_string(received_) + " of " +
                                                         std::to_string(record_.size) + " bytes");
    // A result already set, such as TQ_CANCELLED from a callback, wins over the outcome of the run
    // itself.
    done_ = true;
    if (result_ == TQ_SUCCESS)
      result_ = outcome;
  }
  // Notified after the lock is released; each waiter rechecks done_.
  finished_.notify_all();
}

std::size_t Transfer::read_callback(char *buffer, std::size_t size, std::size_t items, void *self) {
  auto &t = *static_cast<Transfer *>(self);
  if (t.tracker_.cancelled().load()) {
    std::lock_guard lock(t.mutex_);
    t.fail_locked(TQ_CANCELLED);
    return 0;
  }
  uint64_t request = 0;
  {
    std::lock_guard lock(t.mutex_);
    // Example: a 10-byte record with 8 sent and a 16384-byte libcurl buffer asks the subclass for
    // 2 bytes; once all bytes are sent the request is 0, which ends the body.
    request = std::min<uint64_t>(t.record_.size - t.sent_, size * items);
  }
  // Called without the lock so a slow user callback does not hold up state() or other callers.
  const int given = t.on_upload_data(buffer, static_cast<int>(request));
  std::lock_guard lock(t.mutex_);
  // A negative return carries its own code: returning -5 records result 5.
  if (given < 0) {
    t.fail_locked(-given);
    return CURL_READFUNC_ABORT;
  }
  // A short or long fill is refused; the subclass must deliver exactly the amount asked for.
  if (static_cast<uint64_t>(given) != request) {
    t.fail_locked(TQ_CALLBACK_ERROR);
    return CURL_READFUNC_ABORT;
  }
  t.sent_ += request;
  if (t.sent_ > t.record_.size) {
    t.fail_locked(TQ_VALIDATION_FAILED);
    return CURL_READFUNC_ABORT;
  }
  // Progress is the fraction sent, so 2 of 10 bytes gives 0.2.
  t.tracker_.set_progress(static_cast<float>(t.sent_) / static_cast<float>(t.record_.size));
  return static_cast<std::size_t>(given);
}

std::size_t Transfer::write_callback(char *data, std::size_t size, std::size_t items, void *self) {
  auto &t = *static_cast<Transfer *>(self);
  // libcurl treats any return other than n as an error, so each return of 0 below aborts the
  // transfer.
  const std::size_t n = size * items;
  if (t.tracker_.cancelled().load()) {
    std::lock_guard lock(t.mutex_);
    t.fail_locked(TQ_CANCELLED);
    return 0;
  }
  const int accepted = t.on_download_data(data, static_cast<int>(n));
  std::lock_guard lock(t.mutex_);
  if (accepted < 0) {
    t.fail_locked(-accepted);
    return 0;
  }
  if (static_cast<std::size_t>(accepted) != n) {
    t.fail_locked(TQ_CALLBACK_ERROR);
    return 0;
  }
  t.received_ += n;
  // Only downloads are held to the record size; an upload's reply is counted without a limit.
  if (t.direction_ == 2) {
    // Receiving more bytes than the record announced fails at once; receiving fewer is caught in
    // run when the transfer ends.
    if (t.received_ > t.record_.size) {
      t.fail_locked(TQ_VALIDATION_FAILED);
      return 0;
    }
    t.tracker_.set_progress(static_cast<float>(t.received_) / static_cast<float>(t.record_.size));
  }
  return n;
}

int Transfer::progress_callback(void *self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto &t = *static_cast<Transfer *>(self);
  // A nonzero return asks libcurl to abort; 0 lets the transfer go on.
  if (!t.tracker_.cancelled().load())
    return 0;
  std::lock_guard lock(t.mutex_);
  t.fail_locked(TQ_CANCELLED);
  return 1;
}

tq_sync_state Transfer::state() {
  std::lock_guard lock(mutex_);
  // A snapshot taken under the lock, so progress, done and result agree with each other.
  tq_sync_state state{};
  record_.uuid.copy_to(state.uuid);
  state.direction = direction_;
  state.progress = tracker_.progress();
  state.done = done_ ? 1 : 0;
  state.result = result_;
  return state;
}

tq_result_enum Transfer::wait() {
  std::unique_lock lock(mutex_);
  // Blocks until run has set done_; the temporary shared_ptr from find_transfer keeps the object
  // alive even if the handle is freed meanwhile.
  finished_.wait(lock, [this] { return done_; });
  return result_;
}

class DirectUploader : public Transfer {
public:
  DirectUploader(std::string url, BlobRecord record, std::string bytes)
      : Transfer(std::move(url), 1, std::move(record)), bytes_(std::move(bytes)) {}
  ~DirectUploader() override { end_task(); }
  int on_upload_data(char *buffer, int count) override {
    // This class's own mutex_ guards the position; the base's mutex is private and is not held
    // during this call.
    std::lock_guard lock(mutex_);
    // Example: with 10 bytes and position 8, a count of 4 fails with -2, while a count of 2 copies
    // the last two bytes.
    if (bytes_.size() - position_ < static_cast<std::size_t>(count))
      return -2;
    std::memcpy(buffer, bytes_.data() + position_, static_cast<std::size_t>(count));
    position_ += static_cast<std::size_t>(count);
    return count;
  }

private:
  std::mutex mutex_;
  std::string bytes_;
  std::size_t position_ = 0;
};

class CallbackUploader : public Transfer {
public:
  CallbackUploader(std::string url, BlobRecord record, tq_sync_upload_callback fn, void *user)
      : Transfer(std::move(url), 1, std::move(record)), fn_(fn), user_(user) {}
  ~CallbackUploader() override { end_task(); }
  // The user callback's return is used as is: the count delivered, or a negative code.
  int on_upload_data(char *buffer, int count) override { return fn_(buffer, count, user_); }

private:
  tq_sync_upload_callback fn_;
  void *user_;
};

class DirectDownloader : public Transfer {
public:
  DirectDownloader(std::string url, BlobRecord record)
      : Transfer(std::move(url), 2, std::move(record)), view_(record_.view()) {
    // Spares the copies of growing; pages are only taken as bytes arrive. A
    // record that claims more than a GiB grows past that as usual.
    buffer_.reserve(std::min<uint64_t>(record_.size, uint64_t(1) << 30));
  }
  ~DirectDownloader() override { end_task(); }
  int on_download_data(const char *data, int count) override {
    // Appended without a lock: only the transfer thread writes here, and checkout reads only after
    // succeeded() is true.
    buffer_.append(data, static_cast<std::size_t>(count));
    return count;
  }
  // Returns nullptr until the download has succeeded; the view and buffer are members, so the
  // pointer stays valid until the object is destroyed.
  const tq_sync_object *checkout() override {
    if (!succeeded())
      return nullptr;
    std::lock_guard lock(mutex_);
    // The data pointer is set once, on the first checkout; an empty buffer leaves it NULL.
    if (view_.data == nullptr && !buffer_.empty())
      view_.data = buffer_.data();
    return &view_;
  }

private:
  std::mutex mutex_;
  std::string buffer_;
  tq_sync_object view_;
};

class CallbackDownloader : public Transfer {
public:
  CallbackDownloader(std::string url, BlobRecord record, tq_sync_download_callback fn, void *user)
      : Transfer(std::move(url), 2, std::move(record)), view_(record_.view()), fn_(fn),
        user_(user) {}
  ~CallbackDownloader() override { end_task(); }
  int on_download_data(const char *data, int count) override { return fn_(data, count, user_); }
  // The bytes went to the user callback, so the view carries only the record, with data NULL.
  const tq_sync_object *checkout() override { return succeeded() ? &view_ : nullptr; }

private:
  tq_sync_object view_;
  tq_sync_download_callback fn_;
  void *user_;
};

struct url_and_record {
  std::string url;
  BlobRecord record;
};

// Sends the record's uuid, type, size and tags; the server may grant a different uuid, which then
// replaces the requested one in the returned record and in later state reports.
url_and_record upload_url(const std::string &token, const BlobRecord &record) {
  blobprotocol::BlobUploadRequest request;
  request.set_auth_token_payload(token);
  request.set_blob_uuid(raw_uuid(record.uuid));
  request.set_type_uuid(raw_uuid(record.type_uuid));
  request.set_size(static_cast<int64_t>(record.size));
  for (const auto &[key, value] : record.tags) {
    blobprotocol::BlobTag *tag = request.add_tags();
    tag->set_key(key);
    tag->set_value(value);
  }
  const blobprotocol::BlobUploadResponse answer =
      blob_call(&blob_stub_type::GetBlobUploadUrl, request);
  url_and_record result{answer.url(), record};
  const datamodel::Uuid granted = datamodel::Uuid::from_bytes(answer.blob_uuid());
  if (!(granted == record.uuid)) {
    log_warn("uuid collision during upload " + record.uuid.to_text() + " requested, using " +
             granted.to_text() + " instead");
    result.record.uuid = granted;
  }
  return result;
}

url_and_record download_url(uint64_t session, const uint8_t *uuid) {
  // The token is fetched before the uuid is checked, so a bad session is reported first.
  std::string token = blob_token(session);
  if (uuid == nullptr)
    throw datamodel::InvalidArgument("uuid pointer may not be NULL");
  blobprotocol::BlobDownloadRequest request;
  request.set_auth_token_payload(std::move(token));
  request.set_blob_uuid(uuid_from(uuid).to_bytes());
  const blobprotocol::BlobDownloadResponse answer =
      blob_call(&blob_stub_type::GetBlobDownloadUrl, request);
  // The record comes from the server's blob, so its size is what the download is checked against.
  return {answer.url(), record_from_blob(answer.blob())};
}

// Starts the transfer and hands out its handle; a transfer that cannot
// start goes at once and nothing is registered.
void launch(std::shared_ptr<Transfer> transfer, uint64_t *sync) {
  transfer->start();
  *sync = register_sync(std::move(transfer), sync_kind::transfer);
}

// Checks shared by the creating calls; anything but TQ_SUCCESS goes back to the caller unchanged.
tq_result_enum creating_frame(uint64_t *sync) {
  if (!is_initialized())
    return uninitialized();
  if (sync == nullptr)
    return set_last_error(TQ_INVALID_ARGUMENT, "sync handle pointer is NULL");
  return TQ_SUCCESS;
}

// Refuses listings and lookups, so the static cast below only ever sees transfers.
std::shared_ptr<Transfer> find_transfer(uint64_t handle) {
  sync_kind kind;
  std::shared_ptr<sync_object> object = find_sync(handle, &kind);
  if (kind != sync_kind::transfer)
    throw datamodel::InvalidArgument("sync handle is not a transfer");
  return std::static_pointer_cast<Transfer>(object);
}

} // namespace
} // namespace tq

extern "C" {

TQ_API tq_result_enum tq_sync_upload(uint64_t session, uint64_t *sync,
                                     const tq_sync_object *object) {
  if (const tq_result_enum frame = tq::creating_frame(sync); frame != TQ_SUCCESS)
    return frame;
  return tq::do_nothrow([&] {
    const std::string token = tq::blob_token(session);
    tq::BlobRecord record = tq::record_from_descriptor(object);
    // record_from_descriptor has already refused a NULL object, so data is read only after that
    // check.
    if (object->data == nullptr)
      throw datamodel::InvalidArgument("object datapointer is NULL");
    // The caller's object->size bytes are copied, so their buffer may be released once this
    // returns.
    std::string bytes(static_cast<const char *>(object->data), object->size);
    tq::url_and_record target = tq::upload_url(token, record);
    tq::launch(std::make_shared<tq::DirectUploader>(std::move(target.url), std::move(target.record),
                                                    std::move(bytes)),
               sync);
  });
}

TQ_API tq_result_enum tq_sync_cb_upload(uint64_t session, uint64_t *sync,
                                        const tq_sync_object *object, tq_sync_upload_callback fn,
                                        void *user) {
  if (const tq_result_enum frame = tq::creating_frame(sync); frame != TQ_SUCCESS)
    return frame;
  // The callback is checked before any service call is made.
  if (fn == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "callback function may not be NULL");
  return tq::do_nothrow([&] {
    const std::string token = tq::blob_token(session);
    tq::url_and_record target = tq::upload_url(token, tq::record_from_descriptor(object));
    tq::launch(std::make_shared<tq::CallbackUploader>(std::move(target.url),
                                                      std::move(target.record), fn, user),
               sync);
  });
}

TQ_API tq_result_enum tq_sync_download(uint64_t session, uint64_t *sync, const uint8_t uuid[16]) {
  if (const tq_result_enum frame = tq::creating_frame(sync); frame != TQ_SUCCESS)
    return frame;
  return tq::do_nothrow([&] {
    tq::url_and_record target = tq::download_url(session, uuid);
    tq::launch(
        std::make_shared<tq::DirectDownloader>(std::move(target.url), std::move(target.record)),
        sync);
  });
}

TQ_API tq_result_enum tq_sync_cb_download(uint64_t session, uint64_t *sync, const uint8_t uuid[16],
                                          tq_sync_download_callback fn, void *user) {
  if (const tq_result_enum frame = tq::creating_frame(sync); frame != TQ_SUCCESS)
    return frame;
  if (fn == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "callback function may not be NULL");
  return tq::do_nothrow([&] {
    tq::url_and_record target = tq::download_url(session, uuid);
    tq::launch(std::make_shared<tq::CallbackDownloader>(std::move(target.url),
                                                        std::move(target.record), fn, user),
               sync);
  });
}

TQ_API tq_result_enum tq_sync_get_state(uint64_t sync, tq_sync_state *state) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  if (state == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "state pointer is NULL");
  // The state is copied out under the transfer's lock.
  return tq::do_nothrow([&] { *state = tq::find_transfer(sync)->state(); });
}

TQ_API tq_result_enum tq_sync_wait(uint64_t sync, tq_result_enum *result) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  return tq::do_nothrow([&] {
    const tq_result_enum outcome = tq::find_transfer(sync)->wait();
    // result may be NULL when the caller only needs to wait.
    if (result != nullptr)
      *result = outcome;
  });
}

// Returns nullptr for uploads, for unfinished or failed downloads, and on any error.
TQ_API const tq_sync_object *tq_sync_checkout(uint64_t sync) {
  if (!tq::is_initialized()) {
    tq::log_error(tq::uninitialized_text);
    return nullptr;
  }
  const tq_sync_object *object = nullptr;
  tq::do_nothrow([&] { object = tq::find_transfer(sync)->checkout(); });
  return object;
}

TQ_API tq_result_enum tq_sync_cancel(uint64_t sync) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  return tq::do_nothrow([&] {
    tq::sync_kind kind;
    const std::shared_ptr<tq::sync_object> object = tq::find_sync(sync, &kind);
    // Cancelling a listing or lookup is accepted and does nothing.
    if (kind == tq::sync_kind::transfer)
      static_cast<tq::Transfer &>(*object).stop();
  });
}

TQ_API void tq_sync_free(uint64_t sync) {
  if (!tq::is_initialized())
    tq::log_warn(tq::uninitialized_text);
  try {
    tq::sync_kind kind;
    std::shared_ptr<tq::sync_object> object;
    try {
      // An unknown handle, such as one already freed, only logs a warning.
      object = tq::remove_sync(sync, &kind);
    } catch (const datamodel::InvalidArgument &) {
      tq::log_warn("user tried to free non existant sync handle (double free?)");
      return;
    }
    // Raises the cancel flag before the table's reference goes, so if another call still holds the
    // object, the transfer stops now while its destruction waits for that holder.
    if (kind == tq::sync_kind::transfer)
      static_cast<tq::Transfer &>(*object).stop();
    // When this is the last reference, the destructor runs here and joins the transfer thread.
    object.reset();
  } catch (...) {
    tq::log_error("unexpected exception during sync free");
  }
}

} // extern "C"
