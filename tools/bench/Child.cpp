/*
 * Starts a program with its standard output on a pipe, gathers what it prints and turns the lines
 * into numbers. Finish reads until the pipe closes and then reaps the process, so Output and
 * Values have something to give only after it; CpuSeconds looks the process up in /proc by pid_,
 * so it has to be asked before that. Finish and Kill set pid_ to -1 after their wait, which keeps
 * the destructor from killing or waiting a second time.
 */
#include "Child.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bench {

Child::Child(const std::filesystem::path& program, const std::vector<std::string>& args) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("bench: no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of words, which must stay unchanged until the spawn is
  // done.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Taken before the spawn, so that start-up times include making the process.
  started_ = std::chrono::steady_clock::now();
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  out_ = pipe[0];
  // The destructor does not run when a constructor throws, so the reading end is closed here.
  if (failed) {
    ::close(out_);
    throw std::runtime_error("bench: cannot start " + program.string());
  }
}

Child::~Child() {
  Kill();
  if (out_ >= 0) ::close(out_);
}

double Child::CpuSeconds() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which is in brackets and may hold spaces: utime and stime are the 12th
  // and 13th of them.
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && rest >> field; ++i)
    if (i >= 12) ticks += std::stod(field);
  // With 100 ticks a second, 150 user and 50 system ticks make 2.0 seconds.
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool Child::Finish() {
  char buffer[4096];
  for (ssize_t n; (n = ::read(out_, buffer, sizeof buffer)) > 0;) output_.append(buffer, static_cast<size_t>(n));
  int status = 0;
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) pid_ = -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Child::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::multimap<std::string, double> Child::Values() const {
  std::multimap<std::string, double> values;
  std::istringstream lines(output_);
  for (std::string line; std::getline(lines, line);) {
    // Only the last word is the number: "load Attic 12.50 40.00" is kept as 40 under "load Attic
    // 12.50". Lines whose last word is no number are passed over.
    const size_t space = line.rfind(' ');
    if (space == std::string::npos) continue;
    try {
      values.emplace(line.substr(0, space), std::stod(line.substr(space + 1)));
    } catch (const std::exception&) {
    }
  }
  return values;
}

}  // namespace bench
