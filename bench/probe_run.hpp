// bench/probe_run.hpp — the measurements that need a process of their own: quota_bench_probe
// (bench/probe/) started in a work folder, and the growth of a cost with a size.
//
// Contract: run_probe starts the probe with the arguments in the folder, waits for it and
// gives its "key value" lines; run_measuring does the same for any shell command. A command
// that fails, or a key it did not print, throws std::runtime_error naming the command or the
// key. growth_exponent is the slope of
// log(cost) over log(size) by least squares, for two or more sizes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class probe_result {
 public:
  explicit probe_result(std::map<std::string, double> values) : mValues(std::move(values)) {}
  double operator[](const std::string& key) const;

 private:
  std::map<std::string, double> mValues;
};

probe_result run_probe(const std::filesystem::path& folder, const std::string& arguments);
probe_result run_measuring(const std::string& command);

double growth_exponent(const std::vector<double>& sizes, const std::vector<double>& costs);
