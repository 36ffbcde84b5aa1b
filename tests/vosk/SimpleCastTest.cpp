#include <gtest/gtest.h>

#include "vosk/SimpleCast.h"

namespace vosk {

struct Pair {
  int A = 0;
  int B = 7;
  std::optional<std::string> note;
};
template <>
struct Record<Pair> {
  static constexpr auto members =
      std::make_tuple(Member("A", &Pair::A), Member("B", &Pair::B), Member("note", &Pair::note));
};

enum class Provider { Email, Device };
template <>
struct EnumNames<Provider> {
  static constexpr std::array<std::string_view, 2> names = {"Email", "Device"};
};

namespace {

std::string Text(const std::optional<Json>& node) {
  return node ? DumpJson(*node) : "<none>";
}

TEST(SimpleCast, WritesValues) {
  EXPECT_EQ(Text(SimpleCast::ToNode(3)), "3");
  EXPECT_EQ(Text(SimpleCast::ToNode(2.5f)), "2.5");
  EXPECT_EQ(Text(SimpleCast::ToNode(1.0)), "1");
  EXPECT_EQ(Text(SimpleCast::ToNode(0.1f)), "0.1");
  EXPECT_EQ(Text(SimpleCast::ToNode(Provider::Device)), "\"Device\"");
  EXPECT_EQ(Text(SimpleCast::ToNode(static_cast<Provider>(7))), "7");
  EXPECT_EQ(Text(SimpleCast::ToNode(std::optional<int>())), "<none>");
  const std::map<std::string, std::optional<int>> dictionary = {{"a", 1}, {"b", std::nullopt}};
  EXPECT_EQ(Text(SimpleCast::ToNode(dictionary)), R"({"a":1,"b":null})");
  EXPECT_EQ(Text(SimpleCast::ToNode(Pair{1, 2, std::nullopt})), R"({"A":1,"B":2})");  // absent members left out
  EXPECT_EQ(Text(SimpleCast::ToNode(std::vector<Pair>{{}})), R"([{"A":0,"B":7}])");
}

TEST(SimpleCast, UntypedReadingTellsFloatsFromIntegers) {
  const Json tree = SimpleCast::To(
      R"({"x":1.5,"y":[1,"t"],"z":-0.5,"w":2.0,"v":0.00001,"u":5,"t":0.0001,"s":1.5e-5,"r":-3e-7,"q":1e15})");
  EXPECT_TRUE(tree["x"].is_number_float());
  EXPECT_TRUE(tree["y"][0].is_number_integer());
  EXPECT_TRUE(tree["z"].is_number_float());
  EXPECT_TRUE(tree["w"].is_number_integer());
  EXPECT_TRUE(tree["u"].is_number_integer());
  // A float is a number written with a decimal point: 0.0001 is, 1E-05 and -3E-07 are not and read as 0.
  EXPECT_EQ(tree["t"].get<double>(), 0.0001);
  EXPECT_TRUE(tree["t"].is_number_float());
  EXPECT_EQ(tree["s"].get<double>(), 1.5e-5);
  EXPECT_EQ(tree["v"], Json(0));
  EXPECT_TRUE(tree["v"].is_number_integer());
  EXPECT_EQ(tree["r"], Json(0));
  EXPECT_EQ(tree["q"], Json(1000000000000000));
}

TEST(SimpleCast, TypedReadingFillsKnownMembersOnly) {
  const auto pair = SimpleCast::To<Pair>(R"({"A":2,"Z":9,"note":"hi"})");
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->A, 2);
  EXPECT_EQ(pair->B, 7);
  EXPECT_EQ(pair->note, "hi");
  EXPECT_EQ(SimpleCast::To<Provider>(R"("Email")"), Provider::Email);
  EXPECT_EQ(SimpleCast::To<Provider>(R"("1")"), Provider::Device);
  EXPECT_THROW(SimpleCast::To<Provider>(R"("email")"), MappingError);
  EXPECT_EQ(SimpleCast::To<std::vector<float>>(R"({"k":1,"j":0.5})"), (std::vector<float>{1, 0.5f}));
  EXPECT_EQ(SimpleCast::To<std::set<std::string>>(R"(["b","a","b"])"), (std::set<std::string>{"a", "b"}));
  EXPECT_THROW((SimpleCast::To<std::map<int, int>>(R"({"1":1,"01":2})")), MappingError);
  EXPECT_FALSE(SimpleCast::To<int>("null"));
  EXPECT_EQ(SimpleCast::To<int>("1e12"), 2147483647);
  EXPECT_EQ(SimpleCast::Default<int>(std::nullopt), 0);
  EXPECT_EQ(SimpleCast::Default<Provider>(std::nullopt), Provider::Email);
  EXPECT_TRUE(SimpleCast::Compare(3, 3.0));
  EXPECT_FALSE(SimpleCast::Compare(std::optional<int>(), std::optional<int>()));
}

}  // namespace
}  // namespace vosk
