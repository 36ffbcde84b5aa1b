// What a mission with rooms must bring for a player never to meet a raw key or a dead click: every hotspot's name,
// every bound handler, every item's picture, name and two lines, every hint, the losses and the report's lines.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <variant>

#include "app/Application.h"
#include "app/MissionList.h"
#include "engine/SceneData.h"
#include "game/text/Languages.h"
#include "game/text/LocalizationManager.h"
#include "game/text/Script.h"

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct MissionContent : ::testing::TestWithParam<const game::Mission*> {
  game::LocalizationManager texts{LOOSE_ENDS_CONTENT};
  MissionContent() {
    texts.LoadLocalizedText("en");
    texts.LoadLocalizedJsonDialogs("en", GetParam()->name);
  }
  bool Said(const std::string& key) { return texts.GetShout(key) != nullptr; }
};

TEST_P(MissionContent, EveryHotspotHasANameAndEveryBindingAHandler) {
  const game::Mission& mission = *GetParam();
  for (const std::string_view room : mission.rooms) {
    auto store = std::make_shared<game::MemoryStore>();
    store->Set("currentMission", std::string(mission.name));
    app::Application game(app::Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, std::string(room)});
    game.Frame(1.0 / 30, {});
    game.Frame(1.0 / 30, {});
    ASSERT_EQ(game.World().SceneName(), room);
    // The room's own objects, whatever their layer; the overlay and the kits made from templates have their own tests.
    const auto scene =
        engine::SceneData::Load(std::filesystem::path(LOOSE_ENDS_CONTENT) / "scenes" / (std::string(room) + ".json"));
    std::set<std::string> tops;
    for (const engine::ObjectData& d : scene.objects)
      if (d.parent < 0) tops.insert(d.name);
    const auto inRoomFile = [&](const engine::Object& o) {
      const engine::Object* top = &o;
      while (top->Parent() && top->Parent() != &game.World().SceneRoot()) top = top->Parent();
      return top->Parent() == &game.World().SceneRoot() && tops.contains(top->Name());
    };
    int hotspots = 0;
    game.World().ForEachActive([&](engine::Object& o) {
      if (o.attributes.click.empty() || !inRoomFile(o)) return;
      ++hotspots;
      const std::string nameKey = o.attributes.key.empty() ? o.Name() : o.attributes.key;
      EXPECT_TRUE(texts.HasText(nameKey)) << room << ": " << o.Name() << " has no name text";
      for (const engine::Call& call : o.attributes.click)
        EXPECT_NE(game.World().FindHandler(call.handler, &o), nullptr) << room << ": " << call.handler;
    });
    EXPECT_GT(hotspots, 0) << room;
  }
}

// The overlay lies on layer 5 in the same drawing order as the room: a room's layer from 5 up would cover its buttons.
// A dialog's trigger "Object:Method" must find that object in one of the mission's rooms, or the kept controller,
// with a component that answers the method.
TEST_P(MissionContent, EveryDialogTriggerReachesAHandler) {
  const game::Mission& mission = *GetParam();
  std::set<std::string> answered;  // "Object:Method"
  for (const std::string_view room : mission.rooms) {
    auto store = std::make_shared<game::MemoryStore>();
    store->Set("currentMission", std::string(mission.name));
    app::Application game(app::Options{LOOSE_ENDS_CONTENT, store, 1, {}, {}, std::string(room)});
    game.Frame(1.0 / 30, {});
    game.Frame(1.0 / 30, {});
    game.World().ForEachActive([&](engine::Object& o) {
      for (const auto& component : o.Components())
        if (const engine::HandlerTable* table = component->Handlers())
          for (const auto& [method, call] : table->All()) answered.insert(o.Name() + ":" + method);
    });
  }
  const std::string file = *game::MissionFileName(mission.name) + "_dialogs_en.json";
  std::ifstream in(std::filesystem::path(LOOSE_ENDS_CONTENT) / "texts/en" / file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const game::Script script = game::ParseScript(text, file);
  for (const game::Dialog& dialog : script.dialogs) {
    std::vector<std::string> triggers;
    if (dialog.method) triggers.push_back(*dialog.method);
    for (const auto& line : dialog.lines)
      if (line->trigger) triggers.push_back(*line->trigger);
    for (const std::string& trigger : triggers)
      EXPECT_TRUE(answered.contains(trigger)) << dialog.key.value_or("?") << ": " << trigger;
  }
}

TEST_P(MissionContent, EveryRoomLiesBelowTheOverlay) {
  for (const std::string_view room : GetParam()->rooms) {
    const auto scene =
        engine::SceneData::Load(std::filesystem::path(LOOSE_ENDS_CONTENT) / "scenes" / (std::string(room) + ".json"));
    for (const engine::ObjectData& o : scene.objects) EXPECT_LT(o.order.value_or(0), 5) << room << ": " << o.name;
  }
}

TEST_P(MissionContent, EveryItemHasItsPictureNameAndLines) {
  const game::Mission& mission = *GetParam();
  const auto items = engine::SceneData::Load(std::filesystem::path(LOOSE_ENDS_CONTENT) / "templates/Sprites" /
                                             std::string(mission.name) / "Items.json");
  int pictured = 0;
  for (const engine::ObjectData& o : items.objects) {
    if (o.pictures.empty()) continue;
    ++pictured;
    EXPECT_TRUE(texts.HasText(o.name)) << o.name;
    EXPECT_TRUE(Said("view.item." + Lower(o.name))) << o.name;
    EXPECT_TRUE(Said("view.item.hint." + Lower(o.name))) << o.name;
  }
  EXPECT_GT(pictured, 0);
}

// A thing that only answers with a line names the line's key in its picture; the key has its words, whether the thing
// is in view when the room opens or only later.
TEST_P(MissionContent, EveryLineARoomsPictureSaysHasItsWords) {
  for (const std::string_view room : GetParam()->rooms) {
    const auto scene =
        engine::SceneData::Load(std::filesystem::path(LOOSE_ENDS_CONTENT) / "scenes" / (std::string(room) + ".json"));
    for (const engine::ObjectData& o : scene.objects)
      for (const engine::Call& call : o.attributes.click)
        if (const auto* key = std::get_if<std::string>(&call.arg); key && call.handler == "Shout") {
          EXPECT_TRUE(Said(*key)) << room << ": " << o.name << " says \"" << *key << "\"";
        }
  }
}

// Every line the rooms' code can start by its key (a shout, a dialog or an option menu) is in the mission's script.
TEST_P(MissionContent, EverySpeechKeyInTheRoomsCodeHasItsWords) {
  const game::Mission& mission = *GetParam();
  const std::filesystem::path sources =
      std::filesystem::path(LOOSE_ENDS_MISSION_SOURCES) / *game::MissionFileName(mission.name);
  const std::regex call(R"re(\b(Shout|Say|ShowDialog|ShowOptions)\("([^"]+)")re");
  int keys = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sources)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream file(entry.path());
    const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) {
      const std::string key = (*m)[2];
      ++keys;
      const bool known = Said(key) || texts.GetDialog(key) || texts.GetOptionDialog(key);
      EXPECT_TRUE(known) << entry.path().filename().string() << ": " << (*m)[1] << " \"" << key << "\"";
    }
  }
  EXPECT_GT(keys, 0);
}

TEST_P(MissionContent, HintsLossesAndReportHaveTheirWords) {
  const game::Mission& mission = *GetParam();
  for (const std::string_view hint : mission.hints) {
    const std::string key = "help_direct_" + Lower(std::string(mission.name)) + "_" + std::string(hint);
    EXPECT_TRUE(texts.HasText(key)) << key;
  }
  for (const char* key : {"does.not.work", "briefcase.full", "mission.lost.1"}) EXPECT_TRUE(Said(key)) << key;
  for (const game::ReportRule& row : mission.report) EXPECT_TRUE(texts.HasText(std::string(row.line))) << row.line;
}

std::vector<const game::Mission*> MissionsWithRooms() {
  std::vector<const game::Mission*> built;
  for (const game::Mission* m : app::Missions())
    if (m->registerRooms) built.push_back(m);
  return built;
}

INSTANTIATE_TEST_SUITE_P(Built, MissionContent, ::testing::ValuesIn(MissionsWithRooms()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
