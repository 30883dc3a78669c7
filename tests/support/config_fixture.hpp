// tests/support/config_fixture.hpp — a small complete configuration to vary key by key.
//
// build_configuration(patch) merges the top-level members of the JSON object `patch` into the
// fixture (a null member removes that key) and builds the configuration from the result.
#pragma once

#include <string>

#include "quota/data/config.hpp"

namespace quota_test {

quota::configuration build_configuration(const std::string& patch);

}  // namespace quota_test
