/*
 * Turns result codes of several libraries into names, log severities, error texts and typed
 * exceptions, and logs each wrapped library call. Each libcall::Library holds three function
 * pointers: a severity rule, a name lookup and an error-text source. checkResult uses them in that
 * order after a call returns. Error texts are read into a per-thread buffer and also passed to
 * displayError. displayError posts them to the main thread through a display callback that is
 * swapped under a mutex. The name tables and code switches use only constant data, so they still
 * work while static objects are being destroyed at exit.
 */
#include "LibraryCalls.h"

#include "util/AsyncTasks.h"

#include <brel.h>
#include <tq.h>

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace {

// One row of a constant code-to-name table; both fields are literals, so the tables need no
// constructor or destructor.
struct NamedCode {
  int code;
  const char *name;
};

// Plain constant tables: a library callback or a task still running at exit
// can ask for a name after static objects with destructors are gone.
std::string nameFrom(std::span<const NamedCode> table, const char *unnamed, int code) {
  // Linear scan, and the first match wins. Gaps in a table, such as 3 and 7 in the TQ table, fall
  // through to the fallback below.
  for (const NamedCode &entry : table)
    if (entry.code == code)
      return entry.name;
  // Unknown codes get the prefix plus the decimal number; e.g. tqResultName(3) gives "TQ_RESULT
  // 3", since 3 has no row.
  return std::string(unnamed) + std::to_string(code);
}

// Includes the terminating zero, so at most 1023 characters of library text are kept.
constexpr size_t errorBufferSize = 1024;

// One buffer per thread, so that texts fetched by different threads stay apart.
std::vector<char> &errorBuffer() {
  thread_local std::vector<char> buffer;
  // Resized on every call, which does nothing after the first, so this thread's buffer always has
  // its full size before data() is handed out.
  buffer.resize(errorBufferSize);
  return buffer;
}

// The count a library reports is trusted no further than the buffer and the
// first terminating zero.
template <typename Fetch> std::string fetchErrorText(Fetch fetch) {
  std::vector<char> &buffer = errorBuffer();
  // Set to an empty string first, so a library that writes nothing yields an empty text, not what
  // this thread fetched last time.
  buffer[0] = '\0';
  // One byte is held back from the size given to the library, leaving room it is not told about.
  const auto reported = fetch(buffer.data(), errorBufferSize - 1);
  // A negative count converts to a huge size_t and is clamped like any oversized one: reported
  // 5000 gives a limit of 1023. If the count is 40 but a zero sits at 12, strnlen keeps 12
  // characters.
  const size_t limit = std::min<size_t>(static_cast<size_t>(reported), errorBufferSize - 1);
  std::string text(buffer.data(), ::strnlen(buffer.data(), limit));
  // Every fetched text also goes to the main-window display, even when the caller's log record is
  // later filtered out.
  logging::util::displayError(text);
  return text;
}

// Guards only the pointer swap and copy; the callback itself runs outside the lock, on the main
// thread.
std::mutex displayMutex;
// A shared_ptr to const, so a copy taken under the lock keeps the callback alive even if
// setErrorDisplay replaces it meanwhile.
std::shared_ptr<const std::function<void(const QString &)>> errorDisplay;

// Error-text source for libraries with no last-error function; the empty result makes their
// failure records end right after the result name.
std::string noErrorText(int) {
  return std::string();
}

} // namespace

// Codes 0 to 8 each have a name; any other code gets "TAPWELL_RESULT n".
std::string tapwellResultName(int code) {
  static constexpr NamedCode names[] = {{0, "TAPWELL_SUCCESS"},
                                        {1, "TAPWELL_INVALID_PARAMETER"},
                                        {2, "TAPWELL_INDEX_OUT_OF_RANGE"},
                                        {3, "TAPWELL_DEVICE_NOT_FOUND"},
                                        {4, "TAPWELL_DEVICE_ALREADY_OPEN"},
                                        {5, "TAPWELL_SAMPLE_RATE_NOT_SUPPORTED"},
                                        {6, "TAPWELL_BUFFER_SIZE_NOT_SUPPORTED"},
                                        {7, "TAPWELL_FAILED"},
                                        {8, "TAPWELL_ACCESS_DENIED"}};
  return nameFrom(names, "TAPWELL_RESULT ", code);
}

std::string quarnProxyResultName(int code) {
  static constexpr NamedCode names[] = {
      {0, "QUARNPROXY_SUCCESS"}, {1, "QUARNPROXY_FAILED"}, {2, "QUARNPROXY_INVALID_ARGUMENT"}};
  return nameFrom(names, "QUARNPROXY_RESULT ", code);
}

std::string tqResultName(int code) {
  static constexpr NamedCode names[] = {
      {0, "TQ_SUCCESS"},          {1, "TQ_GENERAL_ERROR"},    {2, "TQ_INVALID_ARGUMENT"},
      {4, "TQ_TIMEOUT"},          {5, "TQ_CANCELLED"},        {6, "TQ_NOT_READY_ERROR"},
      {8, "TQ_VERSION_ERROR"},    {9, "TQ_AUTH_ERROR"},       {10, "TQ_COLLISION"},
      {11, "TQ_NON_EXISTENT"},    {12, "TQ_BLACKLISTED"},     {13, "TQ_VALIDATION_FAILED"},
      {14, "TQ_QUOTA_EXCEEDED"},  {15, "TQ_CALLBACK_ERROR"},  {16, "TQ_THIRD_PARTY_ERROR"},
      {17, "TQ_NOT_FOUND_ERROR"}, {99, "TQ_NOT_IMPLEMENTED"}, {1001, "TQ_NETWORK_ERROR"}};
  return nameFrom(names, "TQ_RESULT ", code);
}

// Gaps such as 7 or 100 fall through to "BREL_RESULT n".
std::string brelResultName(int code) {
  static constexpr NamedCode names[] = {{0, "BREL_SUCCESS"},
                                        {1, "BREL_GENERAL_ERROR"},
                                        {2, "BREL_INVALID_ARGUMENT"},
                                        {3, "BREL_BAD_STATE_ERROR"},
                                        {4, "BREL_TIMEOUT"},
                                        {5, "BREL_CANCELLED"},
                                        {6, "BREL_NOT_READY_ERROR"},
                                        {8, "BREL_VERSION_ERROR"},
                                        {9, "BREL_AUTH_ERROR"},
                                        {10, "BREL_DEVICE_COLLISION"},
                                        {11, "BREL_DEVICE_MISSING"},
                                        {99, "BREL_NOT_IMPLEMENTED"},
                                        {101, "BREL_SOUNDCARD_ERROR"},
                                        {102, "BREL_CLIPPING_ERROR"},
                                        {103, "BREL_CLOCKDRIFT_ERROR"},
                                        {104, "BREL_LOW_VOLUME_ERROR"},
                                        {105, "BREL_LATENCY_ERROR"},
                                        {106, "BREL_LOW_SNR_ERROR"},
                                        {107, "BREL_MISSING_SAMPLES_ERROR"},
                                        {108, "BREL_VOLUME_CHANGED_ERROR"},
                                        {109, "BREL_POSITION_IMPRECISE"},
                                        {110, "BREL_POSITION_FAILED"},
                                        {111, "BREL_POSITION_DISCONTINUITY"},
                                        {112, "BREL_POSITION_PRECISE"},
                                        {1001, "BREL_NETWORK_ERROR"},
                                        {1002, "BREL_ENDPOINT_BUSY"},
                                        {1003, "BREL_ENDPOINT_BAD_STATE"},
                                        {1004, "BREL_ENDPOINT_AUTH_ERROR"},
                                        {2000, "BREL_ENDPOINT_REC_GENERIC_ERROR"},
                                        {2001, "BREL_ENDPOINT_REC_FIFO_OVERFLOW_ERROR"},
                                        {2002, "BREL_ENDPOINT_REC_DATA_DISCONTINUITY_ERROR"},
                                        {2003, "BREL_ENDPOINT_REC_DATA_FRAME_ERROR"},
                                        {9999, "BREL_ENDPOINT_NOT_IMPLEMENTED"},
                                        {10001, "BREL_BLOCKED_BY_EARLIER_ERRORS"},
                                        {10002, "BREL_UUID_ERROR"}};
  return nameFrom(names, "BREL_RESULT ", code);
}

std::string upnpResultName(int code) {
  static constexpr NamedCode names[] = {
      {0, "UPNP_SUCCESS"}, {1, "UPNP_INVALID_PARAMETER"}, {2, "UPNP_FAILED"}};
  return nameFrom(names, "UPNP_RESULT ", code);
}

namespace {

// A switch, not the meta-enum: some values have two keys. Plain literals, so
// that a call at exit meets no destroyed static object.
const char *brelCodeName(int code) {
  // Codes not listed give null, which brelResultCodeName turns into an "unknown BREL result" text.
  switch (code) {
  case BrelResult::Success:
    return "Success";
  case BrelResult::GeneralError:
    return "GeneralError";
  case BrelResult::InvalidArgument:
    return "InvalidArgument";
  case BrelResult::BadStateError:
    return "BadStateError";
  case BrelResult::TimeOut:
    return "TimeOut";
  case BrelResult::Cancelled:
    return "Cancelled";
  case BrelResult::NotReady:
    return "NotReady";
  case BrelResult::VersionError:
    return "VersionError";
  case BrelResult::AuthError:
    return "AuthError";
  case BrelResult::DeviceCollision:
    return "DeviceCollision";
  case BrelResult::DeviceMissing:
    return "DeviceMissing";
  case BrelResult::NotImplemented:
    return "NotImplemented";
  case BrelResult::SoundcardError:
    return "SoundcardError";
  case BrelResult::ClippingError:
    return "ClippingError";
  case BrelResult::ClockdriftError:
    return "ClockdriftError";
  case BrelResult::LowVolumeError:
    return "LowVolumeError";
  case BrelResult::LatencyError:
    return "LatencyError";
  case BrelResult::LowSnrError:
    return "LowSnrError";
  case BrelResult::MissingSamplesError:
    return "MissingSamplesError";
  case BrelResult::VolumeChangedError:
    return "VolumeChangedError";
  case BrelResult::DiscontinuityError:
    return "DiscontinuityError";
  case BrelResult::NetworkError:
    return "NetworkError";
  case BrelResult::EndpointBusy:
    return "EndpointBusy";
  case BrelResult::EndpointBadState:
    return "EndpointBadState";
  case BrelResult::EndpointAuthError:
    return "EndpointAuthError";
  case BrelResult::TapwellGenericError:
    return "TapwellGenericError";
  case BrelResult::TapwellFifoOverflow:
    return "TapwellFifoOverflow";
  case BrelResult::TapwellDataDiscontinuity:
    return "TapwellDataDiscontinuity";
  case BrelResult::TapwellDataFrameError:
    return "TapwellDataFrameError";
  case BrelResult::EndpointNotImplemented:
    return "EndpointNotImplemented";
  case BrelResult::BlockedByEarlierErrors:
    return "BlockedByEarlierErrors";
  case BrelResult::UUIDInfoError:
    return "UUIDInfoError";
  default:
    return nullptr;
  }
}

const char *tapwellCodeText(unsigned code) {
  switch (code) {
  case RecordingEndpointError::Success:
    return "Tapwell Success";
  case RecordingEndpointError::InvalidParameter:
    return "Tapwell InvalidParameter";
  case RecordingEndpointError::IndexOutOfRange:
    return "Tapwell IndexOutOfRange";
  case RecordingEndpointError::DeviceNotFound:
    return "Tapwell DeviceNotFound";
  case RecordingEndpointError::DeviceAlreadyOpen:
    return "Tapwell DeviceAlreadyOpen";
  case RecordingEndpointError::SampleRateNotSupported:
    return "Tapwell SampleRateNotSupported";
  case RecordingEndpointError::BufferSizeNotSupported:
    return "Tapwell BufferSizeNotSupported";
  case RecordingEndpointError::Failed:
    return "Tapwell Failed";
  case RecordingEndpointError::AccessDenied:
    return "Tapwell AccessDenied";
  default:
    return nullptr;
  }
}

} // namespace

// Latin-1 decoding is enough because every name in the switch is plain ASCII.
QString brelResultCodeName(int code) {
  if (const char *name = brelCodeName(code))
    return QString::fromLatin1(name);
  return QStringLiteral("unknown BREL result ") + QString::number(code);
}

QString tapwellResultText(unsigned code) {
  if (const char *text = tapwellCodeText(code))
    return QString::fromLatin1(text);
  return QStringLiteral("unknown RecordingEndpointError ") + QString::number(code);
}

// Shared rule for libraries without one of their own: only zero is INFO, and every non-zero code
// logs at ERROR.
int resultLogLevel(int code) {
  return code == 0 ? tamsel::log::INFO : tamsel::log::ERROR;
}

// By the TQ table, 0 (TQ_SUCCESS) and 5 (TQ_CANCELLED) are INFO, while 4 (TQ_TIMEOUT) and 1001
// (TQ_NETWORK_ERROR) are WARNING. Any other code, e.g. 9 (TQ_AUTH_ERROR), is ERROR.
int tqResultLogLevel(int code) {
  switch (code) {
  case 0:
  case 5:
    return tamsel::log::INFO;
  case 4:
  case 1001:
    return tamsel::log::WARNING;
  default:
    return tamsel::log::ERROR;
  }
}

// The range 101..108 spans BREL_SOUNDCARD_ERROR to BREL_VOLUME_CHANGED_ERROR; 109
// (BREL_POSITION_IMPRECISE) lies just outside, so it logs at ERROR.
int brelResultLogLevel(int code) {
  if (code == 0 || code == 5)
    return tamsel::log::INFO;
  if (code == 4 || code == 10 || (code >= 101 && code <= 108) || code == 1001)
    return tamsel::log::WARNING;
  return tamsel::log::ERROR;
}

// Zero never throws; any other code is thrown as a BrelResult::Code value.
void throwOnBrelError(int code) {
  if (code != 0)
    throw static_cast<BrelResult::Code>(code);
}

// Like the other throw helpers, this does nothing for zero, so callers can pass the int returned
// by a wrapped call straight in.
void throwOnTqError(int code) {
  if (code != 0)
    throw toTamselZazadivResult(code);
}

void throwOnTapwellError(int code) {
  if (code != 0)
    throw toRecordingEndpointError(code);
}

void throwOnQuarnProxyError(int code) {
  if (code != 0)
    throw toQuarnProxyResult(code);
}

// On success the library is not asked; otherwise its last text is fetched, shown in the main
// window and returned.
std::string tqErrorMessage(int code) {
  if (code == 0)
    return std::string();
  return fetchErrorText([](char *buffer, size_t size) {
    // The size is widened to uint64_t for tq_last_errmsg; fetchErrorText clamps whatever count
    // comes back.
    return tq_last_errmsg(buffer, static_cast<uint64_t>(size));
  });
}

std::string brelErrorMessage(int code) {
  if (code == 0)
    return std::string();
  return fetchErrorText([](char *buffer, size_t size) { return brel_last_errmsg(buffer, size); });
}

namespace logging::util {

// An empty std::function is stored as null, so displayError finds no display instead of calling an
// empty function.
void setErrorDisplay(std::function<void(const QString &)> display) {
  std::lock_guard lock(displayMutex);
  errorDisplay =
      display ? std::make_shared<const std::function<void(const QString &)>>(std::move(display))
              : nullptr;
}

// Nothing is posted while nobody can show the text: a burst of failures
// before the window exists must not pile up in the event queue.
void displayError(const std::string &text) {
  std::shared_ptr<const std::function<void(const QString &)>> display;
  {
    std::lock_guard lock(displayMutex);
    // Copying the shared_ptr under the lock keeps this callback alive for the posted task, even if
    // it is replaced or cleared right after.
    display = errorDisplay;
  }
  // With no application object, before it is made or after it is gone, nothing is posted either.
  if (!display || QCoreApplication::instance() == nullptr)
    return;
  // The text is captured by value, since the caller's string may be gone by the time the main
  // thread runs the task; it is decoded as UTF-8 there.
  runOnMainThread([display, text] { (*display)(QString::fromUtf8(text)); });
}

} // namespace logging::util

namespace libcall {

// TAPWELL, QUARNPROXY and UPNP share the zero-is-INFO rule and have no error text; only BREL and
// TQ fetch one.
const Library Brel{brelResultLogLevel, brelResultName, brelErrorMessage};
const Library Tq{tqResultLogLevel, tqResultName, tqErrorMessage};
const Library Tapwell{resultLogLevel, tapwellResultName, noErrorText};
const Library QuarnProxy{resultLogLevel, quarnProxyResultName, noErrorText};
const Library Upnp{resultLogLevel, upnpResultName, noErrorText};

std::string padLabel(std::string label) {
  // Example: "brel_open" (9 characters) gets 41 spaces, while a label of 50 or more characters is
  // left as it is.
  constexpr size_t width = 50;
  if (label.size() < width)
    label.append(width - label.size(), ' ');
  return label;
}

std::string callLabel(std::string_view callText) {
  // find returns npos when there is no '(', and substr(0, npos) keeps the whole text; e.g.
  // "brel_open(handle, 3)" becomes "brel_open".
  return padLabel(std::string(callText.substr(0, callText.find('('))));
}

void logCall(const std::string &label, const char *file, int line, const char *function) {
  // logText does not filter by level, so this check alone keeps call records out when the level is
  // above INFO.
  if (tamsel::log::getLevel() <= tamsel::log::INFO)
    tamsel::log::logText(tamsel::log::INFO, file, line, function, label);
}

int checkResult(const Library &library, int code, const std::string &paddedLabel, const char *file,
                int line, const char *function, FailureForm form) {
  // Example with BREL: code 0 is INFO and returns at once without fetching text. Code 4 is
  // WARNING, so its text is fetched and the record is logged only at level WARNING or lower.
  const int severity = library.severity(code);
  if (severity <= tamsel::log::INFO)
    return code;
  // Fetched (and shown) even when the record itself is filtered out.
  const std::string errorText = library.errorText(code);
  // Below the current level the record is dropped after the fetch, so the main window still shows
  // the text.
  if (severity < tamsel::log::getLevel())
    return code;
  // NameResultText gives "label RESULT -> text" and a line feed; the other forms give "label ->
  // RESULT", then a colon or line feed, then the text.
  if (form == FailureForm::NameResultText)
    tamsel::log::logText(severity, file, line, function,
                         paddedLabel + library.name(code) + " -> " + errorText + "\n");
  else
    tamsel::log::logText(severity, file, line, function,
                         paddedLabel + " -> " + library.name(code) +
                             (form == FailureForm::Colon ? ":" : "\n") + errorText);
  // The code is returned unchanged on every path; whether to throw is left to the caller.
  return code;
}

} // namespace libcall
