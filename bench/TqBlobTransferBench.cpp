// 256 MiB uploaded and downloaded by tq's blob transfers over the local test
// cloud's HTTP blob server on 127.0.0.1, against the curl program moving the
// same file through URLs from the same server in the same run; and the peak
// extra memory of a direct upload.
#include "Blobs.h"
#include "Sessions.h"
#include "TqBenchCloud.h"
#include "records/BenchMemory.h"
#include "tq.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// 256 << 20 = 268,435,456 bytes.
constexpr std::size_t blobSize = 256u << 20;

struct Fixture {
  std::unique_ptr<tamsel::test::TestCloud> cloud;
  QTemporaryDir work;
  std::string file;
  uint64_t session = 0;
  std::string bytes = std::string(blobSize, '\0');
  tq_sync_object object{};
  uint8_t next = 1;

  Fixture() {
    cloud = tamsel::bench::startCloudWithRegisteredSession(session);
    // One byte per 4,096-byte page holds the page number cut to a char: page 300 gets 300 & 0xFF =
    // 44; every other byte stays zero.
    for (std::size_t i = 0; i < bytes.size(); i += 4096)
      bytes[i] = static_cast<char>(i >> 12);
    file = (work.path() + QStringLiteral("/blob.bin")).toStdString();
    // The same bytes are written to a file, so curl uploads exactly what tq uploads from memory.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    // object points into bytes, so bytes must not be resized while uploads can read it.
    object.size = bytes.size();
    object.data = bytes.data();
  }

  // A fresh uuid for every upload.
  const tq_sync_object &nextObject() {
    // The counter is post-incremented and fills all 16 uuid bytes: the first call gives sixteen
    // 1s, the second sixteen 2s.
    std::memset(object.uuid, next++, 16);
    return object;
  }

  // The uuid of a blob the server holds, uploaded once before the first
  // download, so that a download case also runs on its own.
  const uint8_t *downloadable() {
    if (!uploaded) {
      uint64_t sync = 0;
      tq_result_enum result = TQ_GENERAL_ERROR;
      const tq_sync_object &blob = nextObject();
      // uploaded is true only if starting the upload, waiting for it and its result all succeed;
      // on failure it stays false, so the next call tries again with a new uuid.
      uploaded = tq_sync_upload(session, &sync, &blob) == TQ_SUCCESS &&
                 tq_sync_wait(sync, &result) == TQ_SUCCESS && result == TQ_SUCCESS;
      // Freed whether or not the upload succeeded.
      tq_sync_free(sync);
      std::memcpy(downloadUuid, blob.uuid, 16);
    }
    return uploaded ? downloadUuid : nullptr;
  }

private:
  bool uploaded = false;
  uint8_t downloadUuid[16] = {};
};

// Built on the first call and shared by all four cases, so the cloud, session, file and
// downloadable blob are set up once.
Fixture &fixture() {
  static Fixture f;
  return f;
}

std::string uploadUrl(Fixture &f) {
  // Each curl upload also draws a new uuid from the fixture, so tq and curl never reuse each
  // other's uuids within a run.
  tq::BlobRecord record = tq::record_from_descriptor(&f.nextObject());
  blobprotocol::BlobUploadRequest request;
  request.set_auth_token_payload(tq::blob_token(f.session));
  request.set_blob_uuid(record.uuid.to_bytes());
  request.set_type_uuid(std::string(16, '\0'));
  request.set_size(static_cast<int64_t>(record.size));
  return tq::blob_call(&tq::blob_stub_type::GetBlobUploadUrl, request).url();
}

std::string downloadUrl(Fixture &f, const uint8_t *uuid) {
  blobprotocol::BlobDownloadRequest request;
  request.set_auth_token_payload(tq::blob_token(f.session));
  request.set_blob_uuid(tq::uuid_from(uuid).to_bytes());
  return tq::blob_call(&tq::blob_stub_type::GetBlobDownloadUrl, request).url();
}

// Runs through the shell; with -f curl exits non-zero on an HTTP error status, which marks the
// case failed without stopping its loop.
void runCurl(benchmark::State &state, const std::string &arguments) {
  if (std::system(("curl -sS -f " + arguments).c_str()) != 0)
    state.SkipWithError("curl failed");
}

void BM_ReferenceCurlUpload(benchmark::State &state) {
  Fixture &f = fixture();
  for (auto _ : state) {
    // Asking for the URL is left out of the timing, so only curl's transfer is measured.
    state.PauseTiming();
    const std::string url = uploadUrl(f);
    state.ResumeTiming();
    runCurl(state, "-o /dev/null -T '" + f.file + "' '" + url + "'");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(blobSize));
}

void BM_TqSyncUpload(benchmark::State &state) {
  Fixture &f = fixture();
  long long extra = 0;
  for (auto _ : state) {
    // Resetting the peak before the reading makes residentPeak − before the growth during this
    // upload alone: a peak of 300 MiB over 280 MiB before gives 20 MiB; the largest over the
    // iterations is kept.
    benchmemory::resetPeak();
    const long long before = benchmemory::residentNow();
    uint64_t sync = 0;
    tq_result_enum result = TQ_GENERAL_ERROR;
    if (tq_sync_upload(f.session, &sync, &f.nextObject()) != TQ_SUCCESS ||
        tq_sync_wait(sync, &result) != TQ_SUCCESS || result != TQ_SUCCESS)
      state.SkipWithError("upload failed");
    extra = std::max(extra, benchmemory::residentPeak() - before);
    tq_sync_free(sync);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(blobSize));
  state.counters["peak_extra_MiB"] = double(extra) / double(1 << 20);
  state.counters["blob_MiB"] = double(blobSize) / double(1 << 20);
}

void BM_ReferenceCurlDownload(benchmark::State &state) {
  Fixture &f = fixture();
  // Called before the loop, so the one-time upload it may perform is never timed.
  const uint8_t *uuid = f.downloadable();
  if (uuid == nullptr) {
    state.SkipWithError("no blob to download");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    const std::string url = downloadUrl(f, uuid);
    state.ResumeTiming();
    runCurl(state, "-o /dev/null '" + url + "'");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(blobSize));
}

void BM_TqSyncDownload(benchmark::State &state) {
  Fixture &f = fixture();
  const uint8_t *uuid = f.downloadable();
  if (uuid == nullptr) {
    state.SkipWithError("no blob to download");
    return;
  }
  for (auto _ : state) {
    uint64_t sync = 0;
    tq_result_enum result = TQ_GENERAL_ERROR;
    if (tq_sync_download(f.session, &sync, uuid) != TQ_SUCCESS ||
        tq_sync_wait(sync, &result) != TQ_SUCCESS || result != TQ_SUCCESS)
      state.SkipWithError("download failed");
    tq_sync_free(sync);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(blobSize));
}

// Wall-clock time, because curl's work runs in another process and tq's may run outside the
// measuring thread.
BENCHMARK(BM_ReferenceCurlUpload)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_TqSyncUpload)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_ReferenceCurlDownload)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_TqSyncDownload)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // fixture() builds the fixture here if no case did, then the session is destroyed before the
  // library ends.
  tq_session_destroy(fixture().session);
  tq_terminate();
  return 0;
}
