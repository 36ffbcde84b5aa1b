// The expected texts were computed once with the openssl command line and pasted here, e.g.
//   printf %s 'TEXT' | openssl enc -aes-128-ecb -K 746573742d73746f72652d6b65793136 -base64 -A
//   printf %s 'TEXT' | openssl md5 -r
// where the hex key is "test-store-key16".
#include <gtest/gtest.h>

#include "vosk/AES.h"
#include "vosk/Base64.h"
#include "vosk/MD5.h"

namespace vosk {
namespace {

constexpr const char* kKey = "test-store-key16";

TEST(AES, MatchesTheReferenceAndReadsBack) {
  const struct {
    const char* plain;
    const char* cipher;
  } cases[] = {
      {"", "mvcqcQLCwF5KdH5wC5+0eA=="},                                      // one padding block
      {"0123456789abcdef", "2a8Iex7Qe4/RYYqCObCFdpr3KnECwsBeSnR+cAuftHg="},  // padding block added
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "FSSzwPKGvEpGDvxhHabSYRUks8DyhrxKRg78YR2m0mGa9ypxAsLAXkp0fnALn7R4"},
      {"Fixer \xC3\xA7"
       "a \xE4\xBF\xAE",
       "Wf6AvuwmKQgRdcILJ/lPiw=="},  // UTF-8 both ways
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AES::Encrypt(c.plain, kKey), c.cipher) << c.plain;
    EXPECT_EQ(AES::Decrypt(c.cipher, kKey), c.plain) << c.plain;
  }
}

TEST(AES, RefusesBadCipherTextsAndKeys) {
  const char* bad[] = {
      "mvcqcQLCwF5KdH5wC5+0eA=",    // cut Base64
      "mvcqcQLCwF5KdH5wC5+0eA=\n",  // a blank inside
      "QUJD",                       // valid Base64, three bytes: no whole block
      "",                           // no block at all
  };
  for (const char* text : bad) EXPECT_THROW(AES::Decrypt(text, kKey), CipherError) << text;
  // Under another key the padding comes out wrong (checked with openssl as well: "bad decrypt").
  EXPECT_THROW(AES::Decrypt("mvcqcQLCwF5KdH5wC5+0eA==", "another-key-0016"), CipherError);
  EXPECT_THROW(AES::Encrypt("x", "short"), CipherError);
}

TEST(AES, DecryptedBrokenUtf8BecomesReplacementCharacters) {
  const std::string cipher = AES::Encrypt(
      "a\xFF"
      "b",
      kKey);
  EXPECT_EQ(AES::Decrypt(cipher, kKey),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(MD5, IsLowerCaseHex) {
  EXPECT_EQ(MD5::Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5::Hash(std::string("volumeMusic") + kKey), "fdb19875861b8e4df9059af411b4c87b");
}

TEST(Base64, DecodesOnlyCanonicalText) {
  EXPECT_EQ(Base64::Decode("QUJD"), "ABC");
  EXPECT_EQ(Base64::Decode("QQ=="), "A");
  EXPECT_EQ(Base64::Decode(""), "");
  for (const char* bad : {"QQ=", "QR==", "Q===", "QU JD", "QUJ*", "=QUJ"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
}  // namespace vosk
