// Matches the message of a tessel check failure for a condition in a library header.
#pragma once

#include <gmock/gmock.h>

#include <string>

// "Assertion failed: CONDITION, file tessel/HEADER, line N" for some line N.
inline ::testing::Matcher<std::string> check_message(const std::string& condition,
                                                     const std::string& header) {
  return ::testing::AllOf(::testing::StartsWith("Assertion failed: " + condition +
                                                ", file tessel/" + header + ", line "),
                          ::testing::MatchesRegex(".*, line [0-9]+"));
}

// Runs the statement and expects a check failure with that message.
#define EXPECT_CHECK_FAILURE(statement, condition, header)                      \
  try {                                                                         \
    statement;                                                                  \
    ADD_FAILURE() << "no check failure from " #statement;                       \
  } catch (const tessel::check_failure& failure) {                              \
    EXPECT_THAT(std::string(failure.what()), check_message(condition, header)); \
  }
