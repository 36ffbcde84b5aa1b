// The browser layer hands only web addresses to the desktop's opener, each as one argument: a stand-in opener
// records what it was given, so that a character a shell would read (";", "$", "&", quotes) is seen to arrive as
// plain text.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/SystemBrowser.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(SystemBrowser, OnlyPlainWebAddressesAreOpened) {
  struct Case {
    const char* address;
    bool opened;
  };
  const Case cases[] = {
      {"https://loose-ends.example/rate", true},
      {"http://loose-ends.example/?a=1&b=$(x);y", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://-x.example", false},
      {"https://a.example/ b", false},
      {"https://a.example/\nrm", false},
      {"--help", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemBrowser::IsWebAddress(c.address), c.opened) << c.address;
}

TEST(SystemBrowser, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  const fs::path folder = fs::temp_directory_path() / ("browser-test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path opener = folder / "opener";
  const fs::path heard = folder / "heard";
  const fs::path planted = folder / "planted";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << heard << ".new && mv " << heard << ".new "
                        << heard << "\n";
  fs::permissions(opener, fs::perms::owner_all);

  const std::string address = "https://loose-ends.example/?q=';touch${IFS}" + planted.string() + ";'&x=$(id)";
  ASSERT_TRUE(SystemBrowser::Open(address, opener.string()));
  for (int i = 0; i < 200 && !fs::exists(heard); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(heard);
  const std::string got(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(got, "1|" + address);
  EXPECT_FALSE(fs::exists(planted));

  EXPECT_FALSE(SystemBrowser::Open("file:///etc/passwd", opener.string()));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace platform
