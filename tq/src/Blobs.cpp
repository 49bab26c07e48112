/*
 * Holds what both blob source files share: turning C descriptors and service blobs into
 * BlobRecords, checking tags, the process-wide table of sync handles and finding a session's
 * token. A BlobRecord keeps its tags in a map plus an array of C tag structs pointing into the
 * map's strings, so every copy and every change of tags must rebuild that array before view()
 * hands it out. Handles are the addresses of registered objects, and the table keeps a shared
 * reference to each until remove_sync hands it back.
 */
#include "Blobs.h"

#include "Library.h"
#include "Sessions.h"
#include "datamodel/Errors.h"

#include <cstring>
#include <mutex>

namespace tq {

namespace {

// Bound on a tag key or value including its terminator: 1023 characters pass, 1024 are refused.
constexpr std::size_t tagLimit = 1024;

struct sync_entry {
  std::shared_ptr<sync_object> object;
  sync_kind kind;
};

struct sync_table {
  std::mutex mutex;
  // Keyed by handle; each entry holds a shared reference, so a registered object lives at least
  // until it is removed.
  std::map<uint64_t, sync_entry> entries;
};

sync_table &table() {
  // A function-local static, built on first use.
  static sync_table instance;
  return instance;
}

} // namespace

BlobRecord::BlobRecord(const BlobRecord &other)
    : owner(other.owner), uuid(other.uuid), type_uuid(other.type_uuid), size(other.size),
      tags(other.tags) {
  // The copied tag_array_ would point into other's strings, so it is rebuilt to point at this
  // copy's map.
  rebuild();
}

BlobRecord &BlobRecord::operator=(const BlobRecord &other) {
  owner = other.owner;
  uuid = other.uuid;
  type_uuid = other.type_uuid;
  size = other.size;
  tags = other.tags;
  rebuild();
  return *this;
}

void BlobRecord::rebuild() {
  // Map nodes do not move, so the pointers stay valid until tags changes or the record is
  // destroyed.
  tag_array_.clear();
  for (const auto &[key, value] : tags)
    tag_array_.push_back(tq_sync_tag{key.c_str(), value.c_str()});
}

tq_sync_object BlobRecord::view() const {
  tq_sync_object object{};
  object.owner = owner.c_str();
  uuid.copy_to(object.uuid);
  type_uuid.copy_to(object.type_uuid);
  object.num_tags = static_cast<int32_t>(tag_array_.size());
  object.tags = tag_array_.data();
  object.size = size;
  object.data = nullptr;
  return object;
}

datamodel::Uuid uuid_from(const uint8_t *bytes) {
  // Reads exactly 16 bytes from the pointer.
  return datamodel::Uuid::from_bytes(std::string_view(reinterpret_cast<const char *>(bytes), 16));
}

std::map<std::string, std::string> tag_map(int32_t count, const tq_sync_tag *tags) {
  if (count < 0)
    throw datamodel::InvalidArgument("number of tags can not be negative");
  if (count > 0 && tags == nullptr)
    throw datamodel::InvalidArgument(
        "tags pointer can not be null when number of tags is non zero");
  std::map<std::string, std::string> map;
  for (int32_t i = 0; i < count; ++i) {
    if (tags[i].key == nullptr || tags[i].value == nullptr)
      throw datamodel::InvalidArgument("nullptr in key value pair");
    // strnlen stops at tagLimit, so an unterminated string is never read past 1024 bytes.
    const std::size_t keyLength = strnlen(tags[i].key, tagLimit);
    if (keyLength >= tagLimit)
      throw datamodel::InvalidArgument("a sync tag key can be at the most " +
                                       std::to_string(tagLimit) +
                                       " bytes including null terminator");
    const std::size_t valueLength = strnlen(tags[i].value, tagLimit);
    if (valueLength >= tagLimit)
      throw datamodel::InvalidArgument("a sync tag value can be at the most " +
                                       std::to_string(tagLimit) +
                                       " bytes including null terminator");
    // A repeated key keeps the last value given.
    map[std::string(tags[i].key, keyLength)] = std::string(tags[i].value, valueLength);
  }
  return map;
}

BlobRecord record_from_descriptor(const tq_sync_object *object) {
  if (object == nullptr)
    throw datamodel::InvalidArgument("provided sync object is NULL");
  // Checks run in order: NULL, zero size, size over max_blob_size, nil uuid; the type uuid may be
  // nil.
  if (object->size == 0)
    throw datamodel::InvalidArgument("sync object size is 0");
  if (object->size > max_blob_size)
    throw datamodel::InvalidArgument("sync object size " + std::to_string(object->size) +
                                     " exceeds current maximum of " +
                                     std::to_string(max_blob_size));
  BlobRecord record;
  record.uuid = uuid_from(object->uuid);
  if (record.uuid.is_nil())
    throw datamodel::InvalidArgument("object uuid should consist of random bytes, not zeros");
  record.type_uuid = uuid_from(object->type_uuid);
  record.tags = tag_map(object->num_tags, object->tags);
  // The empty key is refused here rather than in tag_map, so tag_map's other callers still accept
  // it.
  if (record.tags.count(std::string()) != 0)
    throw datamodel::InvalidArgument("empty tag keys are not allowed");
  record.size = object->size;
  // Needed because tags was assigned directly, without going through the copy operations that
  // rebuild the array.
  record.rebuild();
  return record;
}

BlobRecord record_from_blob(const blobprotocol::Blob &blob) {
  BlobRecord record;
  record.owner = blob.owner();
  record.uuid = datamodel::Uuid::from_bytes(blob.blob_uuid());
  record.type_uuid = datamodel::Uuid::from_bytes(blob.type_uuid());
  // The service's size is cast to unsigned as is.
  record.size = static_cast<uint64_t>(blob.size());
  for (const blobprotocol::BlobTag &tag : blob.tags())
    record.tags[tag.key()] = tag.value();
  record.rebuild();
  return record;
}

uint64_t register_sync(std::shared_ptr<sync_object> object, sync_kind kind) {
  // The address is unique while the object is in the table, but the same number may come back for
  // a later object once an earlier one is destroyed.
  const uint64_t handle = reinterpret_cast<uintptr_t>(object.get());
  sync_table &t = table();
  std::lock_guard lock(t.mutex);
  // Registering the same object again replaces its entry.
  t.entries[handle] = sync_entry{std::move(object), kind};
  return handle;
}

std::shared_ptr<sync_object> find_sync(uint64_t handle, sync_kind *kind) {
  sync_table &t = table();
  std::lock_guard lock(t.mutex);
  const auto found = t.entries.find(handle);
  if (found == t.entries.end())
    throw datamodel::InvalidArgument("invalid sync handle");
  *kind = found->second.kind;
  // The copied reference keeps the object alive for the caller even if another thread removes the
  // handle meanwhile.
  return found->second.object;
}

std::shared_ptr<sync_object> remove_sync(uint64_t handle, sync_kind *kind) {
  std::shared_ptr<sync_object> object;
  sync_table &t = table();
  std::lock_guard lock(t.mutex);
  const auto found = t.entries.find(handle);
  if (found == t.entries.end())
    throw datamodel::InvalidArgument("invalid sync handle");
  *kind = found->second.kind;
  // The reference leaves the table under the lock, but the caller destroys the object after the
  // lock is released, so a transfer's joining destructor never holds up the table.
  object.swap(found->second.object);
  t.entries.erase(found);
  return object;
}

std::string blob_token(uint64_t session) {
  // The session stays locked while locked lives, until the payload has been copied out.
  locked_session locked = lock_registered_session(session);
  // Restored from a saved blob without one: nothing to prove who asks.
  if (!locked->auth_token)
    throw datamodel::NotReady("session has no active token");
  return locked->auth_token->payload;
}

} // namespace tq
