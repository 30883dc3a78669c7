/*
 * Runs a shell command to its end and turns its output into named numbers, and fits a growth
 * exponent to measured costs. run_probe only builds a command line for run_measuring, which does
 * the reading and checking.
 */
#include "probe_run.hpp"

#include <stdio.h>
#include <sys/wait.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

double probe_result::operator[](const std::string& key) const {
  // The map's own operator[] would insert a zero for a missing key.
  const auto found = mValues.find(key);
  if (found == mValues.end()) throw std::runtime_error("the measuring program printed no " + key);
  return found->second;
}

probe_result run_probe(const std::filesystem::path& folder, const std::string& arguments) {
  // The folder and the arguments are the benchmarks' own (a temporary folder, numbers).
  return run_measuring("cd '" + folder.string() +
                       "' && exec " QUOTA_BINARY_DIR "/quota_bench_probe " + arguments);
}

probe_result run_measuring(const std::string& command) {
  FILE* out = popen(command.c_str(), "r");
  if (!out) throw std::runtime_error("cannot start: " + command);
  std::string text;
  char buffer[4096];
  // Reads to end of file before pclose, so the command can finish writing.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  const int status = pclose(out);
  // This is the raw wait status: on Linux, exit code 1 is reported as 256.
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("failed (status " + std::to_string(status) + "): " + command);
  std::map<std::string, double> values;
  // Parsing stops at the first malformed pair; a repeated key keeps its last value.
  std::istringstream lines(text);
  std::string key;
  double value = 0;
  while (lines >> key >> value) values[key] = value;
  return probe_result(std::move(values));
}

double growth_exponent(const std::vector<double>& sizes, const std::vector<double>& costs) {
  const double n = static_cast<double>(sizes.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const double x = std::log(sizes[i]);
    const double y = std::log(costs[i]);
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  // Costs 1, 4, 16 at sizes 10, 20, 40 give 2. Equal sizes would make the divisor zero.
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}
