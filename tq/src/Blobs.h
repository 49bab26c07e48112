// What blob transfers and the blob catalogue share: the library's blob
// record and its conversions, the sync handle table and the blob call.
#pragma once

#include "Endpoints.h"
#include "datamodel/Uuid.h"
#include "tq.h"

#include "zazadiv/authentication/blobprotocol/blob_storage.grpc.pb.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tq {

inline constexpr uint64_t max_blob_size = 10737418240ull;

struct BlobRecord {
  std::string owner;
  datamodel::Uuid uuid;
  datamodel::Uuid type_uuid;
  uint64_t size = 0;
  std::map<std::string, std::string> tags;

  BlobRecord() = default;
  BlobRecord(const BlobRecord &other);
  BlobRecord &operator=(const BlobRecord &other);
  // Rebuilds the tag array after the tags changed.
  void rebuild();
  // Valid while the record is neither changed nor destroyed; data NULL.
  tq_sync_object view() const;

private:
  std::vector<tq_sync_tag> tag_array_;
};

std::map<std::string, std::string> tag_map(int32_t count, const tq_sync_tag *tags);
// An upload's descriptor as a record, empty tag keys refused.
BlobRecord record_from_descriptor(const tq_sync_object *object);
BlobRecord record_from_blob(const blobprotocol::Blob &blob);
datamodel::Uuid uuid_from(const uint8_t *bytes);

// Objects named by sync handles.
class sync_object {
public:
  virtual ~sync_object() = default;
};
enum class sync_kind { transfer, listing, lookup };

uint64_t register_sync(std::shared_ptr<sync_object> object, sync_kind kind);
// The object and its kind; "invalid sync handle" when not in the table.
std::shared_ptr<sync_object> find_sync(uint64_t handle, sync_kind *kind);
std::shared_ptr<sync_object> remove_sync(uint64_t handle, sync_kind *kind);

// The token payload of a registered session, copied under its lock.
std::string blob_token(uint64_t session);

// One call to the blob-storage service: a fresh stub on the shared channel,
// wait-for-ready and a generous deadline; a failed status raises.
using blob_stub_type = blobprotocol::BlobStorage::Stub;
template <class Request, class Reply>
Reply blob_call(grpc::Status (blob_stub_type::*method)(grpc::ClientContext *, const Request &,
                                                       Reply *),
                const Request &request) {
  auto stub = blobprotocol::BlobStorage::NewStub(service_channel(blob_service));
  auto context = make_client_context(120000, "");
  Reply reply;
  throw_on_status(((*stub).*method)(context.get(), request, &reply));
  return reply;
}

} // namespace tq
