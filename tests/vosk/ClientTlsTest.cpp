/*
 * Makes a short-lived certificate with the openssl tool, serves a peer over https with it and
 * checks that a client connects only if it trusts that certificate and also dials the name in it.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "TestPeer.h"
#include "TestStore.h"
#include "vosk/Client.h"

namespace vosk {

namespace {

using namespace std::chrono_literals;

// A peer over https with a certificate made for "localhost" alone, trusted only when the client is told of it.
class ClientTls : public ::testing::Test {
 protected:
  static std::filesystem::path MakeCertificate() {
    // The process id keeps test programs running side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("loose-ends-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost -keyout " +
        (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make the test certificate");
    return folder;
  }
  void TearDown() override {
    Qline::DestroyInstance();
    std::filesystem::remove_all(folder);
  }

  // Members are initialised in the order of declaration, so the folder must stay above the peer,
  // which is given the paths of the files in it.
  std::filesystem::path folder = MakeCertificate();
  test::TestPeer peer{
      {"PEER_TLS_CERT=" + (folder / "cert.pem").string(), "PEER_TLS_KEY=" + (folder / "key.pem").string()}};
};

TEST_F(ClientTls, ConnectsOnlyWhenTheChainIsTrustedForTheHost) {
  const struct {
    const char* host;
    bool trusted;
    bool connects;
  } cases[] = {
      {"localhost", true, true},
      {"localhost", false, false},  // a chain no authority signed
      {"127.0.0.1", true, false},   // a trusted certificate for another name
  };
  for (const auto& c : cases) {
    LinkOptions options;
    if (c.trusted) options.trustedCertificate = folder / "cert.pem";
    test::LogCapture capture;
    Client client(peer.Address("https", c.host), test::TestPeer::kKey, options);
    bool pong = false;
    client.Ping("tls", [&](const Json&) { pong = true; });
    // A good connection ends the wait with its pong; a refused one takes the full 1.5 s.
    EXPECT_EQ(test::FramesUntil(
                  client, [&] { return pong; }, c.connects ? 5s : 1500ms),
              c.connects)
        << c.host << " trusted " << c.trusted;
    // A missing pong could also mean a slow peer, so the log has to name trust as the reason, for
    // the wrong host name too.
    if (!c.connects) {
      const auto lines = capture.Lines();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("not trusted") != std::string::npos;
      })) << c.host;
    }
  }
}

}  // namespace

}  // namespace vosk
