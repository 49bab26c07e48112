/* The acoustic engine's flat C interface: device, parameter, measurement, curve, design and
   export families, engine start and stop, logger and last error text.

   Results are int32 codes (brel_result); sizes are uint64; handles are opaque pointers, the
   export handle a 64-bit number. Out-records are zero-filled by the caller and filled by the
   engine; the texts and arrays they point to belong to the engine. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define BREL_API __attribute__((visibility("default")))
#else
#define BREL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef enum brel_result {
  BREL_SUCCESS = 0,
  BREL_GENERAL_ERROR = 1,
  BREL_INVALID_ARGUMENT = 2,
  BREL_BAD_STATE_ERROR = 3,
  BREL_TIMEOUT = 4,
  BREL_CANCELLED = 5,
  BREL_NOT_READY_ERROR = 6,
  BREL_VERSION_ERROR = 8,
  BREL_AUTH_ERROR = 9,
  BREL_DEVICE_COLLISION = 10,
  BREL_DEVICE_MISSING = 11,
  BREL_NOT_IMPLEMENTED = 99,
  BREL_SOUNDCARD_ERROR = 101,
  BREL_CLIPPING_ERROR = 102,
  BREL_CLOCKDRIFT_ERROR = 103,
  BREL_LOW_VOLUME_ERROR = 104,
  BREL_LATENCY_ERROR = 105,
  BREL_LOW_SNR_ERROR = 106,
  BREL_MISSING_SAMPLES_ERROR = 107,
  BREL_VOLUME_CHANGED_ERROR = 108,
  BREL_POSITION_IMPRECISE = 109,
  BREL_POSITION_FAILED = 110,
  BREL_POSITION_DISCONTINUITY = 111,
  BREL_POSITION_PRECISE = 112,
  BREL_NETWORK_ERROR = 1001,
  BREL_ENDPOINT_BUSY = 1002,
  BREL_ENDPOINT_BAD_STATE = 1003,
  BREL_ENDPOINT_AUTH_ERROR = 1004,
  BREL_ENDPOINT_REC_GENERIC_ERROR = 2000,
  BREL_ENDPOINT_REC_FIFO_OVERFLOW_ERROR = 2001,
  BREL_ENDPOINT_REC_DATA_DISCONTINUITY_ERROR = 2002,
  BREL_ENDPOINT_REC_DATA_FRAME_ERROR = 2003,
  BREL_ENDPOINT_NOT_IMPLEMENTED = 9999,
  BREL_BLOCKED_BY_EARLIER_ERRORS = 10001,
  BREL_UUID_ERROR = 10002
} brel_result;

/* ---- Engine start and stop, logger, last error ------------------------------------------ */

/* Log levels: -1 off, 0 errors only, 1 warnings, 2 information, 3 everything. */
typedef void (*brel_log_callback)(int level, const char *message);

/* Sets the level and the callback (null: no messages). Called from any engine thread. */
BREL_API int brel_set_logger(int level, brel_log_callback callback);

/* Copies the calling thread's last error text, cut to size - 1 and zero-terminated; returns
   the number of characters copied. */
BREL_API size_t brel_last_errmsg(char *buffer, size_t size);

/* Starts the engine for an open cloud session (the non-zero handle the cloud client gives).
   A second call while started gives 0 and changes nothing. */
BREL_API int brel_initialize(uint64_t session);
/* Closes every handle and stops the engine's threads. */
BREL_API int brel_terminate(void);

/* ---- Handles ------------------------------------------------------------------------------ */

typedef struct brel_device brel_device;
typedef struct brel_measurement brel_measurement;
typedef struct brel_filter_design brel_filter_design;
typedef uint64_t brel_export;

/* ---- Device records ----------------------------------------------------------------------- */

typedef struct brel_device_info {
  const char *uuid;
  const char *manufacturer;
  const char *name;
  const char *model;
  const char *configuration;
  int32_t num_mics;
  int32_t num_inputs;
  int32_t num_speakers;
  int32_t num_filter_slots;
  int32_t sample_rate;
} brel_device_info;

typedef struct brel_gain_info {
  double min;
  double max;
  double step;
} brel_gain_info;

/* A microphone calibration: point_count frequencies (Hz) and as many gains (dB). */
typedef struct brel_calibration {
  int32_t point_count;
  int32_t sample_rate;
  const float *frequencies;
  const float *gains;
} brel_calibration;

typedef struct brel_mic_info {
  const char *name;
  const brel_calibration *mic_calibration; /* null: no calibration */
} brel_mic_info;

typedef struct brel_speaker_info {
  const char *name;
  int32_t type; /* 1 full range, 2 mid, 3 woofer, 4 subwoofer, 5 tweeter, 6 small, 101 height */
  int32_t group_id;
  float range_limits[2]; /* both <= 0: full range */
  int32_t input_index;   /* negative: fed by no input */
  int32_t reserved;
} brel_speaker_info;

typedef struct brel_device_caps {
  int32_t bass_control;
  int32_t equalizer;
  int32_t multi_speaker;
  int32_t num_process_units;
  const int32_t *speaker_process_units; /* one per speaker, or null */
  const int32_t *max_cross_terms;       /* one per processing unit (-1 unlimited), or null */
  float crossover_max;                  /* Hz */
  int32_t reserved;
} brel_device_caps;

typedef struct brel_input_info {
  const char *name;
  int32_t type; /* 1 LFE, anything else a normal input */
  int32_t reserved;
} brel_input_info;

typedef struct brel_slot_info {
  const char *name; /* empty: the slot holds no filter */
  const char *description;
  const char *technology; /* display name of the filter's technology */
  const char *uuid;
  int64_t time_ms; /* milliseconds since the epoch */
} brel_slot_info;

typedef struct brel_param_info {
  int32_t id;
  int32_t reserved;
  double min;
  double max;
  double default_value;
  double step;
  const char *name;
  const char *unit;
  const char *description;
  const char *group;
} brel_param_info;

typedef struct brel_remap {
  int32_t speaker_index;
  int32_t old_group_id;
  int32_t new_group_id;
} brel_remap;

/* Change bits of a device notification. */
enum {
  BREL_DEVICE_INFO_CHANGED = 0x0001,
  BREL_ACTIVE_SLOT_CHANGED = 0x0002,
  BREL_SLOT_INFO_CHANGED = 0x0004,
  BREL_MIC_GAIN_CHANGED = 0x0008,
  BREL_SPEAKER_GAIN_CHANGED = 0x0010,
  BREL_FILTER_STATE_CHANGED = 0x0020,
  BREL_STREAMING_INFO_CHANGED = 0x0040,
  BREL_CONNECTION_LOST = 0x8000
};

typedef struct brel_notification {
  uint32_t changes; /* BREL_*_CHANGED bits */
  uint32_t reserved;
  brel_device *device; /* the subscribed handle */
} brel_notification;

/* Runs on an engine thread; the record lives for the duration of the call. */
typedef void (*brel_notify_callback)(void *user, const brel_notification *notification);

/* ---- Device family ------------------------------------------------------------------------ */

BREL_API int brel_dev_zazadiv(brel_device **handle, const char *address, int port);
BREL_API int brel_dev_disconnect(brel_device *handle);
BREL_API int brel_dev_subscribe(brel_device *handle, void *user, brel_notify_callback callback);
BREL_API int brel_dev_unsubscribe(brel_device *handle, void *user, brel_notify_callback callback);

BREL_API int brel_dev_deviceinfo(brel_device_info *info, brel_device *handle);
/* Any of the three ranges may be null. */
BREL_API int brel_dev_gaininfo(brel_gain_info *speaker, brel_gain_info *mic,
                               brel_gain_info *stimulus, brel_device *handle);
BREL_API int brel_dev_micinfo(brel_mic_info *info, brel_device *handle, int mic);
BREL_API int brel_dev_speakerinfo(brel_speaker_info *info, brel_device *handle, int speaker);
BREL_API int brel_dev_devicecaps(brel_device_caps *caps, brel_device *handle);
BREL_API int brel_dev_inputinfo(brel_input_info *info, brel_device *handle, int input);
BREL_API int brel_dev_slotinfo(brel_slot_info *info, brel_device *handle, int slot);
/* A null record deletes the slot's filter; a record is read during the call only. */
BREL_API int brel_dev_set_slotinfo(brel_device *handle, const brel_slot_info *info, int slot);

BREL_API int brel_dev_speaker_gain(double *gain_db, brel_device *handle);
BREL_API int brel_dev_set_speaker_gain(brel_device *handle, double gain_db);
BREL_API int brel_dev_mic_gain(double *gain_db, brel_device *handle);
BREL_API int brel_dev_set_mic_gain(brel_device *handle, double gain_db);
BREL_API int brel_dev_stim_gain(double *gain_db, brel_device *handle, int channel);
BREL_API int brel_dev_set_stim_gain(brel_device *handle, int channel, double gain_db);

BREL_API int brel_dev_active_slot(int *slot, brel_device *handle);
BREL_API int brel_dev_set_active_slot(brel_device *handle, int slot);
BREL_API int brel_dev_processing_state(int *on, brel_device *handle);
BREL_API int brel_dev_set_processing_state(brel_device *handle, int on);
BREL_API int brel_dev_get_measurement_mode(brel_device *handle, int *active);
BREL_API int brel_dev_set_measurement_mode(brel_device *handle, int active);
BREL_API int brel_dev_play_stimuli(brel_device *handle, int speaker);
BREL_API int brel_dev_cancel_stimuli(brel_device *handle);
BREL_API int brel_dev_playing_stimuli(int *playing, brel_device *handle);
BREL_API int brel_dev_eq_set_single_low_shelf_gain(brel_device *handle, int input, double gain_db);
BREL_API int brel_dev_eq_set_single_high_shelf_gain(brel_device *handle, int input, double gain_db);
/* The array stays the engine's until the connection closes. */
BREL_API int brel_dev_preview_remaps(const brel_remap **remaps, int *count, brel_device *handle);

/* ---- Parameter family --------------------------------------------------------------------- */

BREL_API int brel_params_get_count(brel_device *handle, int32_t *count);
BREL_API int brel_params_get_info(brel_device *handle, int position, brel_param_info *info);
/* Values by position in the parameter list; flags 0. */
BREL_API int brel_params_get_values(brel_device *handle, const int32_t *positions, double *values,
                                    int count, int flags);
BREL_API int brel_params_set_values(brel_device *handle, const int32_t *positions,
                                    const double *values, int count, int flags);

/* ---- Measurement family ------------------------------------------------------------------- */

/* The technology constant of brel_measure_create and brel_measure_resume. */
#define TAMSEL_KESTRO_ROOM_CORRECTION 0

/* Measurement states (brel_measure_state). */
enum {
  BREL_MEASURE_READY = 3,
  BREL_MEASURE_MONITORING = 4,
  BREL_MEASURE_MONITORING_STIMULUS = 5, /* monitoring while the device plays a stimulus */
  BREL_MEASURE_RECORDING = 6,
  BREL_MEASURE_PROCESSING = 8,
  BREL_MEASURE_FINALIZED = 100
};

/* Read during brel_measure_create only. */
typedef struct brel_measure_options {
  brel_device *device;                 /* an open processor connection */
  brel_device *recording_device;       /* an open endpoint connection, or null: the device's mic */
  const brel_calibration *calibration; /* null: none */
  uintptr_t reserved[2];               /* 0 */
} brel_measure_options;

/* One impulse response. */
typedef struct brel_element {
  int32_t sample_count;
  int32_t sample_rate;
  const float *samples;
  int32_t reserved0;
  int32_t peak_index;
  int32_t reserved1;
  int32_t position; /* the position number of its row */
} brel_element;

/* A table of impulse responses: one row per position, one column per channel, row after row. */
typedef struct brel_system {
  int32_t num_rows;
  int32_t num_columns;
  const brel_element *elements;
} brel_system;

/* The recording of the position measured last; it grows while the state is 6, and its
   samples never move while it does. */
typedef struct brel_recording {
  int32_t sample_count;
  float sample_rate;
  const float *samples; /* one channel */
} brel_recording;

typedef struct brel_position_record {
  int32_t position;
  int32_t snr_count;
  const float *snr; /* dB, one per channel */
  uint8_t precise;  /* non-zero: every channel at or above BREL_PRECISE_SNR_DB */
  uint8_t reserved[7];
} brel_position_record;

#define BREL_PRECISE_SNR_DB 20.0f

/* The arrays stay valid and unchanged until the same thread's next details call on the
   measurement, or its destroy. */
typedef struct brel_measurement_details {
  float peak_level; /* dBFS, the last 50 ms */
  float rms_level;  /* dBFS, the last 50 ms */
  int32_t lost_samples;
  int32_t reserved0;
  const int32_t *active_speakers;
  int32_t active_speaker_count;
  int32_t reserved1;
  const brel_recording *recording; /* null: nothing recorded since create or resume */
  int32_t position_count;
  int32_t reserved2;
  const brel_position_record *positions;
  const brel_system *impulse_responses;
  int32_t calibration_point_count;
  int32_t reserved3;
  const float *calibration_frequencies;
  const float *calibration_gains;
  uint64_t serialised_size;
  const void *serialised_data; /* lives until the measurement is destroyed */
} brel_measurement_details;

BREL_API int brel_measure_create(brel_measurement **measurement, int technology,
                                 const brel_measure_options *options);
BREL_API int brel_measure_resume(brel_measurement **measurement, int technology, const void *data,
                                 uint64_t size);
BREL_API int brel_measure_finalize(brel_measurement **measurement, const void **data,
                                   uint64_t *size);
/* Takes a null handle. */
BREL_API void brel_measure_destroy(brel_measurement *measurement);
BREL_API int brel_measure_remove(brel_measurement *measurement, int position);
BREL_API int brel_measure_cancel(brel_measurement *measurement);
BREL_API int brel_measure_flush(brel_measurement *measurement);
BREL_API int brel_measure_details(brel_measurement *measurement, brel_measurement_details *details);
BREL_API int32_t brel_measure_state(brel_measurement *measurement);
BREL_API float brel_measure_progress(brel_measurement *measurement);
BREL_API int brel_measure_update_data(brel_device *device, int flags, const void *data,
                                      uint64_t size, const void **new_data, uint64_t *new_size);
BREL_API int brel_measure_recalibrate(brel_measurement *measurement,
                                      const brel_calibration *calibration);
BREL_API int brel_measure_spectrum(brel_measurement *measurement, int position);
BREL_API int brel_measure_monitor(brel_measurement *measurement);
BREL_API int brel_measure_process(brel_measurement *measurement);

/* ---- Curve family (pure computations; work without brel_initialize) ---------------------- */

/* A curve the caller owns: count frequencies (Hz) and as many levels (dB). */
typedef struct brel_spectrum {
  int32_t count;
  int32_t sample_rate; /* 0: the rate of what the curve is made from */
  float *frequencies;
  float *levels;
} brel_spectrum;
typedef struct brel_breakpoints brel_breakpoints; /* declared with the design records */

/* The magnitude of one response at count log-spaced points from 10 Hz to half the rate.
   Writes count values into each of the caller's arrays and nothing else. */
BREL_API int brel_dsp_spectrum(brel_spectrum *spectrum, const brel_element *element);
BREL_API int brel_dsp_smooth_spect(brel_spectrum *spectrum, const brel_element *element,
                                   float smoothing);
BREL_API int brel_dsp_averagespectrum(brel_spectrum *spectrum, const brel_system *system,
                                      int channel);
BREL_API int brel_dsp_smooth_average_spect(brel_spectrum *spectrum, const brel_system *system,
                                           int channel, float smoothing);
BREL_API int brel_dsp_interpolate(brel_spectrum *target, const brel_breakpoints *breakpoints);
BREL_API int brel_dsp_effective_target(brel_spectrum *target, const brel_breakpoints *breakpoints,
                                       const brel_spectrum *measurement, float low_cutoff,
                                       float high_cutoff, float transition_octaves);
BREL_API int brel_dsp_combined_target(brel_spectrum *combined, const brel_spectrum *bass_target,
                                      const brel_spectrum *target, int order, float crossover);
BREL_API int brel_dsp_crossover(brel_spectrum *high_pass, brel_spectrum *low_pass, int order,
                                float crossover);
BREL_API int brel_dsp_eq_get_target_curve(brel_breakpoints *breakpoints, float bass_shelf,
                                          float treble_shelf);
BREL_API int brel_dsp_eq_apply_to_spectrum(brel_spectrum *spectrum, float bass_shelf,
                                           float treble_shelf);

/* ---- Design records ----------------------------------------------------------------------- */

/* Technologies of brel_design_create (options) and brel_design_resume. */
#define BREL_DESIGN_STANDARD 0
#define BREL_DESIGN_MULTI_SPEAKER 1

/* Standard design states, then multi-speaker ones; while a step runs, its start state + 1. */
enum {
  BREL_DESIGN_CREATED = 2,
  BREL_DESIGN_PREPROCESSED = 4,
  BREL_DESIGN_PHASE_CORRECTED = 6,
  BREL_DESIGN_DELAY_GAIN_DESIGNED = 8,
  BREL_DESIGN_POWER_CORRECTED = 10,
  BREL_DESIGN_BASS_MANAGED = 12,
  BREL_DESIGN_BASS_CONTROLLED = 18,
  BREL_DESIGN_MS_CREATED = 200,
  BREL_DESIGN_MS_PREPROCESSED = 400,
  BREL_DESIGN_MS_ALIGNED = 600,
  BREL_DESIGN_MS_CHANNEL_CREATED = 800,
  BREL_DESIGN_MS_CHANNEL_CALCULATED = 1000,
  BREL_DESIGN_MS_CALCULATED = 2000,
  BREL_DESIGN_SUSPENDED = 10000 /* and above: suspended at (state - 10000) */
};

/* Read during brel_design_create only. */
typedef struct brel_design_options {
  int32_t technology; /* BREL_DESIGN_* */
  uint8_t reserved0;
  uint8_t no_delay_gain; /* standard: 1 switches delay and gain design off */
  uint8_t reserved1[2];
} brel_design_options;

/* A target curve as the engine reads it (caller-owned) and as brel_dsp_eq_get_target_curve
   fills it. */
struct brel_breakpoints {
  int32_t count;
  int32_t sample_rate; /* Hz */
  float *frequencies;  /* Hz */
  float *gains;        /* dB */
};

typedef struct brel_shelf_pair {
  float bass;   /* dB */
  float treble; /* dB */
} brel_shelf_pair;

/* A default target in a details record. */
typedef struct brel_target_entry {
  int32_t count;
  int32_t reserved;
  const float *frequencies; /* Hz */
  const float *gains;       /* dB */
} brel_target_entry;

/* A list of speaker indexes in a details record. */
typedef struct brel_list_entry {
  int32_t count;
  int32_t reserved;
  const int32_t *items;
} brel_list_entry;

/* The optional phase-correction record; nothing of it is read. */
typedef struct brel_phasecorr_params {
  uint64_t reserved[3];
} brel_phasecorr_params;

/* Power correction of a standard design: per speaker the limits (0: the engine's default)
   and at most one of a breakpoint target and a shelf pair (neither: flat). */
typedef struct brel_speaker_target {
  const brel_breakpoints *target;
  const brel_shelf_pair *shelves;
} brel_speaker_target;

typedef struct brel_standard_powercorr {
  const float *low_limits;  /* Hz, one per speaker */
  const float *high_limits; /* Hz, one per speaker */
  const brel_speaker_target *targets;
  uint64_t reserved;
} brel_standard_powercorr;

/* Power correction of one multi-speaker channel. */
typedef struct brel_channel_powercorr {
  int32_t input;
  int32_t reserved0;
  const brel_breakpoints *target; /* or null */
  const brel_shelf_pair *shelves; /* or null */
  float high_cutoff;              /* Hz */
  int32_t reserved1;
} brel_channel_powercorr;

/* brel_design_powercorr reads the member of the design's technology. */
typedef union brel_powercorr_params {
  brel_standard_powercorr standard;
  brel_channel_powercorr channel;
} brel_powercorr_params;

typedef struct brel_bm_params {
  int32_t count;
  int32_t reserved0;
  const int32_t *group_ids;  /* device speaker groups in bass control */
  const int32_t *crossovers; /* Hz, one per group */
  uint8_t join_centre;       /* the centre joins left and right */
  uint8_t reserved1[7];
  int64_t seed; /* the same seed gives the same optimisation */
  int32_t type; /* 1 or 3 */
  int32_t reserved2;
} brel_bm_params;

typedef struct brel_speaker_filter {
  float hp_frequency; /* Hz */
  int32_t hp_order;
  float lp_frequency; /* Hz */
  int32_t lp_order;
} brel_speaker_filter;

typedef struct brel_support {
  float level; /* dB */
  float low;   /* Hz */
  float high;  /* Hz */
  uint8_t smooth;
  uint8_t reserved[3];
} brel_support;

typedef struct brel_support_entry {
  int32_t speaker;
  int32_t reserved0;
  const brel_speaker_filter *filter;
  const brel_support *support;
  uint8_t infra_bass;
  uint8_t reserved1[7];
} brel_support_entry;

/* Creates the multi-speaker channel of one input. */
typedef struct brel_vmx_params {
  int32_t input;
  int32_t main_speaker; /* -1: none */
  const brel_speaker_filter *main_filter;
  const brel_support *main_support;
  float fsiso; /* Hz */
  int32_t support_count;
  const brel_support_entry *supports;
  uint8_t infra_bass;
  uint8_t reserved[3];
  int32_t override_count; /* 0 or 1 */
  const int32_t *overrides;
} brel_vmx_params;

/* A created channel: its input, main speaker, supporting speakers and how far it is built
   (1 created, 2 calculated, 3 power-corrected). */
typedef struct brel_created_channel {
  int32_t input;
  int32_t main_speaker;
  int32_t support_count;
  int32_t stage;
} brel_created_channel;

/* Details of a standard design; arrays are per speaker. Pointers are null until the step
   that makes them has run. */
typedef struct brel_standard_details {
  int32_t speaker_count;
  int32_t reserved0;
  const float *delays_ms;       /* after delay and gain design */
  const float *gains_db;        /* after delay and gain design */
  const float *correction_low;  /* Hz: limits the power correction used */
  const float *correction_high; /* Hz */
  const int32_t *peaks;         /* impulse peak index averaged over positions */
  const brel_shelf_pair *default_shelves;
  const brel_target_entry *default_targets;
  const float *support_low;         /* Hz */
  const float *support_high;        /* Hz */
  const brel_system *phase_filters; /* one row */
  uint64_t reserved4;
  const brel_system *measured;           /* rows: positions, columns: speakers */
  const brel_system *correction_filters; /* one row */
  uint64_t reserved1[2];
  const brel_system *correction; /* the corrected responses */
  uint64_t reserved2[2];
  const float *default_crossovers; /* Hz */
  uint64_t reserved3[3];
  const brel_system *bass_management; /* the responses after bass management */
  const brel_system *bass_control;    /* the responses after bass control */
  uint64_t serialised_size;
  const void *serialised_data; /* the design blob */
} brel_standard_details;

/* Details of a multi-speaker design. Channel entries are one per input that feeds a speaker;
   per-input arrays are indexed by the input number. */
typedef struct brel_multi_speaker_details {
  int32_t channel_count;
  int32_t input_count;
  float fsiso_max; /* Hz */
  int32_t reserved0;
  const int32_t *channel_inputs;
  const brel_system *measured;
  const float *support_low;          /* Hz, per channel entry */
  const float *support_high;         /* Hz, per channel entry */
  const float *default_support_low;  /* Hz, per input */
  const float *default_support_high; /* Hz, per input */
  const float *delays_ms;            /* per speaker, after alignment */
  const brel_shelf_pair *default_shelves;
  const brel_target_entry *default_targets;
  const brel_list_entry *recommended_support;
  int32_t created_count;
  int32_t reserved1;
  const brel_created_channel *created;
  const brel_list_entry *recommended_reference;
  const brel_system *result;  /* corrected responses, one column per input */
  const brel_system *filters; /* rows: speakers, columns: inputs */
  uint64_t serialised_size;
  const void *serialised_data; /* the design blob */
} brel_multi_speaker_details;

/* One bass-control optimisation step. Kind 0: bass only, 1: a channel against the bass. */
typedef struct brel_bm_step {
  int32_t kind;
  int32_t iterations;
  int32_t iteration; /* -1 before the step starts */
  float value;       /* the step's cost; a change means new current envelopes */
  float reserved0[2];
  float lowest;  /* Hz */
  float highest; /* Hz */
  int32_t reserved1[4];
  int32_t speaker_count;
  int32_t reserved2;
  const uint32_t *speakers;
  const brel_spectrum *current_lower;
  const brel_spectrum *current_upper;
  const brel_spectrum *initial_lower;
  const brel_spectrum *initial_upper;
  uint64_t reserved3[4];
} brel_bm_step;

/* The arrays stay valid until the same thread's next call on the design, or its destroy. */
typedef struct brel_bm_optimization_details {
  int32_t step_count;
  int32_t current_step; /* -1 before the first; step_count when done */
  const brel_bm_step *steps;
} brel_bm_optimization_details;

/* ---- Design family ------------------------------------------------------------------------ */

BREL_API int brel_design_create(brel_filter_design **design, const void *measurement, uint64_t size,
                                const brel_design_options *options);
BREL_API int brel_design_resume(brel_filter_design **design, int technology, const void *data,
                                uint64_t size);
BREL_API void brel_design_destroy(brel_filter_design *design);
BREL_API int32_t brel_design_state(brel_filter_design *design);
BREL_API double brel_design_progress(brel_filter_design *design);
BREL_API int brel_design_cancel(brel_filter_design *design);
BREL_API int brel_design_flush(brel_filter_design *design);
/* Fills the details record of the design's technology (brel_standard_details or
   brel_multi_speaker_details). Its arrays stay valid until the same thread's next details
   call on the design, or its destroy; its blob until the design is destroyed. */
BREL_API int brel_design_details(brel_filter_design *design, void *details);
BREL_API int brel_design_preprocess(brel_filter_design *design, int multi_speaker);
BREL_API int brel_design_phasecorr(brel_filter_design *design, const brel_phasecorr_params *params);
BREL_API int brel_design_delay_gain(brel_filter_design *design);
BREL_API int brel_design_powercorr(brel_filter_design *design, const brel_powercorr_params *params);
BREL_API int brel_design_bm_initialize(brel_filter_design *design, const brel_bm_params *params);
BREL_API int brel_design_bm_optimize(brel_filter_design *design);
BREL_API int brel_design_bm_optimization_details(brel_filter_design *design,
                                                 brel_bm_optimization_details *details);
BREL_API int brel_design_align(brel_filter_design *design, const void *params);
BREL_API int brel_design_vmx_create(brel_filter_design *design, const brel_vmx_params *params);
BREL_API int brel_design_vmx_calc(brel_filter_design *design);
BREL_API int brel_design_vmx_delete(brel_filter_design *design, int input);
BREL_API int brel_design_vmx_next(brel_filter_design *design);

/* ---- Export family ------------------------------------------------------------------------ */

BREL_API int brel_export_create(brel_export *handle, int technology, const void *design,
                                uint64_t size);
BREL_API int brel_export_convert(brel_export handle, const char *name, const char *description);
BREL_API int brel_export_send(brel_export handle, int slot);
BREL_API int brel_export_state(brel_export handle);
BREL_API float brel_export_progress(brel_export handle);
BREL_API int brel_export_cancel(brel_export handle);
BREL_API int brel_export_flush(brel_export handle);
BREL_API void brel_export_destroy(brel_export handle);

#ifdef __cplusplus
}
#endif

/* Layouts the program reads by position. */
#ifdef __cplusplus
#define BREL_STATIC_ASSERT static_assert
#else
#define BREL_STATIC_ASSERT _Static_assert
#endif
BREL_STATIC_ASSERT(sizeof(void *) == 8, "the engine records assume 64-bit pointers");
BREL_STATIC_ASSERT(offsetof(brel_device_info, configuration) == 32, "five texts first");
BREL_STATIC_ASSERT(offsetof(brel_device_info, num_mics) == 40, "then five int32");
BREL_STATIC_ASSERT(offsetof(brel_device_info, sample_rate) == 56, "sample rate last");
BREL_STATIC_ASSERT(sizeof(brel_gain_info) == 24, "{min, max, step} doubles");
BREL_STATIC_ASSERT(offsetof(brel_calibration, sample_rate) == 4, "count, rate");
BREL_STATIC_ASSERT(offsetof(brel_calibration, frequencies) == 8, "then the arrays");
BREL_STATIC_ASSERT(offsetof(brel_calibration, gains) == 16, "gains last");
BREL_STATIC_ASSERT(offsetof(brel_mic_info, mic_calibration) == 8, "calibration second");
BREL_STATIC_ASSERT(offsetof(brel_speaker_info, type) == 8, "name, type");
BREL_STATIC_ASSERT(offsetof(brel_speaker_info, range_limits) == 16, "group, then limits");
BREL_STATIC_ASSERT(offsetof(brel_speaker_info, input_index) == 24, "input after limits");
BREL_STATIC_ASSERT(offsetof(brel_device_caps, num_process_units) == 12, "three flags, count");
BREL_STATIC_ASSERT(offsetof(brel_device_caps, speaker_process_units) == 16, "then tables");
BREL_STATIC_ASSERT(offsetof(brel_device_caps, crossover_max) == 32, "crossover last");
BREL_STATIC_ASSERT(offsetof(brel_input_info, type) == 8, "name, type");
BREL_STATIC_ASSERT(offsetof(brel_slot_info, time_ms) == 32, "four texts, then the time");
BREL_STATIC_ASSERT(offsetof(brel_param_info, min) == 8, "id, then the doubles");
BREL_STATIC_ASSERT(sizeof(brel_remap) == 12, "three int32");
BREL_STATIC_ASSERT(offsetof(brel_notification, changes) == 0, "the mask comes first");
BREL_STATIC_ASSERT(sizeof(brel_measure_options) == 40, "five pointer-wide fields");
BREL_STATIC_ASSERT(sizeof(brel_element) == 32, "the 32-byte element");
BREL_STATIC_ASSERT(offsetof(brel_element, samples) == 8, "count, rate, samples");
BREL_STATIC_ASSERT(offsetof(brel_element, peak_index) == 20, "peak index at 20");
BREL_STATIC_ASSERT(offsetof(brel_element, position) == 28, "position number at 28");
BREL_STATIC_ASSERT(sizeof(brel_system) == 16, "rows, columns, elements");
BREL_STATIC_ASSERT(offsetof(brel_system, elements) == 8, "elements at 8");
BREL_STATIC_ASSERT(offsetof(brel_recording, samples) == 8, "count, rate, samples");
BREL_STATIC_ASSERT(offsetof(brel_position_record, snr) == 8, "position, count, estimates");
BREL_STATIC_ASSERT(offsetof(brel_position_record, precise) == 16, "then the precise byte");
BREL_STATIC_ASSERT(sizeof(brel_spectrum) == 24, "the 24-byte spectrum");
BREL_STATIC_ASSERT(offsetof(brel_spectrum, frequencies) == 8, "count, rate, frequencies");
BREL_STATIC_ASSERT(offsetof(brel_spectrum, levels) == 16, "levels last");
BREL_STATIC_ASSERT(sizeof(brel_design_options) == 8, "technology, then flag bytes");
BREL_STATIC_ASSERT(offsetof(brel_design_options, no_delay_gain) == 5, "delay and gain at 5");
BREL_STATIC_ASSERT(sizeof(brel_breakpoints) == 24, "the 24-byte breakpoints");
BREL_STATIC_ASSERT(offsetof(brel_breakpoints, gains) == 16, "gains last");
BREL_STATIC_ASSERT(sizeof(brel_shelf_pair) == 8, "bass, treble");
BREL_STATIC_ASSERT(sizeof(brel_target_entry) == 24, "count, frequencies, gains");
BREL_STATIC_ASSERT(sizeof(brel_list_entry) == 16, "count, items at 8");
BREL_STATIC_ASSERT(sizeof(brel_phasecorr_params) == 24, "never read");
BREL_STATIC_ASSERT(sizeof(brel_speaker_target) == 16, "target, shelves");
BREL_STATIC_ASSERT(sizeof(brel_standard_powercorr) == 32, "three arrays and 0");
BREL_STATIC_ASSERT(offsetof(brel_channel_powercorr, target) == 8, "input, target");
BREL_STATIC_ASSERT(offsetof(brel_channel_powercorr, high_cutoff) == 24, "cut-off at 24");
BREL_STATIC_ASSERT(sizeof(brel_powercorr_params) == 32, "either 32-byte record");
BREL_STATIC_ASSERT(sizeof(brel_bm_params) == 48, "the 48-byte bass-control record");
BREL_STATIC_ASSERT(offsetof(brel_bm_params, join_centre) == 24, "join at 24");
BREL_STATIC_ASSERT(offsetof(brel_bm_params, seed) == 32, "seed at 32");
BREL_STATIC_ASSERT(offsetof(brel_bm_params, type) == 40, "type at 40");
BREL_STATIC_ASSERT(sizeof(brel_speaker_filter) == 16, "hp, order, lp, order");
BREL_STATIC_ASSERT(sizeof(brel_support) == 16, "level, low, high, smooth");
BREL_STATIC_ASSERT(offsetof(brel_support, smooth) == 12, "smooth at 12");
BREL_STATIC_ASSERT(sizeof(brel_support_entry) == 32, "the 32-byte support entry");
BREL_STATIC_ASSERT(offsetof(brel_support_entry, infra_bass) == 24, "infra bass at 24");
BREL_STATIC_ASSERT(sizeof(brel_vmx_params) == 56, "the 56-byte channel record");
BREL_STATIC_ASSERT(offsetof(brel_vmx_params, fsiso) == 24, "FSiso at 24");
BREL_STATIC_ASSERT(offsetof(brel_vmx_params, supports) == 32, "entries at 32");
BREL_STATIC_ASSERT(offsetof(brel_vmx_params, infra_bass) == 40, "infra bass at 40");
BREL_STATIC_ASSERT(offsetof(brel_vmx_params, override_count) == 44, "overrides at 44");
BREL_STATIC_ASSERT(offsetof(brel_vmx_params, overrides) == 48, "override list at 48");
BREL_STATIC_ASSERT(sizeof(brel_created_channel) == 16, "input first");
BREL_STATIC_ASSERT(sizeof(brel_standard_details) == 216, "the 216-byte standard details");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, default_shelves) == 48, "shelves at 48");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, default_targets) == 56, "targets at 56");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, support_low) == 64, "limits at 64");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, support_high) == 72, "and 72");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, measured) == 96, "measured at 96");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, correction) == 128, "correction at 128");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, default_crossovers) == 152, "crossovers");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, bass_management) == 184, "at 184");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, bass_control) == 192, "at 192");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, serialised_size) == 200, "blob size");
BREL_STATIC_ASSERT(offsetof(brel_standard_details, serialised_data) == 208, "blob");
BREL_STATIC_ASSERT(sizeof(brel_multi_speaker_details) == 152, "the 152-byte details");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, fsiso_max) == 8, "FSiso at 8");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, channel_inputs) == 16, "inputs at 16");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, measured) == 24, "measured at 24");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, support_low) == 32, "limits at 32");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, default_support_low) == 48, "at 48");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, default_shelves) == 72, "at 72");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, recommended_support) == 88, "at 88");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, created_count) == 96, "at 96");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, created) == 104, "at 104");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, recommended_reference) == 112, "112");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, result) == 120, "result at 120");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, filters) == 128, "filters at 128");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, serialised_size) == 136, "blob size");
BREL_STATIC_ASSERT(offsetof(brel_multi_speaker_details, serialised_data) == 144, "blob");
BREL_STATIC_ASSERT(sizeof(brel_bm_step) == 128, "steps are 128 bytes apart");
BREL_STATIC_ASSERT(offsetof(brel_bm_step, value) == 12, "value at 12");
BREL_STATIC_ASSERT(offsetof(brel_bm_step, lowest) == 24, "range at 24");
BREL_STATIC_ASSERT(offsetof(brel_bm_step, speaker_count) == 48, "speakers at 48");
BREL_STATIC_ASSERT(offsetof(brel_bm_step, speakers) == 56, "speaker list at 56");
BREL_STATIC_ASSERT(offsetof(brel_bm_step, current_lower) == 64, "envelopes at 64");
BREL_STATIC_ASSERT(offsetof(brel_bm_step, initial_upper) == 88, "to 88");
BREL_STATIC_ASSERT(sizeof(brel_bm_optimization_details) == 16, "count, index, steps");
