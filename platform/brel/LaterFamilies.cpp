// Curve, design and export families this engine does not offer yet: each call
// answers like the others (call log, forced results, 6 before start) and then gives 99.
#include "Engine.h"

using brelsim::Engine;
using brelsim::Family;

namespace {

int notYet(const char *function, const void *handle, Family family = Family::Engine) {
  return Engine::get().run(function, handle, family, nullptr, [] {
    brelsim::fail(BREL_NOT_IMPLEMENTED, "not available in this engine yet");
  });
}

} // namespace

extern "C" {

int brel_dsp_spectrum(brel_spectrum *, const brel_element *) {
  return notYet("brel_dsp_spectrum", nullptr, Family::Curves);
}
int brel_dsp_smooth_spect(brel_spectrum *, const brel_element *, float) {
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

int brel_design_create(brel_filter_design **, const void *, uint64_t, const brel_design_options *) {
  return notYet("brel_design_create", nullptr);
}
int brel_design_resume(brel_filter_design **, int, const void *, uint64_t) {
  return notYet("brel_design_resume", nullptr);
}
void brel_design_destroy(brel_filter_design *design) {
  if (design != nullptr)
    notYet("brel_design_destroy", design);
}
int32_t brel_design_state(brel_filter_design *design) {
  notYet("brel_design_state", design);
  return 0;
}
double brel_design_progress(brel_filter_design *design) {
  notYet("brel_design_progress", design);
  return 0;
}
int brel_design_cancel(brel_filter_design *design) {
  return notYet("brel_design_cancel", design);
}
int brel_design_flush(brel_filter_design *design) {
  return notYet("brel_design_flush", design);
}
int brel_design_details(brel_filter_design *design, void *) {
  return notYet("brel_design_details", design);
}
int brel_design_preprocess(brel_filter_design *design, int) {
  return notYet("brel_design_preprocess", design);
}
int brel_design_phasecorr(brel_filter_design *design, const brel_phasecorr_params *) {
  return notYet("brel_design_phasecorr", design);
}
int brel_design_delay_gain(brel_filter_design *design) {
  return notYet("brel_design_delay_gain", design);
}
int brel_design_powercorr(brel_filter_design *design, const brel_powercorr_params *) {
  return notYet("brel_design_powercorr", design);
}
int brel_design_bm_initialize(brel_filter_design *design, const brel_bm_params *) {
  return notYet("brel_design_bm_initialize", design);
}
int brel_design_bm_optimize(brel_filter_design *design) {
  return notYet("brel_design_bm_optimize", design);
}
int brel_design_bm_optimization_details(brel_filter_design *design,
                                        brel_bm_optimization_details *) {
  return notYet("brel_design_bm_optimization_details", design);
}
int brel_design_align(brel_filter_design *design, const void *) {
  return notYet("brel_design_align", design);
}
int brel_design_vmx_create(brel_filter_design *design, const brel_vmx_params *) {
  return notYet("brel_design_vmx_create", design);
}
int brel_design_vmx_calc(brel_filter_design *design) {
  return notYet("brel_design_vmx_calc", design);
}
int brel_design_vmx_delete(brel_filter_design *design, int) {
  return notYet("brel_design_vmx_delete", design);
}
int brel_design_vmx_next(brel_filter_design *design) {
  return notYet("brel_design_vmx_next", design);
}

int brel_export_create(brel_export *, int, const void *, uint64_t) {
  return notYet("brel_export_create", nullptr);
}
int brel_export_convert(brel_export handle, const char *, const char *) {
  return notYet("brel_export_convert", reinterpret_cast<const void *>(handle));
}
int brel_export_send(brel_export handle, int) {
  return notYet("brel_export_send", reinterpret_cast<const void *>(handle));
}
int brel_export_state(brel_export handle) {
  notYet("brel_export_state", reinterpret_cast<const void *>(handle));
  return 0;
}
float brel_export_progress(brel_export handle) {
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
  notYet("brel_export_destroy", reinterpret_cast<const void *>(handle));
}

} // extern "C"
