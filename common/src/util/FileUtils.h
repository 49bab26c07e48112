#pragma once

// Folders the program writes to, safe and free file names, whole-file
// reading and writing (writes replace the target only when complete), and
// the memory figures. Stateless; nothing here throws by itself.

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <functional>

QDir appRootDir();
QDir logsDir();
QDir projectsDir();
QDir targetsDir();
QDir updateDir();
QDir usersDir();
QDir sessionDir();
QDir appDataDir();

QString filePathWithSuffix(const QDir &folder, const QString &suffix, const QString &name);
QFileInfo uniqueFile(const QDir &folder, const QString &name, const QString &suffix,
                     const QFileInfo &currentFile = QFileInfo());
// The name with every character that a file name cannot safely hold (path
// separators, drive colons, wildcards, quotes, blanks) replaced by "_".
QString sanitisedFileName(const QString &name);
QFileInfo sanitisedUniqueFile(const QDir &folder, const QString &name, const QString &suffix,
                              const QFileInfo &currentFile = QFileInfo());

QString ReadFile(const QString &path);
bool WriteFile(const QString &path, const QString &text);
bool readTextFile(const QString &path, const std::function<void(QTextStream &)> &reader);
bool readBinaryFile(const QString &path, const std::function<void(QDataStream &)> &reader);
bool writeTextFile(const QString &path, const std::function<bool(QTextStream &)> &writer);
bool writeBinaryFile(const QString &path, const std::function<bool(QDataStream &)> &writer);
bool fileExists(const QString &path);
bool removeFile(const QString &path);
// Replaces target by a copy of source through a temporary file beside the
// target: a failed copy leaves the old target untouched. The target's folder
// must exist.
bool replaceFileWithCopy(const QString &source, const QString &target);

// Reads lines until one equals the given line; a null string at the end.
QString seekLine(QTextStream &stream, const QString &line);

// Bytes; -1 when the figure cannot be read.
int64_t availableMemory();
int64_t memoryFootprint();
int64_t peakMemoryFootprint();
