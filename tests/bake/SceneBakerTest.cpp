/*
 * Bakes small SVG scenes into temporary folders and checks the JSON, the WebP pictures and the
 * errors that come out. The fixtures bake one source afresh for each test, then look objects up by
 * name and compare boxes, positions and attributes with values worked out by hand. Two tests go
 * the other way: they assemble the baked pictures into a canvas and compare it with a render of
 * the source. The parameterised suite at the end feeds in sources with one mistake each and
 * expects an error at an exact line, with no file written.
 */
#include "SceneBaker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "BakeError.h"
#include "Commands.h"
#include "SceneAssembly.h"

namespace bake {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

const fs::path kData = fs::path(LOOSE_ENDS_TEST_DATA) / "bake";

// Owns a directory under the system's temporary path for as long as the object lives. The random
// number in the name keeps test processes that run side by side out of each other's output, and
// the destructor removes whatever the bake wrote, also when an assertion returns early.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_(fs::temp_directory_path() / ("bake-test-" + std::to_string(std::random_device()()))) {
    fs::create_directories(path_);
  }
  ~TemporaryFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Malformed or empty input makes parse throw, which fails the test that called it.
Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

// Returns a reference into the given scene, so the scene must outlive the result. The first object
// of that name wins, and a missing one throws with its name, so that a failing test says which
// object was not baked.
const Json& Find(const Json& scene, std::string_view name) {
  for (const Json& object : scene["objects"]) {
    if (object["name"] == name) return object;
  }
  throw std::runtime_error("no object " + std::string(name));
}

// The numbers are doubles, but the JSON library compares numbers by value, so a box written with
// whole numbers still matches.
Json Box(double x0, double y0, double x1, double y1) {
  return Json::array({x0, y0, x1, y1});
}

class BakeFixture : public testing::Test {
 protected:
  // BakeSceneFile returns the path of the JSON it wrote; picture paths inside that JSON are
  // relative to the content folder, not to the JSON.
  void SetUp() override { scene = ReadJson(BakeSceneFile(kData / "fixture-room.svg", content.Path())); }
  TemporaryFolder content;
  Json scene;
};

TEST_F(BakeFixture, PlacesEachObjectRelativeToItsParentWithYUp) {
  EXPECT_EQ(scene["name"], "fixture-room");
  EXPECT_EQ(scene["kind"], "room");
  EXPECT_EQ(scene["scale"], 1.0);
  std::vector<std::string> names;
  for (const Json& object : scene["objects"]) names.push_back(object["name"]);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Shelf", "Vase", "Door", "Sign", "Crane", "Arm", "Hook", "Storage", "Crate"}));
  // The parent is an index into the scene's object list, -1 for none, and parents come before
  // their children. The line is the one in the SVG where the object is written.
  struct Expected {
    std::string name;
    int parent, line;
    double x, y;
  };
  // The origin is the centre of the 2200 x 1200 canvas and y points up, while the SVG's y points
  // down. Shelf at (-700, 450) is therefore (1100 - 700, 600 - 450) = (400, 150) in the file, and
  // Vase, whose pivot is (450, 150) there, lies at (50, 0) from it.
  const std::vector<Expected> expected{
      {"Shelf", -1, 3, -700, 450},   // centre of its bounds
      {"Vase", 0, 5, 50, 0},         // its pivot, (450, 150) in the file
      {"Door", -1, 8, 0, 100},       // its bounds take in the hit shape
      {"Sign", -1, 12, 600, 450},    // the centre of its label
      {"Crane", -1, 15, 640, -195},  // under a translate
      {"Arm", 4, 17, -140, 95},        {"Hook", 5, 19, 280, 0},
      {"Storage", -1, 27, -850, -340}, {"Crate", 7, 3, 0, 0},  // written in the kit file, line 3
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const Json& object = Find(scene, e.name);
    EXPECT_EQ(object["parent"], e.parent);
    EXPECT_EQ(object["line"], e.line);
    EXPECT_EQ(object["position"], Json::array({e.x, e.y}));
  }
}

TEST_F(BakeFixture, CutsOnePictureForEachRunBetweenChildren) {
  const Json& shelf = Find(scene, "Shelf");
  // Fatal on a mismatch, because the lines below index both pictures. Shelf draws something before
  // its child Vase and something after it, and "after" counts the children drawn before the
  // picture: 0 for the first, 1 for the second. Joined into one picture, the Vase could not be
  // drawn between them.
  ASSERT_EQ(shelf["pictures"].size(), 2u);
  EXPECT_EQ(shelf["pictures"][0]["file"], "pictures/fixture-room/Shelf-1.webp");
  EXPECT_EQ(shelf["pictures"][0]["after"], 0);
  EXPECT_EQ(shelf["pictures"][0]["box"], Box(-300, -50, -100, 50));
  EXPECT_EQ(shelf["pictures"][1]["after"], 1);
  EXPECT_EQ(shelf["pictures"][1]["box"], Box(200, 0, 300, 50));
  EXPECT_EQ(Find(scene, "Vase")["pictures"][0]["box"], Box(-50, -50, 50, 50));
  EXPECT_EQ(Find(scene, "Crane")["pictures"][0]["after"], 0);
  // An object with only a label, or only children, has an empty list of pictures.
  EXPECT_TRUE(Find(scene, "Sign")["pictures"].empty());
  EXPECT_TRUE(Find(scene, "Storage")["pictures"].empty());

  // Half-transparent blue is kept straight, not multiplied by its alpha.
  const test::DecodedPicture blue = test::DecodeWebp(content.Path() / shelf["pictures"][1]["file"].get<std::string>());
  // The box above is 100 units by 50, and at scale 1 that gives as many pixels. The sizes are
  // asserted before the pixel bytes are read.
  ASSERT_EQ(blue.width, 100);
  ASSERT_EQ(blue.height, 50);
  // Had the colour been multiplied by the alpha, the blue byte would be about 128 instead of 255.
  // Half of 255 is 127.5, so the alpha may round either way.
  EXPECT_EQ(blue.rgba[0], 0);
  EXPECT_EQ(blue.rgba[2], 255);
  EXPECT_NEAR(blue.rgba[3], 128, 1);
  // The kit's crate comes with the kit's gradient.
  const test::DecodedPicture crate =
      test::DecodeWebp(content.Path() / Find(scene, "Crate")["pictures"][0]["file"].get<std::string>());
  ASSERT_EQ(crate.width, 100);
  EXPECT_EQ(std::vector<uint8_t>(crate.rgba.begin(), crate.rgba.begin() + 4),
            (std::vector<uint8_t>{0x99, 0x66, 0x33, 255}));
}

TEST_F(BakeFixture, KeepsHitAreasLabelsAndTheAttributesOfObjects) {
  const Json& door = Find(scene, "Door");
  EXPECT_EQ(door["hit"], Box(-150, -250, 150, 250));  // the data-hit shape, not drawn
  EXPECT_EQ(door["pictures"].size(), 1u);
  // A handler without an argument gets an empty string, not a missing field, and the handlers keep
  // the order in which they are written.
  EXPECT_EQ(door["click"], Json::parse(R"([{"handler":"GoTo","arg":"Hall"},{"handler":"Knock","arg":""}])"));
  EXPECT_EQ(door["leadsTo"], Json::parse(R"(["Hall","Yard"])"));
  EXPECT_EQ(door["key"], "door_name");
  EXPECT_EQ(door["tags"], Json::parse(R"(["Exit","Spot"])"));
  EXPECT_EQ(Find(scene, "Crate")["hit"], Box(-50, -40, 50, 40));       // the bounds of a clickable object
  // In Shelf's own space its pictures span -300 to -100 and 200 to 300, and Vase, 50 to the right
  // with a box of -50 to 50, covers 0 to 100. The bounds are the union, gaps included.
  EXPECT_EQ(Find(scene, "Shelf")["bounds"], Box(-300, -50, 300, 50));  // its children's pictures too
  EXPECT_TRUE(Find(scene, "Shelf")["hit"].is_null());

  const Json& sign = Find(scene, "Sign");
  // The whole object is compared, so a label field added to or dropped from the baker's output
  // fails here, while the order of the fields does not matter.
  EXPECT_EQ(sign["label"], Json::parse(R"({"key":"sign_text","box":[-200,-50,200,50],"font":"heading","size":40,
      "minSize":30,"color":"#f3e8c8","align":"left","valign":"middle","wrap":true,"style":""})"));
  EXPECT_EQ(sign["alpha"], 0.5);
  EXPECT_EQ(sign["order"], 3);
  EXPECT_EQ(sign["inactive"], true);

  const Json& crane = Find(scene, "Crane");
  EXPECT_EQ(crane["components"], Json::parse(R"(["Swinger","Fader"])"));
  // Field values stay text: "2.5" is not turned into a number.
  EXPECT_EQ(crane["fields"], Json::parse(R"({"speed":"2.5"})"));
  // Each key is a pair of time and value, and in both animations the duration equals the time of
  // the last key: 2 for idle, 0.5 for drop.
  EXPECT_EQ(crane["skeleton"], Json::parse(R"({"default":"idle","animations":{
      "idle":{"duration":2,"loop":true,"tracks":[{"bone":"Arm","property":"rotate","keys":[[0,0],[1,30],[2,0]]},
                                                 {"bone":"Hook","property":"y","keys":[[0,0],[2,-20]]}]},
      "drop":{"duration":0.5,"loop":false,"tracks":[{"bone":"Hook","property":"y","keys":[[0,0],[0.5,-100]]}]}}})"));
}

TEST_F(BakeFixture, PicturesPutBackAtTheirBoxesGiveBackTheScene) {
  // The whole picture as a browser draws it, with the kit's crate written out by hand.
  std::ifstream in(kData / "fixture-room.svg");
  // The extra parentheses round the first iterator are needed: without them the line would declare
  // a function named text.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string use = R"(<use href="kit/props.svg#Crate" x="200" y="900"/>)";
  // The text must match the fixture to the letter. If the fixture's line is edited, this stops the
  // test before replace is given npos, which would throw.
  ASSERT_NE(text.find(use), std::string::npos);
  text.replace(text.find(use), use.size(), R"(<rect x="200" y="900" width="100" height="80" fill="#996633"/>)");
  const fs::path flat = content.Path() / "flat.svg";
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before it is rendered.
  std::ofstream(flat) << text;

  const test::Canvas assembled = test::AssembleScene(content.Path(), scene, 2200, 1200);
  const test::Canvas whole = test::RenderWhole(flat, 2200, 1200);
  const auto [mean, largest] = test::Difference(assembled, whole);
  // A few wrong pixels hardly move a mean over a canvas this large, so the largest difference is
  // bounded as well. The small allowance is for the lossy encoding.
  EXPECT_LT(mean, 0.01);
  EXPECT_LE(largest, 2);
}

class BakeLargeLayers : public testing::Test {
 protected:
  void SetUp() override { scene = ReadJson(BakeSceneFile(kData / "large-layers.svg", content.Path())); }
  test::DecodedPicture Decoded(const Json& picture) const {
    return test::DecodeWebp(content.Path() / picture["file"].get<std::string>());
  }
  TemporaryFolder content;
  Json scene;
};

TEST_F(BakeLargeLayers, APictureOfOneColourIsKeptAFewPixelsWide) {
  const Json& backdrop = Find(scene, "Backdrop")["pictures"][0];
  // The box still covers the full 2200 x 1200 units although the file is only 4 x 4 pixels. The
  // drawn size must therefore come from the box, never from the size of the picture.
  EXPECT_EQ(backdrop["box"], Box(-1100, -600, 1100, 600));
  const test::DecodedPicture tint = Decoded(backdrop);
  EXPECT_EQ(tint.width, 4);
  EXPECT_EQ(tint.height, 4);
  // The last four bytes are the bottom right pixel, compared exactly, so neither the colour nor
  // the alpha may drift in the encoding.
  EXPECT_EQ(std::vector<uint8_t>(tint.rgba.end() - 4, tint.rgba.end()), (std::vector<uint8_t>{0x10, 0x20, 0x30, 191}));
  // As large, but of two colours and drawn all over: kept whole.
  ASSERT_EQ(Find(scene, "Glow")["pictures"].size(), 1u);
  EXPECT_EQ(Decoded(Find(scene, "Glow")["pictures"][0]).width, 600);
}

TEST_F(BakeLargeLayers, AMostlyEmptyPictureIsCutIntoPiecesAroundWhatItDraws) {
  const Json& pieces = Find(scene, "Scatter")["pictures"];
  ASSERT_EQ(pieces.size(), 3u);
  std::vector<Json> boxes;
  long pixels = 0;
  for (const Json& piece : pieces) {
    // The pieces of one run share the same place in the drawing order, so cutting a picture up
    // does not move it before or after a child.
    EXPECT_EQ(piece["after"], 0);
    boxes.push_back(piece["box"]);
    const test::DecodedPicture decoded = Decoded(piece);
    pixels += static_cast<long>(decoded.width) * decoded.height;
  }
  // Boxes lie around the object's position, the centre of all it draws.
  EXPECT_EQ(Find(scene, "Scatter")["position"], Json::array({-50.0, 20.0}));
  // Searched for rather than indexed, so the order of the pieces is left free.
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), Box(-950, 380, -850, 480)), boxes.end());
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), Box(750, 30, 950, 80)), boxes.end());
  // The two boxes above account for 100 x 100 + 200 x 50 = 20,000 pixels, which leaves less than
  // 130 x 130 = 16,900 for the third piece. A single picture over the whole spread would be far
  // beyond the limit.
  EXPECT_LT(pixels, 100 * 100 + 200 * 50 + 130 * 130);
}

TEST_F(BakeLargeLayers, ALargePictureIsWrittenInBandsOfRows) {
  const Json& sky = Find(scene, "Sky")["pictures"];
  ASSERT_EQ(sky.size(), 1u);
  EXPECT_EQ(sky[0]["box"], Box(-1100, -300, 1100, 300));
  const test::DecodedPicture bands = Decoded(sky[0]);
  EXPECT_EQ(bands.width, 2200);
  // Each pair is a first row and a number of rows. The 600 rows make two full bands of 256 and a
  // last one of 88, with no gap or overlap.
  EXPECT_EQ(bands.bands, (std::vector<std::pair<int, int>>{{0, 256}, {256, 256}, {512, 88}}));
  EXPECT_EQ(Decoded(Find(scene, "Glow")["pictures"][0]).bands.size(), 1u) << "a smaller picture stays one frame";
}

// Checks by drawing what the tests above check by numbers: stretched pictures, separate pieces and
// bands must together leave no visible seam or shift.
TEST_F(BakeLargeLayers, ThePiecesAndTheShrunkPicturesDrawTheSameAsTheWhole) {
  const test::Canvas assembled = test::AssembleScene(content.Path(), scene, 2200, 1200);
  const test::Canvas whole = test::RenderWhole(kData / "large-layers.svg", 2200, 1200);
  const auto [mean, largest] = test::Difference(assembled, whole);
  EXPECT_LT(mean, 0.01);
  EXPECT_LE(largest, 2);
}

TEST(BakeSceneCommand, TouchesTheStampOnlyWhenTheBakeSucceeds) {
  TemporaryFolder folder;
  // The stamps folder does not exist yet, so the command has to create it.
  const fs::path stamp = folder.Path() / "stamps" / "room.stamp";
  const std::vector<std::string> good{(kData / "fixture-room.svg").string(), (folder.Path() / "content").string(),
                                      "--stamp", stamp.string()};
  EXPECT_EQ(BakeScene(good), 0);
  EXPECT_TRUE(fs::exists(stamp));
  EXPECT_TRUE(fs::exists(folder.Path() / "content" / "scenes" / "fixture-room.json"));

  // Without this the stamp of the first run would still be there, and the check after the failed
  // run would prove nothing.
  fs::remove(stamp);
  const std::vector<std::string> missing{(folder.Path() / "none.svg").string(), (folder.Path() / "content").string(),
                                         "--stamp", stamp.string()};
  EXPECT_EQ(BakeScene(missing), 1);
  EXPECT_FALSE(fs::exists(stamp));
  // A call with too few arguments returns 2, apart from the 1 of a bake that failed.
  EXPECT_EQ(BakeScene(std::vector<std::string>{"only.svg"}), 2);
}

TEST(BakeSceneTemplate, WritesUnderItsTemplatePath) {
  TemporaryFolder folder;
  // The file is named pause, but the output paths follow data-template, for the JSON and the
  // pictures alike.
  const fs::path source = folder.Path() / "pause.svg";
  std::ofstream(source) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2200 1200" data-kind="template"
      data-template="Prefabs/Common/PauseModal"><g data-name="Resume" data-click="OnResume" data-order="40">
      <rect x="1000" y="500" width="40" height="40"/></g></svg>)";
  const Json scene = ReadJson(BakeSceneFile(source, folder.Path() / "content"));
  // This is a second bake into the same folder: it replaces the first without complaint and
  // returns the same path.
  EXPECT_EQ(folder.Path() / "content" / "templates" / "Prefabs" / "Common" / "PauseModal.json",
            BakeSceneFile(source, folder.Path() / "content"));
  EXPECT_EQ(scene["kind"], "template");
  const Json& button = Find(scene, "Resume");
  EXPECT_EQ(button["pictures"][0]["file"], "pictures/Prefabs/Common/PauseModal/Resume-1.webp");
  EXPECT_EQ(button["hit"], Box(-35, -35, 35, 35));  // a 40-unit button still takes a 70-unit finger
}

// One faulty source and the error it must give. The message is a fragment to be found in the full
// text, so the rest of the wording may change freely.
struct BrokenSource {
  // Also the last part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string what;
  std::string svg;  // its first line is line 1
  int line;
  std::string message;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of BrokenSource. It
// prints the short name in place of the raw contents.
void PrintTo(const BrokenSource& broken, std::ostream* out) {
  *out << broken.what;
}

class BakeErrors : public testing::TestWithParam<BrokenSource> {};

TEST_P(BakeErrors, NameTheFileAndLineAndWriteNothing) {
  const BrokenSource& broken = GetParam();
  TemporaryFolder folder;
  // The sources refer to kit/props.svg by a relative path, so the kit has to lie beside the
  // source.
  fs::copy(kData / "kit", folder.Path() / "kit");
  const fs::path source = folder.Path() / "broken.svg";
  std::ofstream(source) << broken.svg;
  const fs::path content = folder.Path() / "content";
  try {
    BakeSceneFile(source, content);
    // Reached only when the bake raises nothing. An exception of another type passes the handler
    // below and fails the test too.
    FAIL() << "baked";
  } catch (const BakeError& error) {
    const std::string message = error.what();
    // The message must begin with path, line and colon exactly, in the form that editors and build
    // tools can jump to.
    const std::string where = source.string() + ":" + std::to_string(broken.line) + ": ";
    EXPECT_EQ(message.substr(0, where.size()), where) << message;
    EXPECT_NE(message.find(broken.message), std::string::npos) << message;
  }
  // Walks the parent folder because the content folder may never have been created, and iterating
  // over a missing directory throws. Empty directories left in it are accepted; files are not.
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    EXPECT_FALSE(entry.is_regular_file() && entry.path().string().starts_with(content.string())) << entry.path();
  }
}

const char* const kOpen = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2200 1200">)";

std::string Source(const std::string& body) {
  return std::string(kOpen) + "\n" + body + "\n</svg>\n";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BakeErrors,
    testing::Values(
        BrokenSource{"Malformed", Source("<g data-name=\"A\">\n<rect width=\"5\" height=\"5\"/>"), 4, "malformed SVG"},
        BrokenSource{"StrayShape", Source("<g data-name=\"A\"/>\n<g><circle r=\"5\"/></g>"), 3,
                     "<circle> is drawn outside"},
        BrokenSource{"UnknownValue",
                     Source("<g data-name=\"A\" data-hit=\"maybe\"><rect width=\"9\" height=\"9\"/></g>"), 2,
                     "data-hit=\"maybe\" is not one of"},
        BrokenSource{"UnknownAttribute", Source("<g data-name=\"A\">\n<g data-nmae=\"B\"/></g>"), 3,
                     "unknown attribute data-nmae"},
        BrokenSource{"UnknownFont", Source("<g data-name=\"A\">\n<rect data-label=\"k\" data-font=\"comic\"/></g>"), 3,
                     "data-font=\"comic\""},
        BrokenSource{"BadLabelColour", Source("<g data-name=\"A\">\n<rect data-label=\"k\" data-color=\"red\"/></g>"),
                     3, "data-color=\"red\""},
        BrokenSource{"BadPivot", Source("<g data-name=\"A\" data-pivot=\"1\"/>"), 2, "data-pivot=\"1\""},
        BrokenSource{"TwoArguments", Source("<g data-name=\"A\" data-click=\"Go Hall Now\"/>"), 2,
                     "more than one argument"},
        BrokenSource{"HighRoomOrder", Source("<g data-name=\"A\" data-order=\"10\"/>"), 2, "below order 10"},
        BrokenSource{"MissingKitFile", Source("<g data-name=\"A\">\n<use href=\"kit/none.svg#Crate\"/></g>"), 3,
                     "no kit file kit/none.svg"},
        BrokenSource{"MissingKitSymbol", Source("<g data-name=\"A\">\n<use href=\"kit/props.svg#Barrel\"/></g>"), 3,
                     "has no symbol #Barrel"},
        BrokenSource{
            "UnknownBone",
            Source("<g data-name=\"A\" data-skeleton=\"off\"><g data-name=\"B\"/>\n<metadata data-animation=\"off\">\n"
                   "B x 0:0\nC x 0:1</metadata></g>"),
            5, "no bone \"C\""},
        BrokenSource{
            "UnknownProperty",
            Source("<g data-name=\"A\" data-skeleton=\"off\"><g data-name=\"B\"/>\n<metadata data-animation=\"off\">"
                   "B spin 0:0</metadata></g>"),
            3, "unknown property \"spin\""},
        BrokenSource{"AnimationOutsideSkeleton", Source("<g data-name=\"A\">\n<metadata data-animation=\"x\"/></g>"), 3,
                     "inside a data-skeleton group"},
        // Found only after the first object's picture is rendered: that picture is not left behind either.
        BrokenSource{
            "TargetDrawsNothing",
            Source("<g data-name=\"A\"><rect width=\"50\" height=\"50\"/></g>\n<g data-name=\"B\" data-click=\"Go\">"
                   "<rect width=\"50\" height=\"50\" fill=\"none\"/></g>"),
            3, "draws nothing"}),
    [](const testing::TestParamInfo<BrokenSource>& info) { return info.param.what; });

}  // namespace
}  // namespace bake
