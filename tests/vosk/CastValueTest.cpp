/*
 * Pins down how a wrapper holds a JSON tree, a plain value, a native array or nothing, and how the
 * Cast helpers tell these apart. Most cases parse a short text, act on the wrapper and compare a
 * converted value or the dumped JSON, so key order matters in the expected strings. Three outcomes
 * are kept distinct: the caller's default for nothing, false or zero for a value that doesn't
 * convert, and an exception for an impossible path or mapping.
 */
#include <gtest/gtest.h>

#include "vosk/Cast.h"
#include "vosk/CastValue.h"

namespace vosk {

enum class Door { Shut, Open };
// Specialised here because the unnamed namespace below doesn't enclose the template.
template <>
struct EnumNames<Door> {
  // Positions follow the enumerators' values: Open is 1 and so is written as names[1], "Open".
  // Reordering one without the other would change what is stored.
  static constexpr std::array<std::string_view, 2> names = {"Shut", "Open"};
};

namespace {

CastValue Parsed(std::string_view text) {
  return CastValue::FromJson(std::make_shared<Json>(ParseJson(text)));
}

TEST(CastValue, EmptyGivesTheCallersDefaults) {
  const CastValue empty = CastValue::Factory();
  EXPECT_TRUE(empty.IsNull());
  EXPECT_EQ(empty.AsString("x"), "x");
  EXPECT_EQ(empty.AsInt(7), 7);
  EXPECT_TRUE(empty.AsBool(true));
  EXPECT_TRUE(empty.Get({"a"}).IsNull());
  EXPECT_EQ(empty.AsJson("null"), "null");
  // Empty JSON containers and a JSON null are values, not emptiness.
  for (const char* text : {"[]", "{}", "null"}) EXPECT_FALSE(Parsed(text).IsNull()) << text;
}

TEST(CastValue, UnparsableValuesReadAsFalseOrZeroNotTheDefault) {
  // Only the word true, in any case and with spaces around it, reads as true; the number 1 does
  // not. Fractions are cut towards zero, commas in a number are skipped, and 1e40, too large for a
  // float, becomes infinity and then the largest int.
  const struct {
    const char* json;
    bool asBool;
    float asFloat;
    int asInt;
    const char* asString;
  } cases[] = {
      {R"("abc")", false, 0, 0, "abc"},
      {"2.9", false, 2.9f, 2, "2.9"},
      {"-2.9", false, -2.9f, -2, "-2.9"},
      {"true", true, 0, 0, "true"},
      {"1", false, 1, 1, "1"},
      {R"(" TRUE ")", true, 0, 0, " TRUE "},
      {R"("1,250.5")", false, 1250.5f, 1250, "1,250.5"},
      {"1e40", false, INFINITY, 2147483647, "1e+40"},
      {R"({"a":1})", false, 0, 0, R"({"a":1})"},
  };
  for (const auto& c : cases) {
    // The float and int defaults, 1.5 and 3, match no expected result, so a default slipping
    // through would show.
    const CastValue v = Parsed(c.json);
    EXPECT_EQ(v.AsBool(true), c.asBool) << c.json;
    EXPECT_EQ(v.AsFloat(1.5f), c.asFloat) << c.json;
    EXPECT_EQ(v.AsInt(3), c.asInt) << c.json;
    EXPECT_EQ(v.AsString(""), c.asString) << c.json;
  }
  // A float has 24 bits of precision, so 2^24 + 1 rounds to 2^24.
  EXPECT_EQ(Parsed("16777217").AsInt(0), 16777216);  // through a float, as every reader of the saved game expects
}

TEST(CastValue, SetCreatesObjectsAlongThePathAndNeverReplacesANonObject) {
  CastValue v = Parsed("{}");
  v.Set({"a", "b", "c"}, 5);
  EXPECT_EQ(v.AsJson(""), R"({"a":{"b":{"c":5}}})");
  v.Set({"a", "b", "d"}, true);
  EXPECT_EQ(v.AsJson(""), R"({"a":{"b":{"c":5,"d":true}}})");
  // The last key may replace a whole subtree; a step on the way may not, so the next Set throws at
  // the 1 and leaves the tree as it was.
  v.Set({"a"}, 1);
  EXPECT_EQ(v.AsJson(""), R"({"a":1})");
  EXPECT_THROW(v.Set({"a", "b"}, 2), PathError);
  EXPECT_EQ(v.AsJson(""), R"({"a":1})");
  // Written as the shortest text for the float, not widened to a double's 0.10000000149.
  v.Set({"f"}, 0.1f);
  EXPECT_EQ(v.AsJson(""), R"({"a":1,"f":0.1})");
  v.Set({"door"}, Door::Open);
  EXPECT_EQ(v.Get({"door"}).AsEnum<Door>(), Door::Open);
  EXPECT_THROW(Parsed(R"("Ajar")").AsEnum<Door>(), MappingError);
  EXPECT_THROW(v.Set({"n"}, std::optional<int>()), PathError);
}

TEST(CastValue, GetAndUnSetWalkThePath) {
  // A missing key ends the walk with null before y is looked at, while a number with steps still
  // to go, or an index past the end, throws.
  EXPECT_TRUE(Parsed(R"({"a":{"b":1}})").Get({"a", "x", "y"}).IsNull());
  EXPECT_THROW(Parsed(R"({"a":5})").Get({"a", "x", "y"}), PathError);
  EXPECT_EQ(Parsed(R"({"a":[4,5]})").Get({"a"}).Get({1}).AsInt(0), 5);
  EXPECT_THROW(Parsed("[4,5]").Get({2}), PathError);
  for (const CastValue& plain : {CastValue::Factory(std::string("abc")), CastValue::Factory(std::string(R"({"a":1})")),
                                 CastValue::Factory(7), Parsed(R"("abc")")})
    EXPECT_EQ(plain.Get({"a"}).AsString(""), plain.AsString("")) << "a plain value is its own child";
  // Get above leaves the same text unparsed.
  EXPECT_EQ(CastValue::Factory(std::string(R"({"a":1})")).GetJsonValue({"a"}), Json(1)) << "the text is parsed";

  CastValue v = Parsed(R"({"a":{"b":1,"c":2}})");
  v.UnSet({"a", "b"});
  EXPECT_EQ(v.AsJson(""), R"({"a":{"c":2}})");
  // A missing step makes UnSet do nothing; unlike Set, it creates no objects on the way.
  v.UnSet({"z", "b"});
  EXPECT_EQ(v.AsJson(""), R"({"a":{"c":2}})");
}

TEST(CastValue, AWrapperFromGetSharesTheTree) {
  CastValue root = Parsed(R"({"a":{"b":1}})");
  root.Get({"a"}).Set({"c"}, 2);
  EXPECT_EQ(root.AsJson(""), R"({"a":{"b":1,"c":2}})");
  // SetGet puts a fresh object at the path, so b and c are gone before d is written through the
  // returned wrapper.
  root.SetGet({"a"}).Set({"d"}, 3);
  EXPECT_EQ(root.AsJson(""), R"({"a":{"d":3}})");
}

TEST(CastValue, ListsKeysAndArrays) {
  EXPECT_EQ(Parsed(R"({"k1":1,"k2":0.5})").AsList<float>(), (std::vector<float>{1, 0.5f}));
  // Keys keep the order of the text and are not sorted.
  EXPECT_EQ(Parsed(R"({"b":1,"a":2})").AsKeys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(Parsed(R"(["x","y"])").AsList<std::string>(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(CastValue::Factory(std::string("[1,2]")).AsList<int>(), (std::vector<int>{1, 2}));
  // A single value becomes a list of one; the default is used only for nothing, as in the next
  // line.
  EXPECT_EQ(CastValue::Factory(4).AsList<int>(), (std::vector<int>{4}));
  EXPECT_EQ(CastValue::Factory().AsList<int>({9}), (std::vector<int>{9}));
  const CastValue native = CastValue::Factory(1, "two");
  EXPECT_TRUE(native.IsArray());
  EXPECT_EQ(native.AsString(""), R"([1,"two"])");
  EXPECT_EQ(native.Get({1}).AsString(""), "two");
}

TEST(Cast, TellsKindsAndFillsInDefaults) {
  const CastValue object = Parsed(R"({"a":1})"), array = Parsed("[1,2]"), native = CastValue::Factory(1, Door::Open);
  const CastValue text = CastValue::Factory(std::string("[3]")), nothing;
  EXPECT_TRUE(Cast::IsJsonObject(object));
  EXPECT_TRUE(Cast::Is(array, Json::value_t::array));
  EXPECT_FALSE(Cast::Is(text, Json::value_t::string));  // a plain text is no JSON value
  EXPECT_FALSE(Cast::IsArray(array));                   // a JSON array is no native array
  EXPECT_TRUE(Cast::IsArray(native));
  // Nothing is not even a JSON null.
  EXPECT_FALSE(Cast::IsJsonObject(nothing) || Cast::IsArray(nothing) || Cast::Is(nothing, Json::value_t::null));

  EXPECT_EQ(Cast::String(1, "b", Door::Shut), R"([1,"b","Shut"])");
  EXPECT_EQ(Cast::ToJsonArray(native), ParseJson(R"([1,"Open"])"));
  EXPECT_THROW(Cast::ToJsonArray(array), PathError);
  EXPECT_EQ(*Cast::JsonObject(nothing), Json::object());
  EXPECT_EQ(*Cast::JsonArray(nothing), Json::array());
  // Compares pointers, so an equal copy would fail.
  EXPECT_EQ(Cast::JsonObject(object), object.Tree());  // shared, not copied
  EXPECT_EQ(Cast::Array<int>(text), std::vector<int>{3});
  EXPECT_EQ(Cast::List<int>(nothing, {7}), std::vector<int>{7});
  EXPECT_EQ(Cast::Array<int>(array, {7}), (std::vector<int>{1, 2}));

  EXPECT_EQ(nothing.AsJsonArray(Json::array({5})), Json::array({5}));
  EXPECT_EQ(nothing.AsJsonObject(ParseJson(R"({"d":1})")), ParseJson(R"({"d":1})"));
  EXPECT_EQ(object.AsJsonObject(Json::object()), ParseJson(R"({"a":1})"));
  EXPECT_EQ(nothing.AsArray<int>({4}), std::vector<int>{4});
  EXPECT_EQ(array.AsArray<int>({4}), (std::vector<int>{1, 2}));
  EXPECT_EQ(text.ToString(), "[3]");
  EXPECT_EQ(nothing.ToString(), "");
}

TEST(Cast, JsonOfPlainValues) {
  EXPECT_EQ(Cast::Json(std::optional<int>()), "null");
  EXPECT_EQ(Cast::Json("a/é"), "\"a/é\"");  // raw UTF-8, "/" not escaped
  // Here std::map does the sorting before the JSON is built.
  EXPECT_EQ(Cast::Json(std::map<std::string, int>{{"z", 1}, {"a", 2}}), R"({"a":2,"z":1})");
  // Nesting is accepted to a depth of 64; the 65th bracket makes parsing throw.
  EXPECT_THROW(Cast::JsonValue(std::string(65, '[') + std::string(65, ']')), Json::exception);
  EXPECT_NO_THROW(Cast::JsonValue(std::string(64, '[') + std::string(64, ']')));
}

}  // namespace
}  // namespace vosk
