// A program that bench starts and reads: its standard output as lines of "key value", when it started, and how much
// processor time it has used so far.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

class Child {
 public:
  Child(const std::filesystem::path& program, const std::vector<std::string>& args);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  std::chrono::steady_clock::time_point Started() const { return started_; }
  pid_t Pid() const { return pid_; }
  // Processor seconds used so far, user and system together.
  double CpuSeconds() const;
  // Reads its output to the end and waits for it; true when it exited with 0.
  bool Finish();
  void Kill();
  const std::string& Output() const { return output_; }
  // Every line "KEY WORD... NUMBER" of the output, by its words before the number.
  std::multimap<std::string, double> Values() const;

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace bench
