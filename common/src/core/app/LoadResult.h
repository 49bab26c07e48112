#pragma once

#include <QMetaType>
#include <QVariantList>

#include <cstdint>

// How a project load ended: passed by value in queued signals.
struct LoadResult {
  int32_t errorCode = 0;         // 0 for success, else a code of the error code space
  int32_t rollbackErrorCode = 0; // 0 unless restoring the previous state failed too
  QVariantList arguments;        // values for the message text
};

Q_DECLARE_METATYPE(LoadResult)
