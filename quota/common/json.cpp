/*
 * Walks a parsed picojson tree while carrying the dotted key path, so that a failed read can name
 * its place. A document parses its stream once, at construction, and keeps any syntax error until
 * root() is asked for. From the root node the index operators step down through child(), and the
 * typed readers check the type before they hand out a value. Nodes point into the document's tree,
 * so the document must outlive them.
 */
#include "quota/common/json.hpp"

#include <cstdio>
#include <limits>

namespace quota {

namespace {

// A number as a person writes it: 2147483647, -2.5, 1e+20 (not 2147483647.000000).
std::string plain_number(double number) {
  char text[32];
  // Ten significant digits show every 32-bit integer in full, and even a long result such as
  // -1.234567891e-308 fits the buffer.
  std::snprintf(text, sizeof text, "%.10g", number);
  return text;
}

}  // namespace

int truncate_to_int(double number) {
  double whole = std::trunc(number);
  // Written as a negated test so that NaN, for which both comparisons are false, is refused too.
  // 2147483647.9 has already become 2147483647 and passes; 2147483648 fails.
  if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
    throw std::out_of_range("number " + plain_number(number) + " is outside the 32-bit range");
  return static_cast<int>(whole);
}

json_node::json_node(const picojson::value& value, std::string path)
    : mValue(&value), mPath(std::move(path)) {}

json_node json_node::child(const picojson::value& value, const std::string& key) const {
  return json_node(value, mPath.empty() ? key : mPath + "." + key);
}

void json_node::mismatch(const char* expected) const {
  std::string where = mPath.empty() ? "the top level" : "key \"" + mPath + "\"";
  throw std::runtime_error(where + ": type mismatch, expected " + expected);
}

bool json_node::has(const std::string& key) const {
  // The type test comes first, so a value that is no object answers false and contains() is not
  // asked.
  return mValue->is<picojson::object>() && mValue->contains(key);
}

json_node json_node::operator[](const std::string& key) const {
  const auto& members = object();
  auto found = members.find(key);
  if (found == members.end()) {
    std::string where = mPath.empty() ? key : mPath + "." + key;
    throw std::runtime_error("key \"" + where + "\": missing");
  }
  return child(found->second, key);
}

json_node json_node::operator[](std::size_t index) const {
  const auto& elements = array();
  // Index 1 in a one-element array fails and reports at least 2 elements.
  if (index >= elements.size())
    throw std::runtime_error("key \"" + mPath + "\": expected at least " +
                             std::to_string(index + 1) + " elements");
  return child(elements[index], std::to_string(index));
}

const picojson::object& json_node::object() const {
  if (!mValue->is<picojson::object>()) mismatch("object");
  return mValue->get<picojson::object>();
}

const picojson::array& json_node::array() const {
  if (!mValue->is<picojson::array>()) mismatch("array");
  return mValue->get<picojson::array>();
}

double json_node::number() const {
  if (!mValue->is<double>()) mismatch("number");
  return mValue->get<double>();
}

int json_node::integer() const {
  try {
    // A wrong type throws a runtime_error, which the handler below lets through because it already
    // names the key.
    return truncate_to_int(number());
  } catch (const std::out_of_range& failure) {
    throw std::runtime_error("key \"" + mPath + "\": " + failure.what());
  }
}

void json_node::out_of_bounds(double least, double most, const std::string& reason) const {
  throw std::runtime_error("key \"" + mPath + "\": " + plain_number(number()) +
                           " is outside the range " + plain_number(least) + " to " +
                           plain_number(most) + (reason.empty() ? "" : " (" + reason + ")"));
}

int json_node::integer_in(int least, int most) const { return integer_in(least, most, ""); }

int json_node::integer_in(int least, int most, const std::string& reason) const {
  // The fraction goes before the bounds are tested: with a most of 10, 10.9 passes as 10, while
  // 11.5 fails and is reported as 11.5.
  const double whole = std::trunc(number());
  if (!(whole >= least && whole <= most)) out_of_bounds(least, most, reason);
  return static_cast<int>(whole);
}

const std::string& json_node::string() const {
  if (!mValue->is<std::string>()) mismatch("string");
  return mValue->get<std::string>();
}

bool json_node::boolean() const {
  if (!mValue->is<bool>()) mismatch("boolean");
  return mValue->get<bool>();
}

json_document::json_document(std::string file, std::istream& in) : mFile(std::move(file)) {
  checked_input([&] { QUOTA_CHECK(in.good()); });
  try {
    mSyntaxError = picojson::parse(mRoot, in);
  } catch (const std::overflow_error&) {
    // The reader refuses a number beyond the range of a double (1e400) with an empty message.
    mSyntaxError = "a number too large to hold (beyond about 1.8e308)";
  }
  // Whatever was read before the error is dropped, leaving null.
  if (!mSyntaxError.empty()) mRoot = picojson::value();
}

json_node json_document::root() const {
  // A file that holds just null parses, but is no table of the game's.
  if (mSyntaxError.empty() && mRoot.is<picojson::null>())
    throw std::runtime_error("the document is null, not an object or array");
  if (!mSyntaxError.empty()) {
    // The root of a file that did not parse is no value at all; say why in the report.
    std::string reason = mSyntaxError;
    // A report is one line, so line breaks in the parser's message become spaces.
    for (char& c : reason)
      if (c == '\n' || c == '\r') c = ' ';
    throw std::runtime_error("not valid JSON: " + reason);
  }
  return json_node(mRoot, "");
}

}  // namespace quota
