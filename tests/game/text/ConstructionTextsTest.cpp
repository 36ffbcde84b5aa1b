// The English words of the Construction site, as baked: every key that its room, briefcase, pager and report can
// show has a text, so the tutorial never shows a raw key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/text/LocalizationManager.h"
#include "game/text/TextFile.h"

namespace game {
namespace {

// Loads the shared English table first and the mission's dialogs second, both from the baked
// content folder. The store is returned by value, and a test keeps it in a local for as long as it
// uses the pointers that GetShout hands out.
LocalizationManager EnglishConstruction() {
  LocalizationManager store(LOOSE_ENDS_CONTENT);
  store.LoadLocalizedText("en");
  store.LoadLocalizedJsonDialogs("en", "Construction");
  return store;
}

// Works on its own copy of the text and returns it. The lambda takes an unsigned char because
// std::tolower is undefined for negative values, which a plain char can hold for the bytes of a
// non-ASCII letter.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Each item needs three texts: its name under this exact spelling in the table, and two shouts
// under the lower-cased one. "BucketWater" asks for "BucketWater", "view.item.bucketwater" and
// "view.item.hint.bucketwater", so an item added here fails the tests until all three are baked.
const std::vector<std::string> kItems{"Keys", "DeadBody", "Pallet",       "Cement",    "Bucket",        "BucketWater",
                                      "Sand", "IronRod",  "ParrotWrench", "CementWet", "CementedPallet"};

TEST(ConstructionTexts, EveryShoutTheSiteCanSayHasALine) {
  LocalizationManager store = EnglishConstruction();
  // These keys are looked up exactly as spelled, so a key renamed in the baked dialogs must be
  // renamed here too. "view.item.pager" is written out because the pager is not in kItems, and no
  // hint is asked for it.
  std::vector<std::string> keys{"body.had.keys",
                                "bucket.full",
                                "cement.dry.on.column",
                                "cement.in.mixer",
                                "cement.needs.pallet",
                                "column.body.pushed",
                                "column.cement.applied",
                                "column.empty",
                                "completion.description",
                                "dead.body.not.placed",
                                "dead.body.not.pushed",
                                "dead.body.on.cement.mixer",
                                "dead.body.pushed",
                                "does.not.work",
                                "dont.need.more.sand",
                                "dont.need.more.water",
                                "empty.bucket",
                                "empty.mixer",
                                "faucet.already.fixed",
                                "faucet.fixed",
                                "faucet.not.stuck",
                                "faucet.stuck",
                                "hit.city",
                                "hit.door",
                                "hit.floor",
                                "hit.mixer",
                                "hit.stairs",
                                "hit.wood",
                                "item.handy",
                                "might.still.need",
                                "mission.lost.1",
                                "mission.lost.2",
                                "mix.cement.sand",
                                "mix.cement.water",
                                "mix.only.cement",
                                "mix.only.sand",
                                "mix.only.water",
                                "mix.ready",
                                "mix.water.sand",
                                "needs.key",
                                "rod.body.already.cemented",
                                "rod.body.already.pushed",
                                "rod.empty.column",
                                "sand.in.mixer",
                                "toolbox.closed",
                                "toolbox.locked",
                                "use.body.floor.stairs",
                                "use.iron.rod.on.body",
                                "water.in.mixer",
                                "use.bucket.cement",
                                "use.pallet.cement.dry",
                                "place.everyting.mixer",
                                "briefcase.full",
                                "dont.need.that.anymore",
                                "view.item.pager"};
  // Adds two keys for each of the 11 items, 22 in all.
  for (const std::string& item : kItems) {
    keys.push_back("view.item." + Lower(item));
    keys.push_back("view.item.hint." + Lower(item));
  }
  for (const std::string& key : keys) {
    const Shout* shout = store.GetShout(key);
    // A null shout or an empty line list must end the test here, because the check below
    // dereferences both. One run therefore names only the first key that is missing, but every
    // earlier key whose text is empty.
    ASSERT_NE(shout, nullptr) << key;
    ASSERT_FALSE(shout->lines.empty()) << key;
    // Only the first line of a shout is checked. A line without a value counts as empty, so it
    // fails in the same way as "".
    EXPECT_FALSE(shout->lines[0]->value.value_or("").empty()) << key;
  }
}

// Names may read as their key ("Keys"), so the table itself is asked.
TEST(ConstructionTexts, NamesPagesHintsAndReportLinesHaveTexts) {
  // The raw file is read because the manager answers an unknown key with the key itself: a missing
  // "Keys" and a "Keys" whose text is "Keys" would look the same through it.
  const std::string name = "en/localizedText_en.json";
  const std::optional<std::string> text =
      ReadTextFile(std::filesystem::path(LOOSE_ENDS_CONTENT) / "texts" / name, name);
  // Stops the test before the empty optional is dereferenced by the parse below.
  ASSERT_TRUE(text) << name << " is not baked";
  std::set<std::string> table;
  const nlohmann::json root = nlohmann::json::parse(*text);
  // Collects keys only, so an entry with an empty value still passes. An absent "items" or "key"
  // makes at() throw, which fails the test as well.
  for (const auto& item : root.at("items")) table.insert(item.at("key").get<std::string>());
  std::vector<std::string> keys{"Toolbox",
                                "CementMixer",
                                "WheelBarrowSand",
                                "Column",
                                "WaterFaucet",
                                "Stairs",
                                "Door",
                                "Floor",
                                "Wood",
                                "Void",
                                "help_start",
                                "help_3_mobile",
                                "help_4",
                                "help_6",
                                "balance_construction_parrot_wrench",
                                "balance_construction_bucket",
                                "balance_construction_iron_rod",
                                "balance_construction_pallet"};
  // Item names keep their capitals here, unlike the shout keys built from the same list.
  keys.insert(keys.end(), kItems.begin(), kItems.end());
  // The steps are joined to one prefix, which gives keys such as
  // "help_direct_construction_picked_item_Cement". Their mixed case is part of the key.
  for (const char* step : {"picked_item_Cement", "picked_item_Bucket", "picked_item_Pallet", "picked_item_Sand",
                           "constructionFaucetFixed", "picked_item_BucketWater", "picked_item_CementWet",
                           "constructionDeadBodyPlaced", "constructionDeadBodyPushed", "constructionCementApplied"}) {
    keys.push_back(std::string("help_direct_construction_") + step);
  }
  // Nothing later depends on a single key, so the loop goes on and one run lists every missing
  // text.
  for (const std::string& key : keys) EXPECT_TRUE(table.contains(key)) << key;
}

// Every line does its own job: no two shouts share a line, and none just reads its key back.
TEST(ConstructionTexts, NoShoutRepeatsAnotherOrItsKey) {
  const std::string name = "en/construction_dialogs_en.json";
  const std::optional<std::string> text =
      ReadTextFile(std::filesystem::path(LOOSE_ENDS_CONTENT) / "texts" / name, name);
  ASSERT_TRUE(text) << name << " is not baked";
  // Maps each spoken line to the key of the first shout that says it, so that a failure can name
  // both shouts.
  std::map<std::string, std::string> keyOfLine;
  // Parsing the file directly gives every shout in it, including those that the key list of the
  // first test does not mention.
  const Script script = ParseScript(*text, name);
  for (const Shout& shout : script.shouts) {
    // Turns the key into the words it would read as: "bucket.full" becomes "bucket full".
    std::string spoken = *shout.key;
    std::ranges::replace(spoken, '.', ' ');
    for (const auto& line : shout.lines) {
      const std::string value = line->value.value_or("");
      // emplace leaves an existing entry alone, so first->second is still the earlier shout's key
      // when added is false. The same line twice within one shout fails too, and so do two lines
      // without a value, since both count as "".
      const auto [first, added] = keyOfLine.emplace(value, *shout.key);
      EXPECT_TRUE(added) << shout.key.value() << " says the line of " << first->second << ": " << value;
      std::string plain = Lower(value);
      // Case and end marks must not hide a copied key: "Bucket full!" is reduced to "bucket full"
      // and fails. Other marks stay, so "Bucket, full" would pass.
      std::erase_if(plain, [](char c) { return c == '.' || c == '!' || c == '?'; });
      EXPECT_NE(plain, spoken) << value;
    }
  }
}

}  // namespace
}  // namespace game
