#include "BrelFilterExport.h"

#include <memory>

namespace brel {

namespace {
// Engine export states above this one mean that the export has started.
constexpr int exportCreated = 2;
} // namespace

FilterExport *FilterExport::instance() {
  static const std::unique_ptr<FilterExport> exporter(new FilterExport);
  return exporter.get();
}

bool FilterExport::isInitialised() const {
  return state_.session && state_.engineState > exportCreated;
}

void FilterExport::cancel(bool flush) {
  if (state_.session && state_.observer)
    state_.observer(flush ? "cancel(true)" : "cancel(false)");
}

void FilterExport::destroy() {
  if (!state_.session)
    return;
  if (state_.observer)
    state_.observer("destroy");
  state_.session = false;
  state_.engineState = 0;
}

} // namespace brel
