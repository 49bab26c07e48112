// Failures inside the library travel as these exceptions and are turned into
// result codes at the export boundary.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace datamodel {

// Every library failure carries its text as the runtime_error message and an integer code(); the
// copy constructor is defaulted and code_ is set only at construction, so a caught error can be
// copied or rethrown with its code intact.
class TamselBaseError : public std::runtime_error {
public:
  TamselBaseError(int32_t code, const std::string &message)
      : std::runtime_error(message), code_(code) {}
  TamselBaseError(const TamselBaseError &) = default;
  ~TamselBaseError() override = default;

  int32_t code() const noexcept { return code_; }

private:
  int32_t code_;
};

// Each use declares a subclass whose one explicit constructor takes only the message and fixes the
// code, e.g. Timeout("...").code() gives 4.
#define TAMSEL_DATAMODEL_ERROR(Name, Code)                                                         \
  class Name : public TamselBaseError {                                                            \
  public:                                                                                          \
    explicit Name(const std::string &message) : TamselBaseError(Code, message) {}                  \
    Name(const Name &) = default;                                                                  \
  };

// Each code equals the like-named tq_result_enum value in tq.h, e.g. AuthError 9 and TQ_AUTH_ERROR
// 9.
TAMSEL_DATAMODEL_ERROR(GeneralError, 1)
TAMSEL_DATAMODEL_ERROR(InvalidArgument, 2)
TAMSEL_DATAMODEL_ERROR(Timeout, 4)
TAMSEL_DATAMODEL_ERROR(Cancellation, 5)
TAMSEL_DATAMODEL_ERROR(NotReady, 6)
TAMSEL_DATAMODEL_ERROR(VersionError, 8)
TAMSEL_DATAMODEL_ERROR(AuthError, 9)
TAMSEL_DATAMODEL_ERROR(Collision, 10)
TAMSEL_DATAMODEL_ERROR(NonExistent, 11)
TAMSEL_DATAMODEL_ERROR(Blacklisted, 12)
TAMSEL_DATAMODEL_ERROR(ThirdPartyError, 16)
TAMSEL_DATAMODEL_ERROR(NotImplemented, 99)
TAMSEL_DATAMODEL_ERROR(NetworkError, 1001)

#undef TAMSEL_DATAMODEL_ERROR

} // namespace datamodel
