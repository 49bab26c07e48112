// Curve and export families this engine does not offer yet: each call
// answers like the others (call log, forced results, 6 before start) and then gives 99.
#include "Engine.h"

using brelsim::Engine;
using brelsim::Family;

namespace {

// Each call goes through Engine::run with a body that only reports BREL_NOT_IMPLEMENTED through
// fail. The family defaults to Family::Engine, which the export functions rely on.
int notYet(const char *function, const void *handle, Family family = Family::Engine) {
  return Engine::get().run(function, handle, family, nullptr, [] {
    brelsim::fail(BREL_NOT_IMPLEMENTED, "not available in this engine yet");
  });
}

} // namespace

extern "C" {

int brel_dsp_smooth_spect(brel_spectrum *, const brel_element *, float) {
  // Curve functions pass Family::Curves and a null handle, because their records are not engine
  // handles.
  return notYet("brel_dsp_smooth_spect", nullptr, Family::Curves);
}
int brel_dsp_averagespectrum(brel_spectrum *, const brel_system *, int) {
  return notYet("brel_dsp_averagespectrum", nullptr, Family::Curves);
}
int brel_dsp_smooth_average_spect(brel_spectrum *, const brel_system *, int, float) {
  return notYet("brel_dsp_smooth_average_spect", nullptr, Family::Curves);
}
int brel_dsp_interpolate(brel_spectrum *, const brel_breakpoints *) {
  return notYet("brel_dsp_interpolate", nullptr, Family::Curves);
}
int brel_dsp_effective_target(brel_spectrum *, const brel_breakpoints *, const brel_spectrum *,
                              float, float, float) {
  return notYet("brel_dsp_effective_target", nullptr, Family::Curves);
}
int brel_dsp_combined_target(brel_spectrum *, const brel_spectrum *, const brel_spectrum *, int,
                             float) {
  return notYet("brel_dsp_combined_target", nullptr, Family::Curves);
}
int brel_dsp_crossover(brel_spectrum *, brel_spectrum *, int, float) {
  return notYet("brel_dsp_crossover", nullptr, Family::Curves);
}
int brel_dsp_eq_get_target_curve(brel_breakpoints *, float, float) {
  return notYet("brel_dsp_eq_get_target_curve", nullptr, Family::Curves);
}
int brel_dsp_eq_apply_to_spectrum(brel_spectrum *, float, float) {
  return notYet("brel_dsp_eq_apply_to_spectrum", nullptr, Family::Curves);
}

int brel_export_create(brel_export *, int, const void *, uint64_t) {
  // Create has no handle yet, so it logs a null one.
  return notYet("brel_export_create", nullptr);
}
int brel_export_convert(brel_export handle, const char *, const char *) {
  // The export handle is cast to a pointer so that the call is logged against it.
  return notYet("brel_export_convert", reinterpret_cast<const void *>(handle));
}
int brel_export_send(brel_export handle, int) {
  return notYet("brel_export_send", reinterpret_cast<const void *>(handle));
}
int brel_export_state(brel_export handle) {
  // The status from run is discarded, and this function always returns 0.
  notYet("brel_export_state", reinterpret_cast<const void *>(handle));
  return 0;
}
float brel_export_progress(brel_export handle) {
  // Likewise, the status is dropped and the progress is always 0.
  notYet("brel_export_progress", reinterpret_cast<const void *>(handle));
  return 0;
}
int brel_export_cancel(brel_export handle) {
  return notYet("brel_export_cancel", reinterpret_cast<const void *>(handle));
}
int brel_export_flush(brel_export handle) {
  return notYet("brel_export_flush", reinterpret_cast<const void *>(handle));
}
void brel_export_destroy(brel_export handle) {
  // Destroy returns nothing, so the call is only run and logged.
  notYet("brel_export_destroy", reinterpret_cast<const void *>(handle));
}

} // extern "C"
