// Layouts: trees built from JSON, includes with their patches, references across the tree, and
// what happens with a missing layout or an unknown component type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/AppPaths.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layouts.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/VectorGraphics.h"
#include "support/LogCapture.h"

namespace {

using Json = nlohmann::ordered_json;

// Remembers what its entry pointed at, and whether it was configured before it woke.
class Pointer : public engine::Component {
 public:
  // Copies awake at the moment the entry is read. If Awake had already run, configuredAwake would
  // come out true, so the flag records which of the two calls came first.
  void Configure(const engine::LayoutFields& f) {
    target = f.Get<engine::Text>("target");
    configuredAwake = awake;
  }
  engine::Text* target = nullptr;
  // configuredAwake starts out true so that a Configure that never ran can't pass for one that ran
  // before Awake.
  bool awake = false, configuredAwake = true;

 protected:
  void Awake() override { awake = true; }
};

class LayoutsTest : public ::testing::Test {
 protected:
  // Layout entries name their component by a string, so Pointer has to be registered before a
  // Build that mentions it. The engine is a member and already exists when this runs.
  void SetUp() override { engine::Layouts::Register<Pointer>("Pointer"); }
  engine::Engine engine_{engine::EngineOptions{.render = false}};
};

// Pointer sits on the widget's root while the Text it names sits on the child, so the reference
// can only be filled once the whole tree has been built. The font size 30 is there to show what a
// patch leaves alone.
const char* kWidget = R"({"name": "Widget", "rect": {"size": [200, 80]},
  "components": [{"type": "Button"}, {"type": "Pointer", "target": "Label"}],
  "children": [{"name": "Label", "rect": {"stretch": true},
                "components": [{"type": "Text", "text": "plain", "size": 30}]}]})";

TEST_F(LayoutsTest, BuildsTheTreeWithRectanglesComponentsAndReferences) {
  // Anchor and pivot both sit at the right end of x and the bottom of y, so pos measures from the
  // canvas's bottom right corner to the same corner of the box.
  auto root = Json::parse(R"({"name": "Root", "components": [{"type": "Canvas"}], "children": [
      {"name": "Box", "rect": {"anchor": [1, 0], "pivot": [1, 0], "pos": [-10, 20], "size": [300, 100]},
       "components": [{"type": "RoundedBox", "shape": "Pill", "color": "#FF000080"}]}]})");
  engine::GameObject* o = engine::Layouts::Build(root, nullptr, "test");
  ASSERT_NE(o, nullptr);
  auto* box = o->FindChild("Box");
  ASSERT_NE(box, nullptr);
  auto* shape = box->GetComponent<engine::RoundedBox>();
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->shape, engine::RoundedBox::Shape::Pill);
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(shape->color.a, 128 / 255.0f, 1e-4);
  // No frame is stepped here, so the canvas is laid out by hand before the world rectangle is
  // read.
  o->GetComponent<engine::Canvas>()->Layout();
  const engine::Rect r = engine::RectTransform::Of(box)->worldRect();
  // The right edge is the canvas width 1280 plus the offset -10, which gives 1270. The width of
  // 300 only moves the left edge.
  EXPECT_FLOAT_EQ(r.x + r.width, 1280 - 10);
  EXPECT_FLOAT_EQ(r.y, 20);
}

TEST_F(LayoutsTest, AnIncludeTakesTheIncludersKeysPatchesAndItsOwnRelativePaths) {
  // The template name "test/Widget" is the path below the ui folder of an asset root, without its
  // extension.
  const auto file = engine::AppPaths::AssetRoots().front() / "ui" / "test" / "Widget.json";
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the file is complete on
  // disk before Build looks for it.
  std::ofstream(file) << kWidget;
  // Emptied so that an earlier answer for the same name can't stand in for the file just written.
  engine::Layouts::ClearCache();
  // The includer renames the root, replaces its 200 by 80 size and adds a key to its Button entry.
  // The patch is keyed by the name of a child inside the widget and reaches a component the
  // includer doesn't otherwise list.
  auto doc = Json::parse(R"({"name": "Screen", "children": [
      {"template": "test/Widget", "name": "Ok", "rect": {"size": [400, 90]},
       "components": [{"type": "Button", "interactable": false}],
       "patch": {"Label": {"components": [{"type": "Text", "text": "patched"}]}}}]})");
  engine::GameObject* screen = engine::Layouts::Build(doc, nullptr, "test");
  ASSERT_NE(screen, nullptr);
  auto* ok = screen->FindChild("Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(engine::RectTransform::Of(ok)->sizeDelta(), (engine::Vector2{400, 90}));
  EXPECT_FALSE(ok->GetComponent<engine::UIButton>()->interactable());
  // The widget and its includer both have a Button entry. Merging them by type gives one button
  // with the includer's interactable value, not two.
  EXPECT_EQ(ok->GetComponents<engine::UIButton>().size(), 1u) << "entries of one type merge";
  auto* pointer = ok->GetComponent<Pointer>();
  ASSERT_NE(pointer, nullptr);
  // The widget's "Label" is looked up from the widget's own root, now called Ok, although the tree
  // being built starts at Screen.
  EXPECT_EQ(pointer->target, ok->FindChild("Label")->GetComponent<engine::Text>())
      << "paths start at the widget";
  EXPECT_EQ(pointer->target->text(), "patched");
  // The patch gives only the text, so the size of 30 from the file has to survive the merge.
  EXPECT_EQ(pointer->target->fontSize(), 30);
  EXPECT_FALSE(pointer->configuredAwake) << "entries are read before the tree wakes";
  EXPECT_TRUE(pointer->awake);
  // The same layout by template name.
  EXPECT_TRUE(engine::Templates::Has("test/Widget"));
  EXPECT_NE(engine::Templates::Instantiate("test/Widget"), nullptr);
}

TEST_F(LayoutsTest, MissingLayoutsUnknownTypesAndBadPathsAreLoggedAndSkipped) {
  // Installed before the first failing lookup, since the checks below read what was logged along
  // the way.
  testsupport::LogCapture log;
  EXPECT_EQ(engine::Layouts::Instantiate("no/such/layout"), nullptr);
  EXPECT_TRUE(log.Contains("no layout named \"no/such/layout\""));
  EXPECT_FALSE(engine::Templates::Has("no/such/layout"));
  // One unknown type and one dangling reference share an object: both are reported, yet the object
  // is still built and the Pointer entry after the unknown one still gets its component.
  auto doc = Json::parse(
      R"({"name": "R", "components": [{"type": "Gizmo"}, {"type": "Pointer", "target": "Nope"}]})");
  engine::GameObject* o = engine::Layouts::Build(doc, nullptr, "bad");
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(log.Contains("no component type \"Gizmo\""));
  EXPECT_TRUE(log.Contains("\"Nope\" (target) names nothing"));
  EXPECT_EQ(o->GetComponent<Pointer>()->target, nullptr);
}

TEST_F(LayoutsTest, ColoursComeAsHexArraysOrPaletteNames) {
  using engine::Color;
  EXPECT_EQ(engine::Layouts::ParseColor("#FF0000", Color::Clear()), Color(1, 0, 0, 1));
  // Three numbers give red, green and blue, and alpha is then 1. The second argument is what comes
  // back when the value can't be read.
  EXPECT_EQ(engine::Layouts::ParseColor(Json::array({0, 0.5, 1}), Color::Clear()), Color(0, 0.5f, 1, 1));
  EXPECT_EQ(engine::Layouts::ParseColor("ink", Color::Clear()), Color::FromBytes(0x1E, 0x1B, 0x2E));
  // G is not a hex digit, so the whole string is refused and the fallback returned, rather than
  // the digits that do parse.
  EXPECT_EQ(engine::Layouts::ParseColor("#GG0000", Color::Clear()), Color::Clear());
  EXPECT_EQ(engine::Layouts::ParseColor("nosuchname", Color::Clear()), Color::Clear());
}

}  // namespace

namespace {

// The expected scale is the smaller of width / 1920 and height / 1080, and the canvas size is the
// screen divided by it. For 1024 by 768 the ratios are 0.533 and 0.711, so the scale is 0.533 and
// the canvas 1920 by 1440: it matches the reference on one axis and grows on the other.
TEST(CanvasScalerTest, TheReferenceLayoutFitsTheScreenOnBothAxes) {
  struct Case {
    int w, h;
    float scale;
    engine::Vector2 canvasSize;
  };
  for (const Case c : {Case{1280, 720, 2.0f / 3.0f, {1920, 1080}}, Case{2340, 1080, 1, {2340, 1080}},
                       Case{1024, 768, 1024.0f / 1920.0f, {1920, 1440}}}) {
    SCOPED_TRACE(c.w);
    // The screen size is given when the engine is made, so each case gets its own, which ends with
    // the pass of the loop.
    engine::Engine engine{engine::EngineOptions{.render = false, .width = c.w, .height = c.h}};
    auto doc = nlohmann::ordered_json::parse(R"({"name": "C", "rect": {},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "Corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [200, 100]}}]})");
    engine::GameObject* root = engine::Layouts::Build(doc, nullptr, "scaler");
    auto* canvas = root->GetComponent<engine::Canvas>();
    canvas->Layout();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(engine::RectTransform::Of(root)->size().x, c.canvasSize.x, 0.01);
    EXPECT_NEAR(engine::RectTransform::Of(root)->size().y, c.canvasSize.y, 0.01);
    // World rectangles are in screen pixels, not canvas units: at the scale 0.533 the corner box
    // of 200 units is about 106.7 pixels wide, and its far corner still lands on w and h.
    const engine::Rect corner = engine::RectTransform::Of(root->FindChild("Corner"))->worldRect();
    EXPECT_NEAR(corner.x + corner.width, c.w, 0.01) << "anchored to the screen's corner";
    EXPECT_NEAR(corner.y + corner.height, c.h, 0.01);
    EXPECT_NEAR(corner.width, 200 * c.scale, 0.01);
  }
}

}  // namespace
