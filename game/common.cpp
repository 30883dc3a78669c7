/*
 * Reads the program's settings and gives checked access to JSON. A json_document owns the parsed
 * tree, and the json_node values it hands out only point into it, so the document must outlive
 * them. Each step down goes through child, which extends the dotted path that error messages
 * quote. The typed getters check the type before they read and throw std::runtime_error on a
 * mismatch.
 */
#include "game/common.hpp"

#include <fstream>
#include <limits>

#include "game/shell/config.hpp"

namespace quota {

const configuration& config() {
  // The document is a temporary that is gone once the configuration is built, so its constructor
  // must not keep nodes. If the initialiser throws, the static stays unset and the next call tries
  // again.
  static const configuration instance = with_file_context(
      "config.json", [] { return configuration(json_document("config.json").root()); });
  return instance;
}

int truncate_to_int(double number) {
  double whole = std::trunc(number);
  // Negated so that NaN, which fails both comparisons, is refused too. Truncation comes first:
  // 2147483647.9 becomes 2147483647 and passes, while 2147483648 throws.
  if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
    throw std::out_of_range("number " + std::to_string(number) + " is outside the 32-bit range");
  return static_cast<int>(whole);
}

json_node::json_node(const picojson::value& value, std::string path)
    : mValue(&value), mPath(std::move(path)) {}

// Array steps add their index: root()[3][1] has the path "3.1".
json_node json_node::child(const picojson::value& value, const std::string& key) const {
  return json_node(value, mPath.empty() ? key : mPath + "." + key);
}

void json_node::mismatch(const char* expected) const {
  std::string where = mPath.empty() ? "the top level" : "key \"" + mPath + "\"";
  throw std::runtime_error(where + ": type mismatch, expected " + expected);
}

bool json_node::has(const std::string& key) const {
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
    // A wrong type leaves number() as std::runtime_error and passes this catch; only the range
    // failure is rethrown with the key's path.
    return truncate_to_int(number());
  } catch (const std::out_of_range& failure) {
    throw std::runtime_error("key \"" + mPath + "\": " + failure.what());
  }
}

const std::string& json_node::string() const {
  if (!mValue->is<std::string>()) mismatch("string");
  return mValue->get<std::string>();
}

bool json_node::boolean() const {
  if (!mValue->is<bool>()) mismatch("boolean");
  return mValue->get<bool>();
}

json_document::json_document(const std::string& file) : mFile(file) {
  std::ifstream in(file);
  QUOTA_CHECK(in.good());
  mSyntaxError = picojson::parse(mRoot, in);
  // Drops anything parsed before the error, which is kept and thrown only when root() is called.
  if (!mSyntaxError.empty()) mRoot = picojson::value();
}

json_node json_document::root() const {
  if (!mSyntaxError.empty() || mRoot.is<picojson::null>()) {
    // The root of a file that did not parse is no value at all; say why in the report.
    std::string reason = mSyntaxError.empty() ? "empty document" : mSyntaxError;
    for (char& c : reason)
      if (c == '\n' || c == '\r') c = ' ';
    throw std::runtime_error("not valid JSON: " + reason);
  }
  return json_node(mRoot, "");
}

}  // namespace quota
