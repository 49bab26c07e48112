/*
 * Tests the file helpers of util/FileUtils.h: where the application's folders lie, how file names
 * get a suffix, a free counter or safe characters, how whole text and binary files are written,
 * read and copied, and what the process memory figures report. Writing goes through callbacks that
 * fill a stream, and a failed or throwing callback must leave the target as it was with no
 * temporary file beside it. Failures come back as false or empty results. Expected folder paths
 * are built from tamsel::test::tempHome().
 */
#include "util/FileUtils.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using tamsel::test::fileBytes;

namespace {

// A failing ASSERT here only returns from this helper, not from the calling test; QFile closes and
// flushes the bytes when it goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

} // namespace

TEST(Folders, LieUnderTheHomeAndApplicationDataFolders) {
  const QString root = tamsel::test::tempHome() + QStringLiteral("/Tamsel");
  EXPECT_EQ(appRootDir().path(), root);
  EXPECT_EQ(logsDir().path(), root + QStringLiteral("/logs"));
  EXPECT_EQ(projectsDir().path(), root + QStringLiteral("/projects"));
  EXPECT_EQ(targetsDir().path(), root + QStringLiteral("/targets"));
  EXPECT_EQ(updateDir().path(), root + QStringLiteral("/update"));
  EXPECT_EQ(usersDir().path(), root + QStringLiteral("/users"));
  EXPECT_FALSE(appRootDir().exists()); // nothing is created by asking

  // appDataDir follows the application name, so the name is set before the two checks below.
  QCoreApplication::setApplicationName(QStringLiteral("TamselKestro"));
  const QString data = tamsel::test::tempHome() + QStringLiteral("/.local/share/TamselKestro");
  EXPECT_EQ(appDataDir().path(), data);
  EXPECT_EQ(sessionDir().path(), data + QStringLiteral("/.session"));
}

TEST(FileNames, SuffixIsEnsuredOnce) {
  const QDir folder(QStringLiteral("/x"));
  // The suffix is accepted with or without its dot and is not added twice; an empty suffix leaves
  // the name as given.
  EXPECT_EQ(filePathWithSuffix(folder, QStringLiteral(".log"), QStringLiteral("a")),
            QStringLiteral("/x/a.log"));
  EXPECT_EQ(filePathWithSuffix(folder, QStringLiteral("log"), QStringLiteral("a")),
            QStringLiteral("/x/a.log"));
  EXPECT_EQ(filePathWithSuffix(folder, QStringLiteral("log"), QStringLiteral("a.log")),
            QStringLiteral("/x/a.log"));
  EXPECT_EQ(filePathWithSuffix(folder, QString(), QStringLiteral("a.b")), QStringLiteral("/x/a.b"));
}

TEST(FileNames, UniqueFileCountsUpFromTwo) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  // With a.log free the name is used as is; each existing file moves the counter up, starting at
  // 2, so a(2) and then a(3).
  EXPECT_EQ(uniqueFile(folder, QStringLiteral("a"), QStringLiteral(".log")).fileName(),
            QStringLiteral("a.log"));
  writeBytes(folder.filePath(QStringLiteral("a.log")), "x");
  EXPECT_EQ(uniqueFile(folder, QStringLiteral("a"), QStringLiteral(".log")).fileName(),
            QStringLiteral("a(2).log"));
  writeBytes(folder.filePath(QStringLiteral("a(2).log")), "x");
  EXPECT_EQ(uniqueFile(folder, QStringLiteral("a"), QStringLiteral(".log")).fileName(),
            QStringLiteral("a(3).log"));
  // The current file counts as free.
  const QFileInfo current(folder.filePath(QStringLiteral("a.log")));
  EXPECT_EQ(uniqueFile(folder, QStringLiteral("a"), QStringLiteral(".log"), current).fileName(),
            QStringLiteral("a.log"));
  // Spaces and digits in the base name don't disturb the counter, and a suffix without its dot is
  // still added as .log.
  writeBytes(folder.filePath(QStringLiteral("2024-05-01 open.log")), "x");
  EXPECT_EQ(uniqueFile(folder, QStringLiteral("2024-05-01 open"), QStringLiteral("log")).fileName(),
            QStringLiteral("2024-05-01 open(2).log"));
}

TEST(FileNames, SanitisedNamesReplaceUnsafeCharacters) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  // Each unsafe character becomes one underscore: in "Living room: left/right" the space, colon,
  // space and slash give Living_room__left_right, with two underscores where ": " stood; hyphens,
  // underscores, parentheses, dots and accented letters stay.
  const struct {
    const char *name;
    const char *expected;
  } cases[] = {
      {"Living room: left/right", "Living_room__left_right.kestroproject"},
      {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h.kestroproject"},
      {"tab\there\nline", "tab_here_line.kestroproject"},
      {"keep-these_(1).äé", "keep-these_(1).äé.kestroproject"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(
        sanitisedUniqueFile(folder, QString::fromUtf8(c.name), QStringLiteral("kestroproject"))
            .fileName(),
        QString::fromUtf8(c.expected))
        << c.name;
}

TEST(WholeFiles, TextAndBinaryRoundTripThroughNewFolders) {
  QTemporaryDir dir;
  const QString text = dir.path() + QStringLiteral("/new/deeper/t.txt");
  // Both missing folders, new and deeper, are created by the write.
  ASSERT_TRUE(WriteFile(text, QStringLiteral("line 1\nzwei ü\n")));
  EXPECT_EQ(ReadFile(text), QStringLiteral("line 1\nzwei ü\n"));

  const QString binary = dir.path() + QStringLiteral("/other/b.bin");
  ASSERT_TRUE(writeBinaryFile(binary, [](QDataStream &s) {
    EXPECT_EQ(s.version(), 17);
    s << qint32(0x12345678) << 1.5f;
    return true;
  }));
  EXPECT_EQ(fileBytes(binary).size(), 4 + 8); // floats as doubles by default
  qint32 magic = 0;
  float value = 0;
  ASSERT_TRUE(readBinaryFile(binary, [&](QDataStream &s) { s >> magic >> value; }));
  EXPECT_EQ(magic, 0x12345678);
  EXPECT_EQ(value, 1.5f);
  // Reading past the end reports the stream's failure.
  EXPECT_FALSE(readBinaryFile(binary, [](QDataStream &s) {
    qint64 a, b;
    s >> a >> b;
  }));
}

TEST(WholeFiles, FailedOrThrowingWriterLeavesTheTargetUnchanged) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/keep.bin");
  // The explicit length keeps the zero byte and the text after it, so the comparison covers all 16
  // bytes.
  const QByteArray original("original\0content", 16);
  writeBytes(path, original);

  // Returning false aborts the write even though the callback already wrote text.
  EXPECT_FALSE(writeTextFile(path, [](QTextStream &s) {
    s << QStringLiteral("partial");
    return false;
  }));
  EXPECT_EQ(fileBytes(path), original);

  // The exception passes out of writeBinaryFile instead of being turned into false.
  EXPECT_THROW(writeBinaryFile(path,
                               [](QDataStream &s) -> bool {
                                 s << qint32(1);
                                 throw std::runtime_error("record error");
                               }),
               std::runtime_error);
  EXPECT_EQ(fileBytes(path), original);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.bin"});
}

TEST(WholeFiles, FailuresAreResultsNotExceptions) {
  QTemporaryDir dir;
  // A file where the parent folder would have to be.
  const QString blocker = dir.path() + QStringLiteral("/blocker");
  writeBytes(blocker, "x");
  // The parent path runs through a file, so no folder can be made for the target.
  EXPECT_FALSE(WriteFile(blocker + QStringLiteral("/sub/file.txt"), QStringLiteral("x")));
  // A folder where the file would be.
  EXPECT_FALSE(WriteFile(dir.path(), QStringLiteral("x")));
  EXPECT_FALSE(writeBinaryFile(blocker + QStringLiteral("/f"), [](QDataStream &) { return true; }));

  bool called = false;
  const QString missing = dir.path() + QStringLiteral("/missing");
  // A file that cannot be opened gives false before any callback runs.
  EXPECT_FALSE(readBinaryFile(missing, [&](QDataStream &) { called = true; }));
  EXPECT_FALSE(readTextFile(missing, [&](QTextStream &) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_TRUE(ReadFile(missing).isEmpty());
  EXPECT_FALSE(fileExists(missing));
  // removeFile reports true for a file that is already absent.
  EXPECT_TRUE(removeFile(missing));
  EXPECT_TRUE(removeFile(blocker));
  EXPECT_FALSE(fileExists(blocker));
}

TEST(WholeFiles, CopyReplacesTheTargetOnlyWhenComplete) {
  QTemporaryDir dir;
  const QString source = dir.path() + QStringLiteral("/source.bin");
  const QString target = dir.path() + QStringLiteral("/target.bin");
  // 3 MiB plus 17 bytes with a pattern that changes from each byte to the next, so a truncated,
  // shifted or partly copied target compares unequal.
  QByteArray large(3 * (1 << 20) + 17, '\0');
  for (qsizetype i = 0; i < large.size(); ++i)
    large[i] = char(i * 7);
  writeBytes(source, large);
  writeBytes(target, "older");

  EXPECT_TRUE(replaceFileWithCopy(source, target));
  EXPECT_EQ(fileBytes(target), large);
  EXPECT_EQ(fileBytes(source), large);

  // A missing source or an unwritable place keeps what was there.
  writeBytes(target, "older");
  EXPECT_FALSE(replaceFileWithCopy(dir.path() + QStringLiteral("/missing"), target));
  EXPECT_FALSE(replaceFileWithCopy(dir.path(), target)) << "a folder is no source";
  EXPECT_EQ(fileBytes(target), QByteArray("older"));
  // The listing afterwards holds just the two files: the missing folder gone is not created and no
  // partial copy remains.
  EXPECT_FALSE(replaceFileWithCopy(source, dir.path() + QStringLiteral("/gone/target.bin")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{QStringLiteral("source.bin"), QStringLiteral("target.bin")}));
}

TEST(WholeFiles, SeekLineStopsAtTheMatchOrGivesANullString) {
  QString text = QStringLiteral("head\nMARK \nMARK\nafter\n");
  QTextStream stream(&text);
  // "MARK " with a trailing space does not match, so the whole line must equal the mark; the
  // stream is left just after the matched line.
  EXPECT_EQ(seekLine(stream, QStringLiteral("MARK")), QStringLiteral("MARK"));
  EXPECT_EQ(stream.readLine(), QStringLiteral("after"));

  QTextStream again(&text);
  const QString none = seekLine(again, QStringLiteral("absent"));
  // A miss gives a null QString and leaves the stream read to its end.
  EXPECT_TRUE(none.isNull());
  EXPECT_TRUE(again.atEnd());
}

TEST(MemoryFigures, ComeFromTheSystem) {
  const int64_t available = availableMemory();
  const int64_t footprint = memoryFootprint();
  const int64_t peak = peakMemoryFootprint();
  EXPECT_GT(available, 0);
  EXPECT_GT(footprint, 0);
  EXPECT_GT(peak, 0);
  // Touching 64 MB raises the private bytes and the peak accordingly.
  std::vector<char> block(64 << 20, 1);
  EXPECT_GE(memoryFootprint(), footprint + (48 << 20));
  EXPECT_GE(peakMemoryFootprint(), 64 << 20);
  EXPECT_EQ(block[12345], 1);
}
