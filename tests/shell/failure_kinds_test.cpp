// What reaches the caller of a loader: bad input always as a fatal_error naming the file, a
// failed check of the program itself as the check failure it is.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "quota/common/failure.hpp"
#include "quota/data/content_files.hpp"
#include "tessel/check.hpp"
#include "tests/support/config_fixture.hpp"

namespace {

// Tells which exception type must arrive: fatal_error for bad_input, tessel::check_failure for
// fault.
enum class kind { bad_input, fault };

// One way to fail. The body throws inside with_file_context, and report_start is how the message
// must begin, the file name included when the input is to blame.
struct failure_row {
  const char* what;
  std::function<void()> body;
  kind expected;
  std::string report_start;
};

TEST(FailureKinds, ALoaderReportsBadInputAsFatalAndLetsAFailedCheckThrough) {
  const std::vector<failure_row> rows = {
      {"unknown name",
       [] {
         // The map lacks "Hand", so the lookup fails, and its report must name the key, the slot
         // and the value.
         const std::map<std::string, int> names{{"known", 1}};
         quota::lookup(names, std::string("Hand"), "slot", "HAT.Slot");
       },
       kind::bad_input, "f.json: key \"HAT.Slot\": unknown slot \"Hand\" (invalid map<K, T> key)"},
      {"reader error", [] { throw std::runtime_error("key \"A\": type mismatch"); },
       kind::bad_input, "f.json: key \"A\": type mismatch"},
      {"missing file", [] { quota::content_files().read("no-such-file.json"); }, kind::bad_input,
       "f.json: Assertion failed: in.good(), file "},
      {"check on input", [] { quota::checked_input([] { QUOTA_CHECK(1 + 1 == 3); }); },
       kind::bad_input, "f.json: Assertion failed: 1 + 1 == 3, file "},
      {"view sizes the grid refuses",
       [] { quota_test::build_configuration(R"({"FOV_WIDTH": 0, "FOV_SPARE": 0})"); },
       kind::bad_input, "f.json: the view grid, FOV_WIDTH + 2 x FOV_SPARE by "},
      {"check of the program", [] { QUOTA_CHECK(1 + 1 == 3); }, kind::fault,
       "Assertion failed: 1 + 1 == 3, file "},
  };
  // The same false check appears in two rows. Inside checked_input it counts as bad input and
  // gains the file name; on its own it passes through unchanged.
  for (const failure_row& row : rows) {
    SCOPED_TRACE(row.what);
    try {
      quota::with_file_context("f.json", row.body);
      // Reached when the body returns normally, which no row may do.
      ADD_FAILURE() << "nothing thrown";
    } catch (const quota::fatal_error& failure) {
      EXPECT_EQ(row.expected, kind::bad_input);
      // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
      // The end of a failed check's message names a source file and is left open.
      EXPECT_EQ(std::string(failure.what()).rfind(row.report_start, 0), 0u) << failure.what();
    } catch (const tessel::check_failure& failure) {
      EXPECT_EQ(row.expected, kind::fault);
      EXPECT_EQ(std::string(failure.what()).rfind(row.report_start, 0), 0u) << failure.what();
    }
  }
}

}  // namespace
