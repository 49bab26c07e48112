/*
 * Serves blob listings, single-blob lookups and deletes to C callers through sync handles.
 * tq_sync_list builds a Listing, which asks the blob service for the total hit count at once and
 * then fetches one server page per tq_sync_get_page call, following the page token. tq_sync_lookup
 * fetches the whole answer in one call, and a LookupResult slices it into pages locally. Both keep
 * BlobRecords plus descriptor views that point into them, so a listing's page is readable only
 * until its next page replaces it, while a lookup's pages last as long as the lookup object.
 * Handles live in the shared sync table, and the kind stored with each picks the cast.
 */
#include "Blobs.h"
#include "Library.h"
#include "datamodel/Errors.h"

#include <limits>
#include <mutex>

namespace tq {

namespace {

// The page handed out by a listing or lookup result.
struct page {
  // Points into the owning object's descriptor vector; nullptr with count 0 marks an empty or
  // exhausted result.
  const tq_sync_object *start = nullptr;
  int count = 0;
};

// Records of one answer and their descriptor views.
struct blob_page {
  std::vector<BlobRecord> records;
  std::vector<tq_sync_object> descriptors;

  // Builds every record before taking any view, because each view points at a record's strings and
  // tag array, and adding records after the views would let the vector reallocate under them.
  // Clearing first drops the previous page, so pointers handed out from it go stale.
  void fill(const blobprotocol::BlobResponse &answer) {
    records.clear();
    descriptors.clear();
    records.reserve(static_cast<std::size_t>(answer.blobs_size()));
    for (const blobprotocol::Blob &blob : answer.blobs())
      records.push_back(record_from_blob(blob));
    for (const BlobRecord &record : records)
      descriptors.push_back(record.view());
  }
};

// The server count is wider than the C interface's int32_t; for example, 3000000000 hits is
// refused rather than wrapped to a negative total.
int32_t total_of(const blobprotocol::BlobResponse &answer) {
  if (answer.num_total_hits() > std::numeric_limits<int32_t>::max())
    throw datamodel::GeneralError("excesive number of hits");
  return static_cast<int32_t>(answer.num_total_hits());
}

std::string uuid_field(const uint8_t *uuid) {
  return uuid_from(uuid).to_bytes();
}

class Listing : public sync_object {
public:
  Listing(const uint8_t *type_uuid, std::map<std::string, std::string> tags, std::string token)
      : type_(uuid_from(type_uuid)), tags_(std::move(tags)), token_(std::move(token)) {
    std::lock_guard lock(mutex_);
    // A zero-size first request learns the total hit count; any blobs it still returns count as
    // fetched, and its page token is kept for the next call.
    total_ = request(0);
  }

  int32_t total() const { return total_; }

  page next(int size) {
    std::lock_guard lock(mutex_);
    // Stops asking once as many blobs have arrived as the first answer announced, returning the
    // empty page; the total is never refreshed.
    if (fetched_ >= total_)
      return {};
    // The caller's size goes to the server as the page size; the returned page points into
    // current_ and is replaced by the following call.
    request(size);
    return {current_.descriptors.data(), static_cast<int>(current_.descriptors.size())};
  }

private:
  int32_t request(int size) {
    blobprotocol::BlobRequest request;
    request.set_auth_token_payload(token_);
    request.set_page_token(page_token_);
    request.set_page_size(size);
    // A nil type uuid leaves the type field of the request unset.
    if (!type_.is_nil())
      request.set_type_uuid(type_.to_bytes());
    for (const auto &[key, value] : tags_) {
      blobprotocol::BlobTag *tag = request.add_tags();
      tag->set_key(key);
      tag->set_value(value);
    }
    const blobprotocol::BlobResponse answer = blob_call(&blob_stub_type::GetBlobs, request);
    const int32_t total = total_of(answer);
    current_.fill(answer);
    fetched_ += answer.blobs_size();
    // The server's token makes the next request resume where this page ended.
    page_token_ = answer.next_page_token();
    return total;
  }

  std::mutex mutex_;
  datamodel::Uuid type_;
  std::map<std::string, std::string> tags_;
  std::string token_;
  int32_t total_ = 0;
  int32_t fetched_ = 0;
  std::string page_token_;
  blob_page current_;
};

class LookupResult : public sync_object {
public:
  explicit LookupResult(const blobprotocol::BlobResponse &answer) { results_.fill(answer); }

  int32_t total() const { return static_cast<int32_t>(results_.descriptors.size()); }

  page next(int size) {
    std::lock_guard lock(mutex_);
    const int left = total() - cursor_;
    if (left <= 0)
      return {};
    // Example: 5 results, cursor 3, size 4 gives left 2, a page of 2 and cursor 5; the next call
    // finds left 0 and returns the empty page.
    const int count = std::min(size, left);
    // Slices the stored descriptors in place; they do not move because results_ is filled only
    // once, in the constructor.
    page handed{results_.descriptors.data() + cursor_, count};
    cursor_ += count;
    return handed;
  }

private:
  std::mutex mutex_;
  int cursor_ = 0;
  blob_page results_;
};

// A listing or a lookup result; anything else is refused.
std::shared_ptr<sync_object> find_listable(uint64_t handle, sync_kind *kind) {
  std::shared_ptr<sync_object> object = find_sync(handle, kind);
  if (*kind == sync_kind::transfer)
    throw datamodel::InvalidArgument("sync handle is not a listable");
  return object;
}

template <class Body> tq_result_enum sync_export(Body &&body) {
  if (!is_initialized())
    return uninitialized();
  return do_nothrow(std::forward<Body>(body));
}

} // namespace
} // namespace tq

extern "C" {

TQ_API tq_result_enum tq_sync_list(uint64_t session, uint64_t *sync, const tq_sync_query *query) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  if (sync == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "sync handle pointer is NULL");
  if (query == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "query pointer is NULL");
  return tq::do_nothrow([&] {
    std::string token = tq::blob_token(session);
    auto listing = std::make_shared<tq::Listing>(
        query->type_uuid, tq::tag_map(query->num_tags, query->tags), std::move(token));
    *sync = tq::register_sync(std::move(listing), tq::sync_kind::listing);
  });
}

TQ_API tq_result_enum tq_sync_get_page(uint64_t sync, const tq_sync_object **page, int *page_size) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  if (page_size == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "page_size pointer is NULL");
  return tq::do_nothrow([&] {
    // page_size is both the requested size on entry and the handed-out count on return.
    if (*page_size < 0)
      throw datamodel::InvalidArgument("page size can not be negative");
    tq::sync_kind kind;
    const std::shared_ptr<tq::sync_object> object = tq::find_listable(sync, &kind);
    // The kind stored with the handle decides the static cast; find_listable has already refused
    // transfers.
    const tq::page handed = kind == tq::sync_kind::listing
                                ? static_cast<tq::Listing &>(*object).next(*page_size)
                                : static_cast<tq::LookupResult &>(*object).next(*page_size);
    *page = handed.start;
    *page_size = handed.count;
  });
}

// Returns 0 when uninitialized or when the handle is not a listing or lookup, so 0 alone does not
// mean there were no hits.
TQ_API int32_t tq_sync_num_hits(uint64_t sync) {
  if (!tq::is_initialized()) {
    tq::log_error(tq::uninitialized_text);
    return 0;
  }
  int32_t hits = 0;
  tq::do_nothrow([&] {
    tq::sync_kind kind;
    const std::shared_ptr<tq::sync_object> object = tq::find_listable(sync, &kind);
    // A listing reports the server's total, a lookup the number of blobs it holds.
    hits = kind == tq::sync_kind::listing ? static_cast<tq::Listing &>(*object).total()
                                          : static_cast<tq::LookupResult &>(*object).total();
  });
  return hits;
}

TQ_API tq_result_enum tq_sync_lookup(uint64_t session, uint64_t *sync, const uint8_t uuid[16]) {
  if (!tq::is_initialized())
    return tq::uninitialized();
  if (sync == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "sync handle pointer is NULL");
  if (uuid == nullptr)
    return tq::set_last_error(TQ_INVALID_ARGUMENT, "object uuid is NULL");
  return tq::do_nothrow([&] {
    const std::string wanted = tq::uuid_field(uuid);
    blobprotocol::BlobRequest request;
    request.set_auth_token_payload(tq::blob_token(session));
    request.set_blob_uuid(wanted);
    const blobprotocol::BlobResponse answer =
        tq::blob_call(&tq::blob_stub_type::BlobLookup, request);
    // The lookup must arrive whole; for example, a total of 3 with 2 blobs in the answer is
    // refused, since no page token is kept to fetch the rest.
    if (tq::total_of(answer) != answer.blobs_size())
      throw datamodel::GeneralError("expected lookup call to be non-paginated");
    *sync = tq::register_sync(std::make_shared<tq::LookupResult>(answer), tq::sync_kind::lookup);
  });
}

TQ_API tq_result_enum tq_sync_delete(uint64_t session, const uint8_t uuid[16]) {
  // sync_export only adds the initialization check; the session token is fetched before the uuid
  // is checked, so a bad session is reported first.
  return tq::sync_export([&] {
    blobprotocol::BlobModification request;
    request.set_auth_token_payload(tq::blob_token(session));
    if (uuid == nullptr)
      throw datamodel::InvalidArgument("uuid pointer may not be NULL");
    request.set_blob_uuid(tq::uuid_field(uuid));
    tq::blob_call(&tq::blob_stub_type::BlobRemove, request);
  });
}

} // extern "C"
