// Blob records, the sync handle table, the blob catalogue and transfers over
// pre-signed URLs, end to end against the local test cloud.
#include "Blobs.h"
#include "Sessions.h"
#include "TestSupport.h"
#include "TqTestSupport.h"
#include "datamodel/Errors.h"

#include <chrono>
#include <cstring>
#include <thread>

using tamsel::test::CloudClient;
using tamsel::test::countCalls;
using tamsel::test::isChildProcess;
using tamsel::test::lastError;
using tamsel::test::LogCapture;
using tamsel::test::recordLines;
using tamsel::test::runWithTestCloud;

namespace {

using Clock = std::chrono::steady_clock;

// object points into bytes and tags, so a Blob must outlive every call that reads object.
// type_uuid stays zero unless withType sets it; the descriptor rules accept that.
struct Blob {
  std::string bytes;
  tq_sync_object object{};
  std::vector<tq_sync_tag> tags;

  // The bytes follow i * 31 + 7, so they are not uniform. The uuid bytes run first..first+15, so
  // different first values give different uuids.
  explicit Blob(std::size_t size, uint8_t first = 1) : bytes(size, '\0') {
    for (std::size_t i = 0; i < size; ++i)
      bytes[i] = static_cast<char>(i * 31 + 7);
    for (uint8_t i = 0; i < 16; ++i)
      object.uuid[i] = static_cast<uint8_t>(first + i);
    object.size = size;
    object.data = bytes.data();
  }
  // Fills all 16 type bytes with t, so blobs sharing t share a type.
  Blob &withType(uint8_t t) {
    std::memset(object.type_uuid, t, 16);
    return *this;
  }
  // Keeps the list alive inside the Blob and points object at it, with num_tags taken from its
  // size.
  Blob &withTags(std::vector<tq_sync_tag> list) {
    tags = std::move(list);
    object.num_tags = static_cast<int32_t>(tags.size());
    object.tags = tags.data();
    return *this;
  }
};

// Returns an empty string when the descriptor is accepted, otherwise the message of the error it
// raised.
std::string refusal(const tq_sync_object *object) {
  try {
    tq::record_from_descriptor(object);
    return "";
  } catch (const datamodel::TamselBaseError &e) {
    return e.what();
  }
}

TEST(BlobRecords, DescriptorRules) {
  Blob blob(1);
  // 10737418240 is 10 × 1073741824, the maximum the message names. One byte more is refused.
  blob.object.size = 10737418240ull;
  EXPECT_EQ(refusal(&blob.object), "");
  blob.object.size = 10737418241ull;
  EXPECT_EQ(refusal(&blob.object),
            "sync object size 10737418241 exceeds current maximum of 10737418240");
  blob.object.size = 0;
  EXPECT_EQ(refusal(&blob.object), "sync object size is 0");
  EXPECT_EQ(refusal(nullptr), "provided sync object is NULL");
  blob.object.size = 1;
  blob.withType(0);
  EXPECT_EQ(refusal(&blob.object), "");
  std::memset(blob.object.uuid, 0, 16);
  EXPECT_EQ(refusal(&blob.object), "object uuid should consist of random bytes, not zeros");
  // Any nonzero byte makes the uuid acceptable again for the tag cases below.
  blob.object.uuid[15] = 1;

  // The limit counts the terminator. 1023 characters plus it is 1024 and accepted; 1024 characters
  // is 1025 and refused.
  const std::string k1023(1023, 'k'), k1024(1024, 'k');
  const std::pair<std::vector<tq_sync_tag>, std::string> cases[] = {
      {{{k1023.c_str(), k1023.c_str()}}, ""},
      {{{k1024.c_str(), "v"}},
       "a sync tag key can be at the most 1024 bytes including null terminator"},
      {{{"k", k1024.c_str()}},
       "a sync tag value can be at the most 1024 bytes including null terminator"},
      {{{"k", nullptr}}, "nullptr in key value pair"},
      {{{"", "v"}}, "empty tag keys are not allowed"},
  };
  for (const auto &[tags, text] : cases) {
    blob.withTags(tags);
    EXPECT_EQ(refusal(&blob.object), text);
  }
  blob.object.num_tags = -1;
  EXPECT_EQ(refusal(&blob.object), "number of tags can not be negative");
  // Zero tags with a null pointer pass. One tag with the same null pointer is refused.
  blob.object.num_tags = 0;
  blob.object.tags = nullptr;
  EXPECT_EQ(refusal(&blob.object), "");
  blob.object.num_tags = 1;
  EXPECT_EQ(refusal(&blob.object), "tags pointer can not be null when number of tags is non zero");

  // Later values win; the view lists each key once, ascending.
  blob.withTags({{"b", "1"}, {"a", "2"}, {"b", "3"}});
  const tq::BlobRecord record = tq::record_from_descriptor(&blob.object);
  // The view comes from a copy, so the sorted, deduplicated tags must survive copying. The record
  // keeps size but not the data pointer.
  const tq::BlobRecord copy = record;
  const tq_sync_object view = copy.view();
  ASSERT_EQ(view.num_tags, 2);
  EXPECT_STREQ(view.tags[0].key, "a");
  EXPECT_STREQ(view.tags[1].key, "b");
  EXPECT_STREQ(view.tags[1].value, "3");
  EXPECT_EQ(view.data, nullptr);
  EXPECT_EQ(view.size, 1u);
  EXPECT_EQ(std::memcmp(view.uuid, blob.object.uuid, 16), 0);
}

class SyncHandles : public tamsel::test::TqTest {};

// Freeing handle 0 and an unknown handle each log the double-free warning, so exactly two lines
// are expected.
TEST_F(SyncHandles, UnknownHandlesAndFrees) {
  LogCapture capture(TQ_LOG_WARN);
  tq_sync_free(0);
  tq_sync_free(12345);
  int doubleFrees = 0;
  for (const auto &[level, text] : capture.lines())
    doubleFrees += text == "user tried to free non existant sync handle (double free?)";
  EXPECT_EQ(doubleFrees, 2);
  EXPECT_EQ(tq_sync_cancel(12345), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid sync handle");
  EXPECT_EQ(tq_sync_num_hits(12345), 0);
  EXPECT_EQ(tq_sync_checkout(12345), nullptr);
  tq_sync_state state;
  EXPECT_EQ(tq_sync_get_state(12345, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "state pointer is NULL");
  EXPECT_EQ(tq_sync_get_state(12345, &state), TQ_INVALID_ARGUMENT);
  uint64_t s = 0, sync = 0;
  ASSERT_EQ(tq_session_create(&s, nullptr, 0), TQ_SUCCESS);
  const uint8_t uuid[16] = {1};
  // Argument checks come before the registration check. With this unregistered session, the null
  // pointer and the null callback still get their own messages.
  EXPECT_EQ(tq_sync_download(s, &sync, uuid), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "operation requires registered session");
  EXPECT_EQ(tq_sync_lookup(s, nullptr, uuid), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "sync handle pointer is NULL");
  EXPECT_EQ(tq_sync_cb_download(s, &sync, uuid, nullptr, nullptr), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "callback function may not be NULL");
  // Registered, but restored without a token: nothing to send.
  tq::lock_session(s)->registered = true;
  EXPECT_EQ(tq_sync_delete(s, uuid), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "session has no active token");
  tq_session_destroy(s);
  tq_terminate();
  // After tq_terminate an unknown handle yields not-ready instead of invalid argument.
  EXPECT_EQ(tq_sync_cancel(1), TQ_NOT_READY_ERROR);
}

// result starts as an error, so a failed wait never reads as success.
tq_result_enum waitFor(uint64_t sync) {
  tq_result_enum result = TQ_GENERAL_ERROR;
  EXPECT_EQ(tq_sync_wait(sync, &result), TQ_SUCCESS) << lastError();
  return result;
}

// Returns the finished upload's handle unfreed. The caller frees it.
uint64_t upload(uint64_t session, Blob &blob) {
  uint64_t sync = 0;
  EXPECT_EQ(tq_sync_upload(session, &sync, &blob.object), TQ_SUCCESS) << lastError();
  EXPECT_EQ(waitFor(sync), TQ_SUCCESS) << lastError();
  return sync;
}

std::vector<std::string> uuidsOf(const tq_sync_object *page, int count) {
  std::vector<std::string> uuids;
  for (int i = 0; i < count; ++i)
    uuids.push_back(tq::uuid_from(page[i].uuid).to_text());
  return uuids;
}

TEST(CloudBlobs, UploadListLookupDownloadDelete) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  const uint64_t s = client.registered();
  // a and b share type 7 and room=living. c has the zero type and room=kitchen, so the filtered
  // listing finds only a and b.
  Blob a(100000, 1), b(3000, 40), c(10, 80);
  a.withType(7).withTags({{"room", "living"}, {"kind", "measurement"}});
  b.withType(7).withTags({{"room", "living"}});
  c.withTags({{"room", "kitchen"}});
  const uint64_t up = upload(s, a);
  tq_sync_state state{};
  ASSERT_EQ(tq_sync_get_state(up, &state), TQ_SUCCESS);
  // direction is 1 for an upload and 2 for a download. An upload has nothing to check out.
  EXPECT_EQ(state.direction, 1);
  EXPECT_EQ(state.done, 1);
  EXPECT_FLOAT_EQ(state.progress, 1.0f);
  EXPECT_EQ(tq_sync_checkout(up), nullptr);
  tq_sync_free(up);
  tq_sync_free(upload(s, b));
  tq_sync_free(upload(s, c));

  // Listing by type and tag, one page after the first (counting) request.
  tq_sync_query query{};
  std::memset(query.type_uuid, 7, 16);
  const tq_sync_tag living{"room", "living"};
  query.num_tags = 1;
  query.tags = &living;
  uint64_t listing = 0;
  ASSERT_EQ(tq_sync_list(s, &listing, &query), TQ_SUCCESS) << lastError();
  EXPECT_EQ(tq_sync_num_hits(listing), 2);
  const tq_sync_object *page = nullptr;
  // size is in and out: the maximum wanted, then the count delivered. A second call returning 0
  // and a null page means the listing is exhausted.
  int size = 10;
  ASSERT_EQ(tq_sync_get_page(listing, &page, &size), TQ_SUCCESS) << lastError();
  ASSERT_EQ(size, 2);
  EXPECT_EQ(uuidsOf(page, size),
            (std::vector<std::string>{tq::uuid_from(a.object.uuid).to_text(),
                                      tq::uuid_from(b.object.uuid).to_text()}));
  EXPECT_STREQ(page[0].owner, CloudClient::email);
  EXPECT_EQ(page[0].size, 100000u);
  ASSERT_EQ(page[0].num_tags, 2);
  // Tags come back sorted by key, so "kind" precedes "room".
  EXPECT_STREQ(page[0].tags[0].key, "kind");
  size = 10;
  ASSERT_EQ(tq_sync_get_page(listing, &page, &size), TQ_SUCCESS);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(page, nullptr);
  EXPECT_EQ(tq_sync_cancel(listing), TQ_SUCCESS);
  tq_sync_free(listing);

  // A query without filters sends none.
  tq_sync_query all{};
  ASSERT_EQ(tq_sync_list(s, &listing, &all), TQ_SUCCESS);
  EXPECT_EQ(tq_sync_num_hits(listing), 3);
  tq_sync_free(listing);
  const auto lines = recordLines();
  // The last recorded request is GetBlobs for the unfiltered query, with every filter field empty.
  EXPECT_EQ(lines.back(), (std::vector<std::string>{"GetBlobs", "page_size=0",
                                                    "page_token=", "type_uuid=", "tags="}));

  // Lookup hands results out page by page; a negative size is refused.
  uint64_t lookup = 0;
  ASSERT_EQ(tq_sync_lookup(s, &lookup, b.object.uuid), TQ_SUCCESS) << lastError();
  EXPECT_EQ(tq_sync_num_hits(lookup), 1);
  size = -1;
  EXPECT_EQ(tq_sync_get_page(lookup, &page, &size), TQ_INVALID_ARGUMENT);
  size = 1;
  ASSERT_EQ(tq_sync_get_page(lookup, &page, &size), TQ_SUCCESS);
  ASSERT_EQ(size, 1);
  EXPECT_EQ(page[0].size, 3000u);
  size = 1;
  ASSERT_EQ(tq_sync_get_page(lookup, &page, &size), TQ_SUCCESS);
  EXPECT_EQ(size, 0);
  // A lookup handle is not a transfer, so checkout refuses it and sets the error.
  EXPECT_EQ(tq_sync_checkout(lookup), nullptr);
  EXPECT_EQ(lastError(), "sync handle is not a transfer");
  tq_sync_free(lookup);

  // Direct download: the bytes, the record and full progress.
  uint64_t down = 0;
  ASSERT_EQ(tq_sync_download(s, &down, a.object.uuid), TQ_SUCCESS) << lastError();
  EXPECT_EQ(waitFor(down), TQ_SUCCESS);
  const tq_sync_object *got = tq_sync_checkout(down);
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->size, a.bytes.size());
  EXPECT_EQ(std::string(static_cast<const char *>(got->data), got->size), a.bytes);
  // A repeated checkout returns the same data pointer. A transfer reports no hits.
  EXPECT_EQ(tq_sync_checkout(down)->data, got->data);
  EXPECT_EQ(got->num_tags, 2);
  ASSERT_EQ(tq_sync_get_state(down, &state), TQ_SUCCESS);
  EXPECT_EQ(state.direction, 2);
  EXPECT_FLOAT_EQ(state.progress, 1.0f);
  EXPECT_EQ(tq_sync_num_hits(down), 0);
  tq_sync_free(down);

  // Delete: the lookup then finds nothing, and a download is refused.
  ASSERT_EQ(tq_sync_delete(s, b.object.uuid), TQ_SUCCESS) << lastError();
  ASSERT_EQ(tq_sync_lookup(s, &lookup, b.object.uuid), TQ_SUCCESS);
  EXPECT_EQ(tq_sync_num_hits(lookup), 0);
  tq_sync_free(lookup);
  // After the delete, both a download and a second delete report the blob as non-existent.
  EXPECT_EQ(tq_sync_download(s, &down, b.object.uuid), TQ_NON_EXISTENT);
  EXPECT_EQ(tq_sync_delete(s, b.object.uuid), TQ_NON_EXISTENT);
}

struct Source {
  std::string bytes;
  std::size_t at = 0;
  // A nonzero answer is returned in place of the byte count, to fake a failing source.
  int answer = 0; // 0: the honest count
};

int readSource(void *buffer, int size, void *user) {
  auto &source = *static_cast<Source *>(user);
  if (source.answer != 0)
    return source.answer;
  // Copies exactly size bytes with no bound check. It relies on the library asking, in total, for
  // no more than the blob's length.
  std::memcpy(buffer, source.bytes.data() + source.at, static_cast<std::size_t>(size));
  source.at += static_cast<std::size_t>(size);
  return size;
}

struct Sink {
  std::string bytes;
  int shortBy = 0;
};

int writeSink(const void *data, int size, void *user) {
  auto &sink = *static_cast<Sink *>(user);
  sink.bytes.append(static_cast<const char *>(data), static_cast<std::size_t>(size));
  // Keeps every byte but reports shortBy fewer, so the library sees a short write.
  return size - sink.shortBy;
}

TEST(CloudBlobs, CallbackTransfers) {
  if (!isChildProcess())
    return runWithTestCloud();
  CloudClient client;
  const uint64_t s = client.registered();
  Blob blob(200000, 3);
  Source source{blob.bytes};
  uint64_t sync = 0;
  ASSERT_EQ(tq_sync_cb_upload(s, &sync, &blob.object, &readSource, &source), TQ_SUCCESS);
  EXPECT_EQ(waitFor(sync), TQ_SUCCESS) << lastError();
  // at equal to the blob size shows the upload read the whole source exactly once.
  EXPECT_EQ(source.at, blob.bytes.size());
  tq_sync_free(sync);

  // A source's failure becomes the transfer's result: -N gives N, a short
  // count gives the callback error.
  for (const auto &[answer, result] :
       {std::pair{-2, TQ_INVALID_ARGUMENT}, {0, TQ_CALLBACK_ERROR}}) {
    SCOPED_TRACE(answer);
    Blob other(1000, 60);
    // For the 0 row, Zero::fill answers 0 to every request, a short count, and failing is never
    // passed to the library.
    Source failing{other.bytes, 0, answer == 0 ? -1000 : answer};
    struct Zero {
      static int fill(void *, int, void *) { return 0; }
    };
    uint64_t t = 0;
    ASSERT_EQ(answer == 0 ? tq_sync_cb_upload(s, &t, &other.object, &Zero::fill, nullptr)
                          : tq_sync_cb_upload(s, &t, &other.object, &readSource, &failing),
              TQ_SUCCESS);
    EXPECT_EQ(waitFor(t), result);
    tq_sync_free(t);
  }

  Sink sink;
  ASSERT_EQ(tq_sync_cb_download(s, &sync, blob.object.uuid, &writeSink, &sink), TQ_SUCCESS);
  EXPECT_EQ(waitFor(sync), TQ_SUCCESS);
  EXPECT_EQ(sink.bytes, blob.bytes);
  const tq_sync_object *got = tq_sync_checkout(sync);
  ASSERT_NE(got, nullptr);
  // A callback download hands the bytes to the sink, so the checked-out record carries no data.
  EXPECT_EQ(got->data, nullptr);
  tq_sync_free(sync);

  Sink shortSink{{}, 1};
  ASSERT_EQ(tq_sync_cb_download(s, &sync, blob.object.uuid, &writeSink, &shortSink), TQ_SUCCESS);
  // A sink short by one byte fails the transfer, and checkout then returns nothing.
  EXPECT_EQ(waitFor(sync), TQ_CALLBACK_ERROR);
  EXPECT_EQ(tq_sync_checkout(sync), nullptr);
  tq_sync_free(sync);
}

// Scripted cloud behaviour: one case per child, named by TQ_TEST_CASE.
TEST(CloudBlobs, ScriptedAnswers) {
  // Each case pairs a name, passed to the child as TQ_TEST_CASE, with the options that script the
  // cloud.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"collision", {"--grant-other-uuid", "true"}}, {"total", {"--blob-total", "2147483648"}},
      {"missing", {"--http-status", "404"}},         {"short", {"--http-body-length", "500"}},
      {"long", {"--http-body-length", "1500"}},      {"stall", {"--http-stall", "true"}},
  };
  if (!isChildProcess()) {
    for (const auto &[name, options] : cases) {
      SCOPED_TRACE(name);
      runWithTestCloud(options, {"TQ_TEST_CASE=" + name});
    }
    return;
  }
  const std::string name = std::getenv("TQ_TEST_CASE");
  CloudClient client;
  LogCapture capture(TQ_LOG_WARN);
  const uint64_t s = client.registered();
  Blob blob(1000, 9);
  uint64_t sync = 0;
  ASSERT_EQ(tq_sync_upload(s, &sync, &blob.object), TQ_SUCCESS) << lastError();
  EXPECT_EQ(waitFor(sync), TQ_SUCCESS);
  tq_sync_state state{};
  ASSERT_EQ(tq_sync_get_state(sync, &state), TQ_SUCCESS);
  // The handle's state holds the uuid the cloud granted. It differs from the requested one only in
  // the collision case.
  const bool collided = std::memcmp(state.uuid, blob.object.uuid, 16) != 0;
  EXPECT_EQ(collided, name == "collision");
  const std::string granted = tq::uuid_from(state.uuid).to_text();
  tq_sync_free(sync);
  if (name == "collision") {
    EXPECT_TRUE(capture.contains(TQ_LOG_WARN, "uuid collision during upload " +
                                                  tq::uuid_from(blob.object.uuid).to_text() +
                                                  " requested, using " + granted + " instead"));
    return;
  }
  if (name == "total") {
    tq_sync_query all{};
    // 2147483648 is one past the largest 32-bit signed int. Both the listing and the lookup refuse
    // such a total.
    EXPECT_EQ(tq_sync_list(s, &sync, &all), TQ_GENERAL_ERROR);
    EXPECT_EQ(lastError(), "excesive number of hits");
    EXPECT_EQ(tq_sync_lookup(s, &sync, blob.object.uuid), TQ_GENERAL_ERROR);
    return;
  }
  ASSERT_EQ(tq_sync_download(s, &sync, blob.object.uuid), TQ_SUCCESS) << lastError();
  if (name == "stall") {
    // Half the body arrives, then nothing: the checkout waits for the end,
    // and a cancel ends the transfer without the server's help.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(tq_sync_checkout(sync), nullptr);
    ASSERT_EQ(tq_sync_get_state(sync, &state), TQ_SUCCESS);
    EXPECT_EQ(state.done, 0);
    const auto start = Clock::now();
    EXPECT_EQ(tq_sync_cancel(sync), TQ_SUCCESS);
    EXPECT_EQ(waitFor(sync), TQ_CANCELLED);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
    tq_sync_free(sync);
    return;
  }
  // A 404 means the blob is missing. A body of 500 or 1500 bytes for this 1000-byte blob fails
  // validation, and no record is handed out.
  const std::map<std::string, tq_result_enum> expected = {{"missing", TQ_NON_EXISTENT},
                                                          {"short", TQ_VALIDATION_FAILED},
                                                          {"long", TQ_VALIDATION_FAILED}};
  EXPECT_EQ(waitFor(sync), expected.at(name));
  EXPECT_EQ(tq_sync_checkout(sync), nullptr);
  tq_sync_free(sync);
}

} // namespace
