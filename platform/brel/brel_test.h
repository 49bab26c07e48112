/* Test control of the engine stand-in; never part of the engine's interface. */
#pragma once

#include "brel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Log hooks and last error ------------------------------------------------------------- */

/* Sends a message through the registered logger when its level passes. */
BREL_API void brel_test_emit_log(int level, const char *message);
/* Replaces the calling thread's last error text. */
BREL_API void brel_test_set_last_error(const char *text);
/* Makes brel_set_logger return this code (0 restores normal behaviour). */
BREL_API void brel_test_fail_set_logger(int code);
/* Makes brel_last_errmsg return this count instead of the true one (-1 restores). */
BREL_API void brel_test_override_errmsg_count(long long count);
/* How often brel_last_errmsg has been called. */
BREL_API long long brel_test_errmsg_calls(void);
/* The level last given to brel_set_logger. */
BREL_API int brel_test_log_level(void);

/* ---- The simulated processor -------------------------------------------------------------- */

/* The built-in description (JSON, see SIMULATED_DEVICE.md). */
BREL_API const char *brel_test_default_description(void);
/* Replaces the simulated processor by the one described (null: the built-in default); its
   state starts as described. Open connections answer from the new one at their next call.
   Returns 2 with a last error text for a description that cannot be read. */
BREL_API int brel_test_load_description(const char *json);
/* Changes the device as its own front panel would, e.g. {"master": -20, "activeSlot": 2,
   "processing": false, "mic": 10, "slots": {"1": {"name": "x"}, "2": null}}; the change is
   echoed to every subscriber like the program's own changes. Returns 2 for unknown keys or
   values out of range. */
BREL_API int brel_test_device_change(const char *json);
/* The current state of the device as JSON (gains, slots, modes, stimulus, EQ, parameters). */
BREL_API const char *brel_test_device_state(void);

/* ---- Results and timing ------------------------------------------------------------------- */

/* Makes the named function return code for its next `times` calls (-1: every call, 0: clear).
   A forced code wins over everything else the call would check. */
BREL_API void brel_test_force_result(const char *function, int code, int times);
/* Holds every call of the named function this long before it answers (0 clears). */
BREL_API void brel_test_set_delay(const char *function, int milliseconds);
/* How long after a change its echo reaches the subscribers (default 100 ms). */
BREL_API void brel_test_set_echo_delay(int milliseconds);
/* Clears forced results, delays, the call log and the measurement controls, and restores the
   echo delay. */
BREL_API void brel_test_reset_controls(void);

/* ---- Notifications and connections ------------------------------------------------------ */

/* Sends a notification with this mask (0 too) from the engine thread to the subscribers of one
   handle (null: every subscriber). Returns 6 before brel_initialize, 2 for an unknown handle. */
BREL_API int brel_test_fire(brel_device *handle, uint32_t mask);
/* Breaks a connection as a lost network would: its subscribers get 0x8000, and every later
   call on the handle except unsubscribe and disconnect gives 1001. */
BREL_API int brel_test_drop_connection(brel_device *handle);
/* Number of open handles of every kind. */
BREL_API int brel_test_open_handles(void);

/* ---- Measurement engine ------------------------------------------------------------------ */

/* Steers the measurement engine; keys left out keep their setting:
   {"timeScale": 0.01           real seconds per simulated second (else BREL_SIM_TIME_SCALE, 1)
    "gate": "none" | "never"    a start that never comes: the state stays 3
          | "state8"            state 8 instead of 6 (or 4)
          | "hold",             every step holds at its end until brel_test_release_step
    "manualGrowth": true,       the recording grows only by brel_test_grow_recording
    "script": {"spectrum": 104, "process": 1, "monitor": 0, "flush": 5},
                                the result of the next such operation (flush: of the next flush)
    "lostSamples": 3,           lost-sample events in the next recording
    "nextImprecise": true,      the next processed position is imprecise
    "details": "normal" | "noPositions" | "noRecord" | "twoRecords",
    "recalibrationDrops": [1],  positions the next recalibration removes
    "padBlobsTo": 4096,         blobs are padded to this size
    "blobVersion": 2,           blobs carry this format version
    "updateConverts": true,     brel_measure_update_data hands out a converted copy
    "inputLevel": -20}          both level figures of every details record (null: the input's)
   Returns 2 with a last error text for anything else. */
BREL_API int brel_test_measure_controls(const char *json);
/* Lets a step held by a "hold" gate end (measurement, design and export steps); a release given
   before a step reaches its end is kept for it. */
BREL_API void brel_test_release_step(void);
/* Grows a recording in "manualGrowth" by exactly this many samples. */
BREL_API void brel_test_grow_recording(int64_t samples);
/* A blob of the current processor for {"positions": [0, 1], "precise": [true, false]} without
   measuring; it lives until the next call. */
BREL_API int brel_test_measurement_blob(const char *json, const void **data, uint64_t *size);

/* ---- Design engine ----------------------------------------------------------------------- */

/* Steers the design engine; keys left out keep their setting:
   {"timeScale": 0.01          as for the measurement engine (one scale for both)
    "gate": "none" | "hold"    every step holds at its end until brel_test_release_step
          | "never"            a started step stays at its start state until cancelled
          | "instant",         a step ends within its own call, before the first poll
    "exportGate": ...,         the same gates for export steps (4 and 6)
    "script": {"preprocess": 1},  the result of the next run of that step (names: preprocess,
                               phasecorr, delay_gain, powercorr, bm_initialize, bm_optimize,
                               align, vmx_create, vmx_calc, channel_powercorr, vmx_delete;
                               export steps: convert, send)
    "delays": {"powercorr": 200},  extra milliseconds a step runs
    "details": {...},          fields of the next details record: "supportLow", "supportHigh",
                               "crossovers", "defaultSupportLow", "defaultSupportHigh" (lists),
                               "shelves" ([[bass, treble], ..]), "targets" ([[gains], ..] on
                               the engine's frequencies, or [{"frequencies", "gains"}, ..]),
                               "fsisoMax", "channelInputs", "created" ([inputs]),
                               "recommendedSupport", "recommendedReference" ([[speakers], ..])
    "detailsCalls": 3,         how many details records take those fields (-1: every one until
                               the controls are reset or new details are given; default 1)
    "optimisation": {"current": 1, "steps": [{"kind", "iterations", "iteration", "value",
                     "lowest", "highest", "speakers", "frequencies", "initialLower",
                     "initialUpper", "currentLower", "currentUpper"}]}
                               the next optimisation details; the envelopes are levels
                               over "frequencies"; a "value" of "nan" gives NaN
    "blobVersion": 2}          design blobs carry this format version
   Returns 2 with a last error text for anything else. */
BREL_API int brel_test_design_controls(const char *json);
/* JSON of the record the last such step was given (names as in "script"; "convert" holds
   the name and description, "send" the slot); null before one. The text lives until the
   thread's next call. */
BREL_API const char *brel_test_design_record(const char *step);
/* Suspends a design that is not running: its state becomes 10000 + its state. */
BREL_API int brel_test_design_suspend(brel_filter_design *design);

/* ---- Call log ----------------------------------------------------------------------------- */

typedef struct brel_test_call {
  const char *function;
  const void *handle;    /* the handle the call named, or null */
  const char *arguments; /* JSON object of the arguments; records are copied in full */
  uint64_t thread;       /* the calling thread, as brel_test_thread_id gives it */
  int result;
} brel_test_call;

/* Starts (1) or stops (0) recording calls; off at start. */
BREL_API void brel_test_record_calls(int on);
BREL_API size_t brel_test_call_count(void);
/* Fills one entry; its texts stay readable until brel_test_clear_calls. Returns 2 when the
   index is out of range. */
BREL_API int brel_test_call_at(size_t index, brel_test_call *call);
BREL_API void brel_test_clear_calls(void);
/* How often the named function has been called since the last reset, recorded or not. */
BREL_API long long brel_test_call_total(const char *function);
/* The calling thread's identity as the call log records it. */
BREL_API uint64_t brel_test_thread_id(void);

#ifdef __cplusplus
}
#endif
