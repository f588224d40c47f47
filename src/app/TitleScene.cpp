/*
 * Builds a small title screen from engine shapes: a camera, a row of tiles, a text and a ball.
 * BuildTitleScene places the objects once, and the ball's component then moves it from the engine
 * clock alone, so it keeps no state between frames.
 */
#include "app/TitleScene.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"

namespace app {
namespace {
// Hops once per beat at 177 beats per minute.
class HoppingBall : public engine::Component {
 protected:
  void Update() override {
    // One beat lasts about 0.339 s, and phase runs from 0 to 1 within it. The parabola gives 0 at
    // both ends and 1 at phase 0.5, so the height goes from -1 up to 0.5 and back.
    const double beat = 60.0 / 177.0;
    const double phase = std::fmod(engine::Time::time(), beat) / beat;
    transform().SetLocalPosition({0, static_cast<float>(4 * phase * (1 - phase)) * 1.5f - 1.0f});
  }
};
}  // namespace

void BuildTitleScene(engine::Scene& scene) {
  auto* cam = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = engine::Color::FromBytes(24, 26, 38);
  for (int i = -6; i <= 6; ++i) {
    auto* tile = scene.CreateObject("Tile")->AddComponent<engine::ShapeRenderer>();
    tile->transform().SetPosition({static_cast<float>(i), -1.75f});
    tile->size = {0.9f, 0.5f};
    tile->color = engine::Color::FromBytes(80, 200, 160);
  }
  auto* ball = scene.CreateObject("Ball");
  ball->AddComponent<HoppingBall>();
  auto* shape = ball->AddComponent<engine::ShapeRenderer>();
  shape->shape = engine::ShapeRenderer::Shape::Circle;
  shape->size = {0.8f, 0.8f};
  shape->color = engine::Color::FromBytes(255, 210, 70);
  auto* title = scene.CreateObject("Title")->AddComponent<engine::TextRenderer>();
  title->space = engine::RenderSpace::Screen;
  title->transform().SetPosition({640, 560});
  title->SetFontSize(72);
  title->SetText("Brelloq");
}

}  // namespace app
