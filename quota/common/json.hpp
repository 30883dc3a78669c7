// quota/common/json.hpp — the reading of JSON files, with the key path of every value, and the
// bounds that the configuration and the data files share.
#pragma once

#include <cmath>
#include <istream>
#include <string>

#include <picojson.h>

#include "quota/common/failure.hpp"

namespace quota {

// A JSON value with the path that led to it ("TILES.1", "WIZARD.Stats.attack"), so that a type
// error names the key. Numbers convert to 32-bit integers by truncation toward zero.
class json_node {
 public:
  json_node(const picojson::value& value, std::string path);

  bool has(const std::string& key) const;              // an object with that member
  json_node operator[](const std::string& key) const;  // member of an object; missing fails
  json_node operator[](std::size_t index) const;       // element of an array; missing fails

  const picojson::object& object() const;
  const picojson::array& array() const;
  double number() const;
  int integer() const;  // truncated toward zero; outside the 32-bit range fails
  // integer(), which must lie in [least, most]: every loader bounds its numbers through this,
  // so that the game's int arithmetic and its memory hold whatever the files say.
  int integer_in(int least, int most) const;
  // The same with the reason for the bounds, which the report gives after the range.
  int integer_in(int least, int most, const std::string& reason) const;
  const std::string& string() const;
  bool boolean() const;

  const picojson::value& value() const { return *mValue; }
  const std::string& path() const { return mPath; }
  json_node child(const picojson::value& value, const std::string& key) const;

 private:
  [[noreturn]] void mismatch(const char* expected) const;
  [[noreturn]] void out_of_bounds(double least, double most, const std::string& reason) const;

  const picojson::value* mValue;
  std::string mPath;
};

// A parsed JSON file (read through content_files, which knows where each file lies). Opening
// failure stops with the check "in.good()"; a syntax error is remembered and reported with the
// first type error (the root of an unparsable file is null).
class json_document {
 public:
  // The text of `in`, known by the name `file`; a stream that is not good fails as a file that
  // cannot be opened does.
  json_document(std::string file, std::istream& in);

  json_node root() const;
  const std::string& file() const { return mFile; }

 private:
  std::string mFile;
  picojson::value mRoot;
  std::string mSyntaxError;
};

// Bounds shared by the configuration and the data files. Stats, values, frequencies, costs and
// charges stay within ±DATA_MAGNITUDE, so that the sums the game forms of them fit in an int.
constexpr int DATA_MAGNITUDE = 1000000;
// The most levels a dungeon may have; template depths and ranges stay within ± this, which keeps
// the experience of every kill in a game within an int.
constexpr int MAX_DUNGEON_LEVELS = 100;

// Truncates a number toward zero into the 32-bit range; NaN and numbers outside it fail.
int truncate_to_int(double number);

}  // namespace quota
