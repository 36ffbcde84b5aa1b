// The Node backend of tests/peer as a child process: started on free loopback ports with its own redis-server,
// driven by JSON command lines on its standard input, and stopped when the fixture goes.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "vosk/Json.h"
#include "vosk/Qline.h"

namespace vosk::test {

class TestPeer {
 public:
  static constexpr const char* kKey = "0123456789abcdef";

  // `environment` holds NAME=value texts for the peer (see tests/peer/peer.js).
  explicit TestPeer(std::vector<std::string> environment = {}) : environment_(std::move(environment)) {
    // Without its packages the peer cannot start, and every test would wait out its ceilings before failing.
    const std::filesystem::path packages = std::filesystem::path(LOOSE_ENDS_TEST_DATA) / "../peer/node_modules";
    if (!std::filesystem::is_directory(packages))
      throw std::runtime_error("the test peer's packages are missing: run `npm ci` in tests/peer (./check does)");
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      const std::string script = std::string(LOOSE_ENDS_TEST_DATA) + "/../peer/peer.js";
      const std::string key = std::string("PEER_KEY=") + kKey;
      putenv(const_cast<char*>(key.c_str()));
      for (std::string& setting : environment_) putenv(setting.data());
      execlp("node", "node", script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toPeer_ = in[1];
    fromPeer_ = out[0];
    const Json ready = ReadLine(20000);
    if (!ready.contains("ready")) throw std::runtime_error("the test peer did not start");
    port_ = ready["ready"].get<int>();
  }
  ~TestPeer() {
    close(toPeer_);  // the peer ends itself and its redis-server when its input closes
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
      ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
      if (!ended) usleep(20000);
    }
    if (!ended) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    close(fromPeer_);
  }
  TestPeer(const TestPeer&) = delete;
  TestPeer& operator=(const TestPeer&) = delete;

  std::string Address(const std::string& scheme = "http", const std::string& host = "127.0.0.1") const {
    return scheme + "://" + host + ":" + std::to_string(port_);
  }

  Json Command(const Json& command) {
    const std::string line = DumpJson(command) + "\n";
    if (write(toPeer_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      throw std::runtime_error("the test peer is gone");
    return ReadLine(5000);
  }
  // The messages the peer decrypted so far, in the order they came.
  Json Received() { return Command({{"do", "received"}})["received"]; }

 private:
  Json ReadLine(int milliseconds) {
    std::string line;
    char c;
    while (true) {
      pollfd fd{fromPeer_, POLLIN, 0};
      if (poll(&fd, 1, milliseconds) <= 0 || read(fromPeer_, &c, 1) != 1)
        throw std::runtime_error("the peer is silent");
      if (c == '\n') return ParseJson(line);
      line += c;
    }
  }

  std::vector<std::string> environment_;
  pid_t pid_ = -1;
  int toPeer_ = -1, fromPeer_ = -1, port_ = 0;
};

// Runs the client's frames (notices, then timers and handlers) until `done` holds; false after `limit`. The
// default limit is only a ceiling for a machine busy with other tests: a passing wait ends as soon as `done` holds.
template <class Client, class F>
bool FramesUntil(Client& client, F done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    client.Poll();
    Qline::Instance()->Frame(0.01);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace vosk::test
