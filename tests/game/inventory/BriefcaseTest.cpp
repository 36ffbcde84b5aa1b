#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/config/Parameters.h"
#include "game/hud/FrameworkComponents.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/inventory/DocumentItems.h"
#include "game/inventory/GridItem.h"
#include "game/inventory/GridManager.h"
#include "game/inventory/ItemPicture.h"
#include "game/inventory/ItemsManager.h"
#include "game/inventory/ItemsModal.h"
#include "game/menu/MenuController.h"
#include "game/modal/ModalComponents.h"
#include "game/room/BaseManager.h"
#include "game/room/Interactable.h"
#include "game/state/Tools.h"
#include "game/ui/ButtonLook.h"

namespace game {
namespace {

constexpr std::string_view PAIRS[] = {"Screwdriver_DestroyedCar"};
// The mission's own refusal stands in for a machine that will take nothing but its own pairs.
const Mission CONSTRUCTION{.name = "Construction",
                           .pairs = PAIRS,
                           .refusingThing = "WoodCrasher",
                           .refusingLine = "does.not.work.wood.crasher",
                           .freeHints = true};
const Mission* const MISSIONS[] = {&CONSTRUCTION};

std::filesystem::path Content() {
  return LOOSE_ENDS_CONTENT;
}

// A headless run of the game with the baked overlay, in the first mission, whose speech lines are recorded.
class Briefcase : public ::testing::Test {
 protected:
  Briefcase() {
    RegisterFrameworkComponents(world);
    RegisterModalComponents(world);  // the item viewer's buttons and fade
    Tools::SetPrefGlobalString(PREFS_CURRENT_MISSION, "Construction");
    Hooks() = {};
    Hooks().shout = [this](std::string_view key) { said.emplace_back(key); };
    hud = HUD::Instance();
    Frame();
  }
  ~Briefcase() override { Hooks() = {}; }
  void Frame() { world.Frame(0.02, {}); }
  GridManager& Grid() { return *hud->GetObject().GetInChildren<GridManager>(); }
  // The pointer moved onto the object, and pressed and let go there when click is set.
  void Point(const engine::Object& object, bool click) {
    const engine::Vec2 at = world.GetViewport().ToPixels(world.GetCamera().Transform().Apply(object.WorldPosition()));
    std::vector<engine::InputEvent> events{engine::PointerMove{at.x, at.y}};
    if (click) events.insert(events.end(), {engine::PointerPress{at.x, at.y}, engine::PointerRelease{at.x, at.y}});
    for (const engine::InputEvent& event : events) world.Frame(0.02, std::span(&event, 1));
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (GridItem* slot : Grid().Slots())
      if (!slot->empty) names.push_back(slot->itemName);
    return names;
  }

  engine::World world{{.content = Content()}};
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  Game game{{world, store, MISSIONS}};
  HUD* hud = nullptr;
  std::vector<std::string> said;
};

TEST_F(Briefcase, KeepsItemsInPickUpOrderAndRebuildsFromTheSave) {
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(Grid().Slots().size(), 15u);
  for (const char* item : {"Bucket", "Keys", "Sand"}) EXPECT_TRUE(hud->AddItem(item));
  hud->RemoveItem("Keys");
  hud->AddItem("Cement");
  hud->RemoveItem("Rope");  // not held: nothing changes
  const std::vector<std::string> expected = {"Bucket", "Sand", "Cement"};
  EXPECT_EQ(Shown(), expected);
  EXPECT_EQ(ItemsManager::GetItems(), expected);
  EXPECT_EQ(Grid().Slots().size(), 15u);
  // The first slot stays where the tutorial's hole expects it.
  EXPECT_EQ(Grid().Slots().front()->GetObject().WorldPosition(), (engine::Vec2{-580, 250 + 1200}));

  HUD::DestroyIfExists();
  Frame();
  hud = HUD::Instance();
  Frame();
  EXPECT_EQ(Shown(), expected);
}

TEST_F(Briefcase, RefusesASixteenthItemWithoutAPoint) {
  for (int i = 0; i < ItemsManager::MAX; ++i) ASSERT_TRUE(hud->AddItem("Item" + std::to_string(i)));
  EXPECT_TRUE(said.empty());
  EXPECT_FALSE(hud->AddItem("Rope"));
  EXPECT_EQ(said, std::vector<std::string>{"briefcase.full"});
  EXPECT_FALSE(ItemsManager::ContainsItem("Rope"));
  EXPECT_FALSE(Tools::ContainsProgressPref("picked_item_Rope"));
  EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_Item0"));
  EXPECT_EQ(Shown().size(), 15u);
}

// Two things off one click: both in the briefcase with their points, on one card that reads the caption, with no
// second card waiting behind it; a briefcase with room for one shows that one alone.
TEST_F(Briefcase, ThingsTakenWithOneClickShareOneCard) {
  engine::Object& card = *hud->pickedItem;
  engine::Object& picture = *card.Find("Item");
  const auto picturesOf = [&](std::string_view item) {
    EXPECT_TRUE(ShowItemPicture(picture, "Construction", item, 150));
    return picture.pictures.size();
  };
  const size_t both = picturesOf("Bucket") + picturesOf("Keys");

  EXPECT_EQ(hud->AddItems({"Bucket", "Keys"}, "Toolbox"), 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Bucket", "Keys"}));
  EXPECT_TRUE(Tools::ContainsProgressPref("picked_item_Keys"));
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_EQ(card.FindDeep("Name")->GetInChildren<engine::Label>()->Text(), LookUpText("Toolbox"));
  EXPECT_EQ(picture.pictures.size(), both);
  EXPECT_TRUE(hud->queuedItems.empty());

  for (int i = 2; i < ItemsManager::MAX - 1; ++i) hud->AddItem("Item" + std::to_string(i), false);
  EXPECT_EQ(hud->AddItems({"Sand", "Rope"}, "Toolbox"), 1);
  EXPECT_EQ(said, std::vector<std::string>{"briefcase.full"});
  ASSERT_EQ(hud->queuedItems.size(), 1u) << "after the card on show";
  EXPECT_EQ(hud->queuedItems.front().items, std::vector<std::string>{"Sand"});
  EXPECT_EQ(hud->queuedItems.front().caption, "Sand");
}

TEST_F(Briefcase, ASecondOverlayGivesWayToTheFirst) {
  hud->AddItem("Bucket");
  engine::Object* second = world.Instantiate(HUD::TEMPLATE);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Destroying());
  EXPECT_EQ(HUD::Instance(), hud);
}

// A room that records which item-on-hotspot pairs reach it.
class RecordingRoom : public BaseManager {
 public:
  void DoCombination(const GridItem& item, const Interactable& hotspot) override {
    reached.push_back(GetCombination(item, hotspot).Text());
  }
  std::vector<std::string> reached;
};

TEST_F(Briefcase, ItemOnHotspotGoesToTheRoomOnlyForKnownPairsOrAfterTheWin) {
  struct Case {
    const char* item;
    const char* hotspot;
    bool success;
    const char* reachesRoom;  // or the line said
    const char* said;
  };
  const Case cases[] = {
      {"Screwdriver", "DestroyedCar", false, "Screwdriver_DestroyedCar", nullptr},
      {"Knife", "WoodCrasher", false, nullptr, "does.not.work.wood.crasher"},
      {"Knife", "Door", true, "Knife_Door", nullptr},
      {"Knife", "Door", false, nullptr, "does.not.work"},
  };
  engine::Object& roomObject = world.SceneRoot().AddChild("Room");
  RecordingRoom& room = roomObject.Add<RecordingRoom>();
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " on " + c.hotspot);
    Tools::SetPrefBool(PREFS_SUCCESS, c.success);
    room.reached.clear();
    said.clear();
    hud->AddItem(c.item, false);
    GridItem& slot = *Grid().GetGridItem(c.item)->Get<GridItem>();
    Grid().selectedItem = &slot;
    engine::Object& spot = world.SceneRoot().AddChild(c.hotspot);
    Interactable& hotspot = spot.Add<Interactable>();
    room.CombineItems(&slot, &hotspot);
    EXPECT_EQ(room.reached, c.reachesRoom ? std::vector<std::string>{c.reachesRoom} : std::vector<std::string>{});
    EXPECT_EQ(said, c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
    EXPECT_FALSE(Grid().selectedItem);
    hud->RemoveItem(c.item);
  }
}

TEST_F(Briefcase, AnItemOnItsOwnHotspotKeepsTheChoice) {
  engine::Object& roomObject = world.SceneRoot().AddChild("Room");
  RecordingRoom& room = roomObject.Add<RecordingRoom>();
  Frame();
  hud->AddItem("Keys", false);
  GridItem& slot = *Grid().GetGridItem("Keys")->Get<GridItem>();
  Grid().selectedItem = &slot;
  Interactable& hotspot = world.SceneRoot().AddChild("Keys").Add<Interactable>();
  room.CombineItems(&slot, &hotspot);
  EXPECT_TRUE(room.reached.empty());
  EXPECT_TRUE(said.empty());
  EXPECT_EQ(Grid().selectedItem.Get(), &slot);
}

// Putting back the full pipet shows the plain one on the table, with its mark and the plain one's return points.
TEST_F(Briefcase, APutBackItemLeavesTheBriefcaseAndReappearsInTheRoom) {
  engine::Object& roomObject = world.SceneRoot().AddChild("Room");
  RecordingRoom& room = roomObject.Add<RecordingRoom>();
  engine::Object& pipet = world.SceneRoot().AddChild(std::string(ITEMS)).AddChild("Pipet");
  pipet.pictures.push_back({"pipet.webp", {0, 0, 10, 10}});
  pipet.alpha = 0;
  pipet.SetActive(false);
  engine::Object& mark = world.SceneRoot().AddChild(std::string(SPOTLIGHTS)).AddChild("PipetSpot");
  mark.SetActive(false);
  Frame();
  hud->AddItem("PipetFull", false);
  room.PutBack("PipetFull", Sound::textile1, "Pipet");
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(pipet.ActiveSelf());
  EXPECT_FLOAT_EQ(pipet.alpha, 1);
  EXPECT_TRUE(mark.ActiveSelf());
  EXPECT_FLOAT_EQ(Tools::GetProgressExtraPref("returned_item_Pipet"), 0.5f);
  EXPECT_FLOAT_EQ(Tools::GetProgressExtraPref("returned_item_PipetFull"), 0);
}

TEST(DocumentItems, LookForTheNamesTheirModalsTake) {
  EXPECT_EQ(FindDocumentItem("BookPlane")->modal, "PlaneBookModal");
  EXPECT_EQ(FindDocumentItem("Checklist")->modal, "ChecklistModal");
  EXPECT_EQ(FindDocumentItem("BookPlane")->closes[0], "ChecklistModal");
  EXPECT_EQ(FindDocumentItem("Checklist")->closes[0], "PlaneBookModal");
  EXPECT_EQ(FindDocumentItem("Rope"), nullptr);
}

TEST_F(Briefcase, ViewingAPaperAgainWhileItsModalShowsMakesNoCopy) {
  std::vector<std::string> opened;
  Hooks().openModal = [&](std::string_view path, std::string_view) { opened.emplace_back(path); };
  bool showing = false;
  Hooks().modalShowing = [&](std::string_view modal) { return showing && modal == "PlaneBookModal"; };
  EXPECT_FALSE(OpenDocument(*FindDocumentItem("BookPlane"), *hud));
  showing = true;
  EXPECT_TRUE(OpenDocument(*FindDocumentItem("BookPlane"), *hud));
  EXPECT_EQ(opened, std::vector<std::string>{"Prefabs/Hangar/ModalPlaneBook"});
}

// The briefcase answers the pointer as every button of the game does: the hover sound over a filled slot, and again
// when its item is chosen; an empty slot and the pointer leaving are silent.
TEST_F(Briefcase, ASlotSoundsUnderThePointerAndWhenItsItemIsChosen) {
  MenuController& menu = MenuController::Ensure(world);
  ASSERT_TRUE(hud->AddItem("Bucket"));
  Frame();
  GridItem& bucket = *Grid().Slots().at(0);
  GridItem& empty = *Grid().Slots().at(1);
  const auto sounds = [&](GridItem& slot, engine::PointerKind kind) {
    menu.DestroyAudioSources();
    slot.OnPointer({.kind = kind});
    return menu.Sounds().IsPlaying(menu.mouseOver);
  };
  EXPECT_FALSE(sounds(empty, engine::PointerKind::Enter));
  EXPECT_TRUE(sounds(bucket, engine::PointerKind::Enter));
  EXPECT_FALSE(sounds(bucket, engine::PointerKind::Exit));
  hud->selectedAction = HUD::Action::USE;
  EXPECT_TRUE(sounds(bucket, engine::PointerKind::Click));
  EXPECT_EQ(Grid().selectedItem.Get(), &bucket);
}

// An item chosen in the briefcase and then used in the room is never hovered off; the next time the briefcase opens
// it is drawn at the size of the others.
TEST_F(Briefcase, AnItemUsedInTheRoomOpensAgainAtItsPlainSize) {
  ASSERT_TRUE(hud->AddItem("Bucket"));
  Frame();
  GridItem& bucket = *Grid().Slots().at(0);
  hud->selectedAction = HUD::Action::USE;
  bucket.OnPointer({.kind = engine::PointerKind::Enter});
  bucket.OnPointer({.kind = engine::PointerKind::Click});
  ASSERT_EQ(Grid().selectedItem.Get(), &bucket);
  EXPECT_GT(bucket.container->scale.x, 1);
  Grid().selectedItem = nullptr;  // as the room's pair takes it
  for (int i = 0; i < 50; ++i) Frame();
  hud->ShowInventory();
  EXPECT_FLOAT_EQ(bucket.container->scale.x, 1);
  EXPECT_FALSE(bucket.selected);
}

// A drag let go over nothing drops the choice, unless the cartridge modal holds it.
TEST_F(Briefcase, ADragOverNothingDropsTheChoiceUnlessTheCartridgeModalHoldsIt) {
  ASSERT_TRUE(hud->AddItem("Bucket"));
  Frame();
  hud->selectedAction = HUD::Action::USE;
  GridItem& bucket = *Grid().Slots().at(0);
  for (const bool holding : {false, true}) {
    Parameters::CARTRIDGE_SELECTING = holding;
    bucket.OnDragBegin(engine::PointerButton::Left, {});
    ASSERT_EQ(Grid().selectedItem.Get(), &bucket);
    bucket.OnDragEnd();
    EXPECT_EQ(Grid().selectedItem.Get(), holding ? &bucket : nullptr) << holding;
    EXPECT_TRUE(said.empty());
  }
  Parameters::CARTRIDGE_SELECTING = false;
}

// The viewer quotes the fixer's description whole, a quoted phrase in it and all; Japanese sets it bare, and never
// smaller than 30.
TEST_F(Briefcase, TheViewerQuotesTheWholeDescriptionExceptInJapanese) {
  ASSERT_TRUE(hud->AddItem("Bucket"));
  Frame();
  const std::string quoting = R"(The label says "do not drink". Nobody reads labels.)";
  struct Case {
    const char* language;
    std::string content, body;
    float minSize;
  };
  for (const Case& c : {Case{"en", "Heavy, and it sloshes.", R"("Heavy, and it sloshes.")", 22},
                        Case{"de", quoting, '"' + quoting + '"', 22}, Case{"jp", quoting, quoting, 30}}) {
    Tools::SetPrefGlobalString(PREFS_LANGUAGE, c.language);
    Grid().Slots().at(0)->ShowItemModal(c.content);
    engine::Object* viewer = world.Find("ItemsModal");
    ASSERT_NE(viewer, nullptr) << c.language;
    const engine::Label& body = *viewer->FindDeep("Body")->Get<engine::Label>();
    EXPECT_EQ(body.Text(), c.body) << c.language;
    EXPECT_EQ(body.style.minSize, c.minSize) << c.language;
    viewer->Destroy();
    Frame();
  }
  Tools::SetPrefGlobalString(PREFS_LANGUAGE, "en");
}

// The viewer is one of the game's modals: the modal flag while it is up, the backdrop darkening in, stamped buttons
// that answer the pointer and click, the hint asked for while the viewer still shows, and a close without a fade.
TEST_F(Briefcase, TheViewerIsAModalLikeTheOthers) {
  MenuController& menu = MenuController::Ensure(world);
  Parameters::SHOWING_MODAL = false;
  engine::Handle<engine::Object> viewer = world.Instantiate(ItemsModal::TEMPLATE);
  ASSERT_TRUE(viewer);
  bool showingAtHint = false;
  viewer->Get<ItemsModal>()->Show("Bucket", "Bucket", "\"Heavy.\"", "Hint", "Close",
                                  [&] { showingAtHint = ItemsModal::Showing(); });
  EXPECT_TRUE(Parameters::SHOWING_MODAL);
  EXPECT_TRUE(ItemsModal::Showing());
  engine::Object& backdrop = *viewer->FindDeep("Backdrop");
  EXPECT_LT(backdrop.alpha, 0.1f);
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_NEAR(backdrop.alpha, 0.7f, 1e-3);

  engine::Object& hint = *viewer->FindDeep("HintButton");
  menu.DestroyAudioSources();
  Point(hint, false);
  EXPECT_TRUE(menu.Sounds().IsPlaying(menu.mouseOver));
  EXPECT_EQ(hint.FindDeep("Stamp")->tint, ButtonLook::kRed) << "the stamp comes down under the pointer";
  Point(hint, true);
  EXPECT_TRUE(menu.Sounds().IsPlaying(menu.buttonSwitch1));
  EXPECT_TRUE(showingAtHint) << "the hint is asked for before the viewer closes";
  EXPECT_FALSE(ItemsModal::Showing());
  Frame();
  EXPECT_TRUE(!viewer || viewer->Destroying()) << "gone at once, with no fade";
  EXPECT_FALSE(Parameters::SHOWING_MODAL);
}

}  // namespace
}  // namespace game
