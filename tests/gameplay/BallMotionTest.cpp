#include <gtest/gtest.h>

#include <cmath>

#include "core/logging/DebugMode.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/render/Renderer.h"
#include "gameplay/BeatController.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/Ball.h"
#include "gameplay/view/BallCurves.h"
#include "gameplay/view/BallSpriteAnimation.h"
#include "gameplay/view/FaceArt.h"
#include "gameplay/view/FaceImage.h"
#include "gameplay/view/FaceSvg.h"
#include "gameplay/view/ViewTemplates.h"
#include "support/AllocationCount.h"
#include "support/LogCapture.h"

namespace {

using gameplay::Ball;
using gameplay::BallActionType;

// A ball from its template on a clock the test sets by hand, outside any run.
class BallMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gameplay::ViewTemplates::Register();
    engine::Random::InitState(7);
    clock_ = engine::GameObject::Create("Clock")->AddComponent<gameplay::BeatController>();
    ball_ = engine::Templates::Instantiate("Ball")->GetComponent<Ball>();
    ASSERT_NE(ball_, nullptr);
    ball_->Initialize(core::CharacterId::Blob, {0, 0}, clock_);
  }
  void At(float now) {
    clock_->currentTime = now;
    ball_->Tick();
  }
  // The computed point of a move at hop fraction t, as the ball bends it.
  engine::Vector2 PointOf(const Ball::BallParams& params, float t) const {
    const auto m = ball_->MovementOf(params, t);
    return {m.lineX, m.lineY + m.curveY * ball_->tileHeight - ball_->restVerticalOffset};
  }

  engine::Engine engine_{engine::EngineOptions{.render = false}};
  gameplay::BeatController* clock_ = nullptr;
  Ball* ball_ = nullptr;
};

TEST_F(BallMotionTest, ALateJumpBlendsInOverItsTime) {
  ball_->Action(BallActionType::Step, 0, 1, 0, 0, 0.4f, false);
  At(0.1f);  // the last frame before the tap: the blend starts from here
  ball_->Action(BallActionType::JumpForward, 0, 2, 0, 0, 0.4f, true);
  At(0.15f);
  const float t = 0.15f / 0.4f;
  const engine::Vector2 step = PointOf(ball_->stepParams, t), jump = PointOf(ball_->jumpParams, t);
  EXPECT_NEAR(ball_->previousCoords.x, step.x + (jump.x - step.x) / 3, 1e-3f);
  EXPECT_NEAR(ball_->previousCoords.y, step.y + (jump.y - step.y) / 3, 1e-3f);
  At(0.25f);  // 0.15 s on: all jump
  const engine::Vector2 full = PointOf(ball_->jumpParams, 0.25f / 0.4f);
  EXPECT_NEAR(ball_->previousCoords.x, full.x, 1e-3f);
  EXPECT_NEAR(ball_->previousCoords.y, full.y, 1e-3f);
  // A blend time of 0.01 s or less switches at once.
  ball_->stepJumpLerpTime = 0.01f;
  ball_->Action(BallActionType::Step, 2, 3, 0, 0.4f, 0.4f, false);
  At(0.45f);
  ball_->Action(BallActionType::JumpUp, 2, 3, 1, 0.4f, 0.4f, true);
  At(0.46f);
  const engine::Vector2 up = PointOf(ball_->jumpParams, 0.06f / 0.4f);
  EXPECT_NEAR(ball_->previousCoords.y, up.y, 1e-3f);
}

TEST_F(BallMotionTest, TheHopIsBentByRiseAndDrawnHalfAFrameBehind) {
  struct Case {
    int32_t from, to;
    BallActionType action;
    float multiplier;
  } cases[] = {{0, 1, BallActionType::JumpUp, 1},
               {0, 0, BallActionType::Step, 1},
               {0, 8, BallActionType::SpringNow, 2.4f},
               {0, 12, BallActionType::SpringNow, 2.4f},
               {5, 0, BallActionType::FallDown, 1 + 5 * 4.0f / 7}};
  for (const auto& c : cases) {
    ball_->currentPosition = {0, c.from};
    ball_->Action(c.action, 0, 1, c.to, 0, 0.4f, false);
    EXPECT_NEAR(ball_->stepParams.curveMultiplier, c.multiplier, 1e-4f) << c.from << " to " << c.to;
  }
  ball_->currentPosition = {0, 0};
  ball_->Action(BallActionType::Step, 0, 1, 0, 0, 0.4f, false);
  At(0.1f);
  const engine::Vector2 before = ball_->previousCoords;
  At(0.2f);
  const engine::Vector2 point = PointOf(ball_->stepParams, 0.5f);
  EXPECT_NEAR(ball_->transform().localPosition().x, before.x + (point.x - before.x) / 2, 1e-3f);
  EXPECT_NEAR(ball_->transform().localPosition().y, before.y + (point.y - before.y) / 2, 1e-3f);
  EXPECT_FLOAT_EQ(ball_->lineX, ball_->transform().localPosition().x);
  // The top of a step's arc stands the curve's height above the line.
  EXPECT_NEAR(point.y + ball_->restVerticalOffset, 0.42f * ball_->tileHeight, 1e-2f);
}

TEST_F(BallMotionTest, PendingPickupsAndCheckpointsAreCarriedOutInOrder) {
  auto a = std::make_shared<core::TileData>(core::TileType::Basic, core::Position(1, 0));
  auto b = std::make_shared<core::TileData>(core::TileType::Basic, core::Position(2, 0));
  ball_->Action(BallActionType::Step, 0, 1, 0, 0, 0.4f, false);
  ball_->SetWillPickUp(a, 0.0f);
  ball_->SetWillPickUp(b, 0.5f);  // reaches the pending one first
  EXPECT_EQ(ball_->willPickUp, b);
  ball_->SetWillCheckpoint(a, 0.5f);
  At(0.1f);  // t = 0.25: neither yet
  EXPECT_EQ(ball_->willPickUp, b);
  EXPECT_EQ(ball_->willCheckpoint, a);
  At(0.2f);
  EXPECT_EQ(ball_->willPickUp, nullptr);
  EXPECT_EQ(ball_->willCheckpoint, nullptr);
}

TEST_F(BallMotionTest, TheFaceSingsOnlyInsideTheSongsSingSections) {
  auto* face = ball_->spriteAnimation.get();
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->baseSprites.size(), 4u);
  EXPECT_EQ(face->shownFrame(), gameplay::BallSpriteAnimation::Basic);
  ball_->singSections = {{1.0f, 2.0f}};
  At(1.0f);  // the bounds are outside
  EXPECT_FALSE(face->singing);
  At(1.5f);
  EXPECT_TRUE(face->singing);
  EXPECT_EQ(face->shownFrame(), gameplay::BallSpriteAnimation::SingRound);  // the sequence's second
  engine_.StepFrames(6);                                                    // 0.1 s on: the third
  EXPECT_EQ(face->shownFrame(), gameplay::BallSpriteAnimation::Basic);
  engine_.StepFrames(6);
  EXPECT_EQ(face->shownFrame(), gameplay::BallSpriteAnimation::SingRound);
  At(2.5f);
  EXPECT_FALSE(face->singing);
  engine_.StepFrames(7);
  EXPECT_EQ(face->shownFrame(), gameplay::BallSpriteAnimation::Basic);
  // A blink needs a face that is not singing.
  face->Blink();
  EXPECT_EQ(face->shownFrame(), gameplay::BallSpriteAnimation::EyesClosed);
  engine_.StepFrames(7);
  EXPECT_EQ(face->shownFrame(), gameplay::BallSpriteAnimation::Basic);
}

TEST_F(BallMotionTest, ACharacterWithoutFaceFramesKeepsThePreviousFace) {
  Ulvat::DebugMode::SetIsLog(true);
  testsupport::LogCapture log;
  auto* face = ball_->spriteAnimation.get();
  const auto before = face->baseSprites;
  face->Initialize("Characters/NobodyAtAll");
  EXPECT_TRUE(log.Contains("spriteResourceName: Characters/NobodyAtAll"));
  EXPECT_EQ(face->baseSprites, before);
  Ulvat::DebugMode::SetIsLog(false);
}

// A face drawn on the screen at 90 x 90 pixels, its frames from the animation beside it.
struct DrawnFace {
  engine::Engine engine{{.headless = true, .width = 320, .height = 200}};
  engine::GameObject* object = engine::GameObject::Create("face");
  gameplay::FaceImage* picture = object->AddComponent<gameplay::FaceImage>();
  gameplay::BallSpriteAnimation* face = object->AddComponent<gameplay::BallSpriteAnimation>();
  DrawnFace() {
    picture->space = engine::RenderSpace::Screen;
    picture->size = {90, 90};
  }
};

TEST(BallFaceTest, AFacesFirstDrawingRasterisesItsClosedEyesTooSoItsFirstBlinkHoldsUpNoFrame) {
  DrawnFace drawn;
  auto* picture = drawn.picture;
  auto* face = drawn.face;
  engine::Engine& engine = drawn.engine;
  face->Initialize("Characters/Blob");
  ASSERT_EQ(face->baseSprites.size(), 4u);
  engine::Renderer& renderer = *engine.renderer();
  const auto& closed = face->baseSprites[gameplay::BallSpriteAnimation::EyesClosed];
  // Kept rasters are found by key and size; text that is no picture would be logged as unusable.
  testsupport::LogCapture log;
  picture->Draw(renderer, nullptr);
  EXPECT_NE(renderer.RasterizeSvgSurface(closed->key, "not a picture", 90, 90), nullptr);
  EXPECT_EQ(renderer.RasterizeSvgSurface(closed->key, "not a picture", 60, 60), nullptr)
      << "only at its size";
}

// A turning face turns the steps of the frames it has shown ahead, a few a frame: after a second
// and a half a frame of it, whichever face it shows, makes no raster and takes nothing from the heap.
TEST(BallFaceTest, ATurningFaceSoonDrawsEveryStepOfItsFramesWithoutMakingARaster) {
  DrawnFace drawn;
  auto* object = drawn.object;
  auto* picture = drawn.picture;
  auto* face = drawn.face;
  engine::Engine& engine = drawn.engine;
  face->Initialize("Characters/Blob");
  ASSERT_EQ(face->baseSprites.size(), 4u);
  engine::Renderer& renderer = *engine.renderer();
  float turn = 0;
  const auto draw = [&](size_t frame) {
    turn = std::fmod(turn - gameplay::Ball::kTurnSpeed / 60, 360.0f);
    object->transform().SetLocalRotation(turn);
    picture->sprite = face->baseSprites[frame];
    picture->Draw(renderer, nullptr);
  };
  for (size_t frame = 0; frame < 4; ++frame) draw(frame);  // each face shown once
  for (int i = 0; i < 90; ++i) draw(gameplay::BallSpriteAnimation::Basic);
  const uint64_t made = renderer.texturesMade();
  int allocations = 0;
  for (int i = 0; i < 270; ++i) {  // a whole turn, the face changing now and then
    testsupport::AllocationCount count;
    draw(i % 40 < 34 ? 0u : static_cast<size_t>(1 + i % 3));
    allocations += count.count();
  }
  EXPECT_EQ(renderer.texturesMade(), made);
  EXPECT_EQ(allocations, 0);
}

// A picture's slot that misses (a tile tinted as the ball lands on it) finds a raster asked for
// before, by any slot, without the renderer composing its key.
TEST(ArtRasterTest, ARasterAskedForBeforeIsFoundAgainWithoutAllocating) {
  engine::Engine engine({.headless = true, .width = 320, .height = 200});
  engine::Renderer& renderer = *engine.renderer();
  const std::string art = "art/tiles/column_cap";
  const engine::Color tint{0.5f, 0.75f, 1, 1};
  gameplay::RasterSlot first, second, third;
  const auto asked = gameplay::ArtDraw::Texture(renderer, art, nullptr, tint, 40, 30, first);
  ASSERT_NE(asked, nullptr);
  ASSERT_NE(asked, renderer.Placeholder());
  int allocations = 0;
  engine::TexturePtr again;
  {
    testsupport::AllocationCount count;
    again = gameplay::ArtDraw::Texture(renderer, art, nullptr, tint, 40, 30, second);
    allocations = count.count();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(again, asked);
  EXPECT_EQ(gameplay::ArtDraw::Texture(renderer, art, nullptr, tint, 40, 30, second), asked)
      << "from the slot";
  const auto other =
      gameplay::ArtDraw::Texture(renderer, art, nullptr, engine::Color::White(), 40, 30, third);
  EXPECT_NE(other, asked) << "another tint is another raster";
  EXPECT_EQ(other, renderer.LoadVectorTexture(art, 40, 30)) << "the renderer's own";
}

// Faces composed ahead (as the main menu's character button keeps its list's) come back as the
// same frames, so their rasters are found again: once each has been drawn, bringing one in and
// drawing it composes nothing and takes nothing from the heap.
TEST(BallFaceTest, FacesComposedAheadComeBackWithoutComposingOrAllocating) {
  DrawnFace drawn;
  auto* picture = drawn.picture;
  auto* face = drawn.face;
  engine::Engine& engine = drawn.engine;
  const auto& table = gameplay::FaceArt::Table();
  ASSERT_GE(table.size(), 2u);
  const std::vector<std::vector<gameplay::FaceFramePtr>> faces = {
      gameplay::FaceArt::Frames("Characters/" + table[0].name), gameplay::FaceArt::Frames(table[1].name)};
  engine::Renderer& renderer = *engine.renderer();
  const auto round = [&] {
    for (const auto& frames : faces) {
      if (!face->Initialize(frames)) return false;
      picture->Draw(renderer, nullptr);
      if (picture->sprite != frames[gameplay::BallSpriteAnimation::Basic]) return false;
    }
    return true;
  };
  ASSERT_TRUE(round());
  testsupport::AllocationCount count;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(round());
  EXPECT_EQ(count.count(), 0);
  EXPECT_FALSE(face->Initialize(std::vector<gameplay::FaceFramePtr>(faces[0].begin(), faces[0].end() - 1)));
  EXPECT_EQ(face->baseSprites, faces[1]) << "too few frames: the face stays";
}

TEST(BallCurvesTest, TheFirstEntryOfAnActionWinsAndEveryMoveHasACurve) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  auto* object = engine::GameObject::Create("curves");
  object->SetActive(false);
  auto* curves = object->AddComponent<gameplay::BallCurves>();
  ASSERT_TRUE(curves->ReadFrom());
  curves->entries.insert(curves->entries.begin() + 1,
                         {BallActionType::Step, engine::AnimationCurve::Constant(9)});  // a second Step
  object->SetActive(true);
  for (auto a :
       {BallActionType::Step, BallActionType::JumpForward, BallActionType::JumpUp, BallActionType::SpringNext,
        BallActionType::SpringNow, BallActionType::Slide, BallActionType::JumpDown, BallActionType::FallDown})
    EXPECT_NE(curves->GetCurve(a), nullptr) << gameplay::BallActionTypeName(a);
  EXPECT_NEAR(curves->GetCurve(BallActionType::Step)->Evaluate(0.5f), 0.42f, 1e-4f);
  EXPECT_EQ(curves->GetCurve(BallActionType::Reveal), nullptr);
  EXPECT_FALSE(curves->ReadFrom("ball/no-such-curves"));
}

TEST(FaceArtTest, SeventyDistinctFacesEachWithFourFrames) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  const auto& table = gameplay::FaceArt::Table();
  ASSERT_EQ(table.size(), static_cast<size_t>(core::kCharacterIdCount));
  std::set<std::string> pictures, names;
  for (const auto& recipe : table) {
    EXPECT_TRUE(core::CharacterIdFromName(recipe.name)) << recipe.name;
    names.insert(recipe.name);
    const auto frames = gameplay::FaceArt::Compose(recipe);
    ASSERT_EQ(frames.size(), 4u);
    std::set<std::string> own;
    for (const auto& f : frames) own.insert(f->content);
    EXPECT_EQ(own.size(), 4u) << recipe.name << ": the four frames must differ";
    pictures.insert(frames[0]->content);
  }
  EXPECT_EQ(names.size(), table.size());
  EXPECT_EQ(pictures.size(), table.size());  // no two characters look alike at rest
  // Turned, a frame keeps its content inside one turn about the body's centre.
  const auto svg = gameplay::FaceArt::Svg(*gameplay::FaceArt::Frames("Characters/Blob")[0], 30);
  EXPECT_NE(svg.find("rotate(-30.00 50.0 56.0)"), std::string::npos);
}

TEST(FaceArtTest, AFormattedPieceOfAnyLengthIsKeptWhole) {
  const std::string points(5000, '1');
  const std::string piece =
      gameplay::facesvg::F("<polygon points=\"%s\" %s/>", points.c_str(), "fill=\"#000000\"");
  EXPECT_EQ(piece, "<polygon points=\"" + points + "\" fill=\"#000000\"/>");
}

}  // namespace
