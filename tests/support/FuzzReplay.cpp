// Where the compiler has no fuzzing engine: runs the fuzz entry over the seed
// files and over a fixed number of byte-level mutations of them.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// Supplied by the fuzz target linked into this program.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <seed folder> [mutations]\n", argv[0]);
    return 2;
  }
  // Defaults to 2000 mutations; a non-numeric count gives 0 from atol, so only the seeds run.
  const long mutations = argc > 2 ? std::atol(argv[2]) : 2000;
  std::vector<QByteArray> seeds;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const QString &name : folder.entryList(QDir::Files)) {
    QFile file(folder.filePath(name));
    // Unreadable files are skipped, and if no seed remains the program ends with status 2 below.
    if (file.open(QIODevice::ReadOnly))
      seeds.push_back(file.readAll());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no seeds in %s\n", argv[1]);
    return 2;
  }
  const auto run = [](const QByteArray &input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()),
                           static_cast<size_t>(input.size()));
  };
  for (const QByteArray &seed : seeds)
    run(seed);
  // A fixed xorshift seed makes every run try the same mutations.
  uint64_t state = 0x9e3779b97f4a7c15ULL;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  const char alphabet[] = "0123456789.,-+eEinfa \t\r\n\0x";
  for (long i = 0; i < mutations; ++i) {
    QByteArray input = seeds[next() % seeds.size()];
    // Each mutated input gets one to eight edits.
    const int edits = 1 + int(next() % 8);
    for (int e = 0; e < edits; ++e) {
      // One edit in four uses any byte, and the rest use a character of the alphabet; subtracting
      // one leaves out its terminating null.
      const char byte =
          (next() % 4 == 0) ? char(next() & 0xff) : alphabet[next() % (sizeof alphabet - 1)];
      // An empty input can only have a byte inserted at 0; replacing and removing are skipped for
      // it.
      const qsizetype at = input.isEmpty() ? 0 : qsizetype(next() % uint64_t(input.size()));
      switch (next() % 3) {
      case 0:
        input.insert(at, byte);
        break;
      case 1:
        if (!input.isEmpty())
          input[at] = byte;
        break;
      default:
        if (!input.isEmpty())
          input.remove(at, 1);
      }
    }
    run(input);
  }
  return 0;
}
