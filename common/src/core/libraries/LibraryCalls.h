#pragma once

// Result codes of the outside and sibling libraries, and the one call wrapper
// through which every call into them is made: it logs the call, classifies
// the result by the library's severity rule and logs failures with the
// library's own error text. The caller turns a non-zero code into a typed
// exception with the library's throw helper.

#include "ErrorCodes.h"
#include "core/log/Log.h"

#include <functional>
#include <string>
#include <string_view>

class QString;

std::string tapwellResultName(int code);
std::string quarnProxyResultName(int code);
std::string tqResultName(int code);
std::string brelResultName(int code);
std::string upnpResultName(int code);

// Short fixed names of engine and recording-endpoint codes of the error code
// space, for log lines (never shown to the user).
QString brelResultCodeName(int code);
QString tapwellResultText(unsigned code);

int resultLogLevel(int code);
int tqResultLogLevel(int code);
int brelResultLogLevel(int code);

void throwOnBrelError(int code);
void throwOnTqError(int code);
void throwOnTapwellError(int code);
void throwOnQuarnProxyError(int code);

// The library's last error text (also shown in the main window).
std::string tqErrorMessage(int code);
std::string brelErrorMessage(int code);

namespace logging::util {
// Shows the text in the main window, from any thread; returns at once.
void displayError(const std::string &text);
// Set by the program once its controller can show errors; runs on the GUI thread.
void setErrorDisplay(std::function<void(const QString &)> display);
} // namespace logging::util

namespace libcall {

struct Library {
  int (*severity)(int code);
  std::string (*name)(int code);
  std::string (*errorText)(int code); // null when the library has none
};

extern const Library Brel;
extern const Library Tq;
extern const Library Tapwell;
extern const Library QuarnProxy;
extern const Library Upnp;

// How a failure record joins the padded name and result name to the library's
// error text: on a line of its own, or after a colon on the same line; or the
// result name right after the padded name, then the text and a line feed.
enum class FailureForm { LineFeed, Colon, NameResultText };

// The called function's name (the call text up to its first "("), padded to 50.
std::string callLabel(std::string_view callText);
std::string padLabel(std::string label);

void logCall(const std::string &label, const char *file, int line, const char *function);
int checkResult(const Library &library, int code, const std::string &paddedLabel, const char *file,
                int line, const char *function, FailureForm form = FailureForm::LineFeed);

template <typename Call>
int wrapped(const Library &library, const char *callText, const char *file, int line,
            const char *function, Call &&call, FailureForm form = FailureForm::LineFeed) {
  const std::string label = callLabel(callText);
  logCall(label, file, line, function);
  const int code = static_cast<int>(call());
  return checkResult(library, code, label, file, line, function, form);
}

// With a label built from the call's arguments: logged as it is before the
// call, padded in the failure record.
template <typename Call>
int wrappedLabelled(const Library &library, const std::string &label, const char *file, int line,
                    const char *function, Call &&call, FailureForm form = FailureForm::LineFeed) {
  logCall(label, file, line, function);
  const int code = static_cast<int>(call());
  return checkResult(library, code, padLabel(label), file, line, function, form);
}

template <typename Call>
void wrappedVoid(const char *callText, const char *file, int line, const char *function,
                 Call &&call) {
  logCall(callLabel(callText), file, line, function);
  call();
}

} // namespace libcall

#define TAMSEL_LIBRARY_CALL(library, call)                                                         \
  ::libcall::wrapped(::libcall::library, #call, __FILE__, __LINE__, __PRETTY_FUNCTION__,           \
                     [&] { return (call); })
// The same with the failure record in the given FailureForm.
#define TAMSEL_LIBRARY_CALL_AS(library, form, call)                                                \
  ::libcall::wrapped(                                                                              \
      ::libcall::library, #call, __FILE__, __LINE__, __PRETTY_FUNCTION__, [&] { return (call); },  \
      ::libcall::FailureForm::form)
#define BREL_CALL(call) TAMSEL_LIBRARY_CALL(Brel, call)
// The engine's design and export calls, whose failures read "name RESULT -> text".
#define BREL_DESIGN_CALL(call) TAMSEL_LIBRARY_CALL_AS(Brel, NameResultText, call)
#define TQ_CALL(call) TAMSEL_LIBRARY_CALL(Tq, call)
#define TAPWELL_CALL(call) TAMSEL_LIBRARY_CALL(Tapwell, call)
#define QUARNPROXY_CALL(call) TAMSEL_LIBRARY_CALL(QuarnProxy, call)
#define UPNP_CALL(call) TAMSEL_LIBRARY_CALL(Upnp, call)
#define LIBRARY_CALL_VOID(call)                                                                    \
  ::libcall::wrappedVoid(#call, __FILE__, __LINE__, __PRETTY_FUNCTION__, [&] { call; })
