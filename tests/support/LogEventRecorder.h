#pragma once

// Records the program's remote log events at the cloud library's border
// (tq_log_event), so tests can read what would have been sent. Pages check
// through it what they log, and that nothing secret is logged.

#include "LibraryFunctions.h"

#include <QString>
#include <QVariantMap>

#include <tq.h>

#include <vector>

namespace tamsel::test {

struct RecordedLogEvent {
  QString name;
  QVariantMap values;
};

class LogEventRecorder {
public:
  LogEventRecorder()
      : replaced_(tamsel_lazy_tq, "tq_log_event", reinterpret_cast<void *>(&record)) {
    events().clear();
  }
  ~LogEventRecorder() { events().clear(); }
  LogEventRecorder(const LogEventRecorder &) = delete;
  LogEventRecorder &operator=(const LogEventRecorder &) = delete;

  // Every event since the recorder started, oldest first.
  static std::vector<RecordedLogEvent> &events() {
    static std::vector<RecordedLogEvent> recorded;
    return recorded;
  }

private:
  static tq_result_enum record(uint64_t, const char *eventName, int32_t pairCount,
                               const tq_key_variant_value *keyValues) {
    RecordedLogEvent event{QString::fromUtf8(eventName), {}};
    for (int32_t i = 0; i < pairCount; ++i) {
      const tq_key_variant_value &pair = keyValues[i];
      const QString key = QString::fromUtf8(pair.key);
      if (pair.type == TQ_VARIANT_INT)
        event.values.insert(key, pair.value.int_val);
      else if (pair.type == TQ_VARIANT_FLOAT)
        event.values.insert(key, pair.value.float_val);
      else
        event.values.insert(key, QString::fromUtf8(pair.value.string_val));
    }
    events().push_back(event);
    return TQ_SUCCESS;
  }

  ReplacedLibraryFunction replaced_;
};

} // namespace tamsel::test
