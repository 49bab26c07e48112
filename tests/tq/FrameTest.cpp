/*
 * Checks the library's outer frame: the identity and version rules of tq_initialize, the
 * initialise and terminate cycle, copying the last error into caller buffers, the version record,
 * and how do_nothrow turns thrown exceptions into result codes and last-error text. The
 * parameterised suite calls tq_initialize once per row, and its TearDown calls tq_terminate, so no
 * row's success leaves the library initialised for the next. Every refusal is judged by the text
 * read back through lastError as well as by its code.
 */
#include "Library.h"
#include "TqTestSupport.h"
#include "datamodel/Errors.h"

#include <cstring>
#include <new>
#include <system_error>

using tamsel::test::lastError;

namespace {

// One row of the identity table: the two strings handed to tq_initialize, the result wanted, and
// for a refusal the text the last error must begin with; rows that expect TQ_SUCCESS leave error
// empty and it is never read.
struct InitCase {
  const char *label; // the case's name in the test report
  std::string clientId;
  std::string version;
  tq_result_enum expected;
  std::string error; // prefix of the last error on failure
};

// Lets the test framework print a parameter by its label alone instead of dumping its strings, one
// of which is 256 characters long.
void PrintTo(const InitCase &c, std::ostream *os) {
  *os << c.label;
}

class InitializeChecks : public ::testing::TestWithParam<InitCase> {
protected:
  // Runs after every row, including the successful ones, so that the next row's tq_initialize is
  // not refused as a second initialise.
  void TearDown() override { tq_terminate(); }
};

TEST_P(InitializeChecks, ChecksLengthAndSyntax) {
  const InitCase &c = GetParam();
  EXPECT_EQ(tq_initialize(c.clientId.c_str(), c.version.c_str()), c.expected) << lastError();
  if (c.expected != TQ_SUCCESS) {
    // rfind with start position 0 can only match at the beginning, so this is a prefix test: rows
    // such as IdWithMark give just the start of a longer message.
    EXPECT_EQ(lastError().rfind(c.error, 0), 0u) << lastError();
    // A refused identity leaves the library uninitialised.
    uint64_t session = 0;
    EXPECT_EQ(tq_session_create(&session, nullptr, 0), TQ_NOT_READY_ERROR);
  }
}

// Length bounds: 255 characters is the longest identity accepted and 256 the shortest refused;
// together with the one- and two-character rows they pin both ends of the range.
const std::string id255(255, 'a');
const std::string id256(256, 'a');

// The last lambda names each generated test after its label. The rows cover identity length, the
// characters allowed in an identity, and version syntax: three numbers, none with a leading zero,
// optionally followed by a pre-release and a build suffix.
INSTANTIATE_TEST_SUITE_P(
    Identity, InitializeChecks,
    ::testing::Values(
        InitCase{"IdOneChar", "K", "1.0.0", TQ_INVALID_ARGUMENT, "invalid length of client id"},
        InitCase{"IdTwoChars", "Ke", "1.0.0", TQ_SUCCESS, ""},
        InitCase{"Id255Chars", id255, "1.0.0", TQ_SUCCESS, ""},
        InitCase{"Id256Chars", id256, "1.0.0", TQ_INVALID_ARGUMENT, "invalid length of client id"},
        InitCase{"IdEmpty", "", "1.0.0", TQ_INVALID_ARGUMENT, "invalid length of client id"},
        InitCase{"VersionEmpty", "Kestro", "", TQ_INVALID_ARGUMENT,
                 "invalid length of client version"},
        InitCase{"Version256Chars", "Kestro", std::string(256, '1'), TQ_INVALID_ARGUMENT,
                 "invalid length of client version"},
        InitCase{"VersionOneNumber", "Kestro", "1", TQ_INVALID_ARGUMENT,
                 "Client version: \"1\" has incorrect syntax"},
        InitCase{"IdWithSpace", "Kestro Desktop", "1.0.0", TQ_INVALID_ARGUMENT,
                 "Client id: \"Kestro Desktop\" has incorrect syntax, only letters, digits and "
                 "the chars ._- are allowed)"},
        InitCase{"IdWithMark", "Kestro!", "1.0.0", TQ_INVALID_ARGUMENT, "Client id: \"Kestro!\""},
        InitCase{"IdWithAllowedChars", "Kestro_Desk-top.2", "1.0.0", TQ_SUCCESS, ""},
        InitCase{"VersionTwoNumbers", "Kestro", "1.2", TQ_INVALID_ARGUMENT,
                 "Client version: \"1.2\" has incorrect syntax, it needs to be a valid semver "
                 "version string, (see https://semver.org/))"},
        InitCase{"VersionLeadingZero", "Kestro", "01.2.3", TQ_INVALID_ARGUMENT,
                 "Client version: \"01.2.3\""},
        InitCase{"VersionTrailingDot", "Kestro", "1.2.3.", TQ_INVALID_ARGUMENT,
                 "Client version: \"1.2.3.\""},
        InitCase{"VersionPlain", "Kestro", "1.2.3", TQ_SUCCESS, ""},
        InitCase{"VersionPreRelease", "Kestro", "1.2.3-beta.1", TQ_SUCCESS, ""},
        InitCase{"VersionBuildMetadata", "Kestro", "1.2.3-rc.1+build.5", TQ_SUCCESS, ""}),
    [](const auto &info) { return std::string(info.param.label); });

// Either null pointer is refused with its own fixed text, not with one of the length messages used
// for an empty string.
TEST(Frame, NullArgumentsAreRefused) {
  EXPECT_EQ(tq_initialize(nullptr, "1.0.0"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "invalid, nullptr arguments");
  EXPECT_EQ(tq_initialize("Kestro", nullptr), TQ_INVALID_ARGUMENT);
}

TEST(Frame, SecondInitializeFailsUntilTerminate) {
  tq_terminate(); // before any initialise: nothing happens
  // Before any initialise, session work is refused with TQ_NOT_READY_ERROR and a fixed text.
  uint64_t session = 0;
  EXPECT_EQ(tq_session_create(&session, nullptr, 0), TQ_NOT_READY_ERROR);
  EXPECT_EQ(lastError(), "library is uninitialized");

  ASSERT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_SUCCESS);
  // Identical arguments make no difference: a second initialise is refused while the first is in
  // force.
  EXPECT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_INVALID_ARGUMENT);
  EXPECT_EQ(lastError(), "libtq is already initialized");
  // The failure did not undo the first initialise.
  EXPECT_EQ(tq_session_create(&session, nullptr, 0), TQ_SUCCESS);
  // A success leaves the earlier failure's text in place.
  EXPECT_EQ(lastError(), "libtq is already initialized");
  tq_session_destroy(session);

  // After terminate the library is back where it started: sessions are refused again and a fresh
  // initialise succeeds.
  tq_terminate();
  EXPECT_EQ(tq_session_create(&session, nullptr, 0), TQ_NOT_READY_ERROR);
  EXPECT_EQ(tq_initialize("KestroDesktop", "1.4.0"), TQ_SUCCESS);
  tq_terminate();
}

TEST(Frame, LastErrorCopiesIntoBoundedBuffers) {
  // Set directly so the copy rules are checked against a known text, independent of any library
  // call.
  tq::set_last_error(TQ_GENERAL_ERROR, "abcdefghijklmnopqrstuvwxyz0123"); // 30 characters
  char buffer[16];
  std::memset(buffer, 'x', sizeof buffer);
  // Size 1 leaves room only for the terminator: no characters are copied, one NUL is written and
  // the byte after it keeps its 'x'.
  EXPECT_EQ(tq_last_errmsg(buffer, 1), 0u);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'x');
  // A null buffer or a zero size writes nothing and reports 0 characters.
  EXPECT_EQ(tq_last_errmsg(nullptr, 10), 0u);
  EXPECT_EQ(tq_last_errmsg(buffer, 0), 0u);

  std::memset(buffer, 'x', sizeof buffer);
  // The return value counts characters actually copied, not the length of the stored text: size 10
  // gives 9 characters plus the NUL.
  EXPECT_EQ(tq_last_errmsg(buffer, 10), 9u);
  EXPECT_STREQ(buffer, "abcdefghi");
  EXPECT_EQ(buffer[10], 'x'); // nothing written past the given size

  char large[64];
  // With room to spare the whole 30-character text comes back and the count equals its length.
  EXPECT_EQ(tq_last_errmsg(large, sizeof large), 30u);
  EXPECT_STREQ(large, "abcdefghijklmnopqrstuvwxyz0123");
}

TEST(Frame, VersionRecord) {
  // The numeric parts and the text of the record must describe the same version.
  const tq_version_info *v = tq_version();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->major, 2);
  EXPECT_EQ(v->minor, 18);
  EXPECT_EQ(v->patch, 12);
  EXPECT_STREQ(v->text, "2.18.12");
}

// Each body runs after the last error is reset to "untouched", so a body that throws nothing must
// leave that text in place. Library errors keep their own code and message; a std::system_error
// becomes TQ_GENERAL_ERROR with its what() text after "bad exception: "; std::out_of_range,
// std::bad_alloc and a thrown int all become TQ_GENERAL_ERROR with "unknown error".
TEST(Frame, NothrowRunnerMapsEveryException) {
  struct Case {
    std::function<void()> body;
    tq_result_enum code;
    std::string text;
  };
  const std::vector<Case> cases = {
      {[] {}, TQ_SUCCESS, "untouched"},
      {[] { throw datamodel::Collision("taken"); }, TQ_COLLISION, "taken"},
      {[] { throw datamodel::NetworkError("down"); }, TQ_NETWORK_ERROR, "down"},
      {[] { throw datamodel::TamselBaseError(TQ_VALIDATION_FAILED, "size"); }, TQ_VALIDATION_FAILED,
       "size"},
      {[] {
         // The expected text is built from a second system_error with the same code, so the check
         // does not depend on the platform's wording of that message.
         throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
       },
       TQ_GENERAL_ERROR,
       std::string("bad exception: ") +
           std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur))
               .what()},
      {[] { throw std::out_of_range("index"); }, TQ_GENERAL_ERROR, "unknown error"},
      {[] { throw std::bad_alloc(); }, TQ_GENERAL_ERROR, "unknown error"},
      {[] { throw 42; }, TQ_GENERAL_ERROR, "unknown error"},
  };
  for (const Case &c : cases) {
    tq::set_last_error(0, "untouched");
    // The case text goes into the failure report so a wrong code shows which throw caused it.
    EXPECT_EQ(tq::do_nothrow(c.body), c.code) << c.text;
    EXPECT_EQ(lastError(), c.text);
  }
}

TEST(Frame, ErrorsCarryTheirCodes) {
  // The errors are stored by value as the base type, so each derived object is sliced into a
  // TamselBaseError: the code must therefore be held in the base object itself, since a virtual
  // override could not survive the copy.
  const std::vector<std::pair<datamodel::TamselBaseError, int>> errors = {
      {datamodel::GeneralError("x"), 1},     {datamodel::InvalidArgument("x"), 2},
      {datamodel::Timeout("x"), 4},          {datamodel::Cancellation("x"), 5},
      {datamodel::NotReady("x"), 6},         {datamodel::VersionError("x"), 8},
      {datamodel::AuthError("x"), 9},        {datamodel::Collision("x"), 10},
      {datamodel::NonExistent("x"), 11},     {datamodel::Blacklisted("x"), 12},
      {datamodel::ThirdPartyError("x"), 16}, {datamodel::NotImplemented("x"), 99},
      {datamodel::NetworkError("x"), 1001}};
  for (const auto &[error, code] : errors)
    EXPECT_EQ(error.code(), code);
}

} // namespace
