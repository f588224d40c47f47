/*
 * Turns run events into short visual effects, each timed from a start time that its component or
 * task keeps. Death, pickup and snow effects start from subscriptions to the game controller or
 * the run services, while the tap ring is started by a direct call to Play. Floating numbers cycle
 * between two classes: the controller takes a parked number or instantiates one, places and
 * initializes it, and the number hands itself back once faded. The controller listens for pickups
 * only after the floating-number setup signal has arrived.
 */
#include "screens/ingame/RunFeedback.h"

#include <algorithm>

#include "core/registries/ColorType.h"
#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/BallController.h"
#include "gameplay/GameController.h"
#include "gameplay/RunConfig.h"
#include "gameplay/RunServices.h"
#include "gameplay/view/Ball.h"

namespace screens {

namespace {
engine::Color Palette(core::ColorType type, engine::Color fallback) {
  auto* db = core::Database::Instance();
  return db ? db->GetColor(type) : fallback;
}
}  // namespace

// ---- TapCircle ----

void TapCircle::Configure(const engine::LayoutFields& fields) {
  sprite = fields.Get<engine::Graphic>("sprite");
  if (!sprite) sprite = GetComponent<engine::Graphic>();
}

// The fade is linear from a peak of 1 for the larger ring or 0.5 for the normal one. At 0.15 s of
// 0.3 s, f is 0.5, giving alpha 0.5 or 0.25. A zero or negative length counts as finished, which
// gives alpha 0 and avoids the division.
float TapCircle::AlphaAt(bool larger, double elapsed, float length) {
  const double f = length > 0 ? std::clamp(elapsed / length, 0.0, 1.0) : 1.0;
  return static_cast<float>((larger ? 1.0 : 0.5) * (1.0 - f));
}

// The alpha of the colour passed in is ignored. Playing again during a fade restarts the same
// ring, and the direct Update call applies the new scale at once.
void TapCircle::Play(engine::Color color, bool larger) {
  bigger = larger;
  if (sprite) sprite->color = {color.r, color.g, color.b, AlphaAt(larger, 0, duration)};
  startTime = engine::Time::time();
  duration = 0.3f;
  Update();
}

void TapCircle::Update() {
  transform().SetLocalScale(bigger ? biggerScale : normalScale);
  if (sprite) sprite->color.a = AlphaAt(bigger, engine::Time::time() - startTime, duration);
}

// ---- RedCircle ----

void RedCircle::Configure(const engine::LayoutFields& fields) {
  redCircle = fields.Object("redCircle");
}

void RedCircle::Start() {
  if (redCircle) redCircle->SetActive(false);
  if (auto* game = gameplay::GameController::Instance())
    killed_ = game->onBallKilled.Subscribe([this] { OnBallKilled(); });
}

// Without a game, a ball or the ring object, the death passes with no effect.
void RedCircle::OnBallKilled() {
  auto* game = gameplay::GameController::Instance();
  auto* ball = game && game->ballController ? game->ballController->ball() : nullptr;
  if (!ball || !redCircle) return;
  // The game and the background share one camera here, so the screen round trip keeps the point.
  redCircle->transform().SetPosition(ball->transform().position() + offset);
  redCircle->SetActive(true);
  StartTask(Burst());
}

engine::Task RedCircle::Burst() {
  auto* shape = redCircle ? redCircle->GetComponent<engine::ShapeRenderer>() : nullptr;
  constexpr double kLength = 0.6;
  const double start = engine::Time::time();
  for (;;) {
    // The ring can be destroyed while the task waits, so it is checked again on each pass before
    // it or its shape is touched.
    if (!redCircle) co_return;
    const float f = static_cast<float>(std::min(1.0, (engine::Time::time() - start) / kLength));
    // Scale runs from 0.4 to 2.2 as f goes from 0 to 1; halfway, at 0.3 s, it is 1.3 with alpha
    // 0.5.
    const float s = 0.4f + 1.8f * f;
    redCircle->transform().SetLocalScale({s, s});
    if (shape) shape->color.a = 1 - f;
    if (f >= 1) break;
    co_await engine::Frames(1);
  }
  redCircle->SetActive(false);
}

// ---- FloatingNumber ----

void FloatingNumber::Configure(const engine::LayoutFields& fields) {
  text = fields.Get<engine::TextRenderer>("text");
  if (!text) text = GetComponent<engine::TextRenderer>();
}

void FloatingNumber::Initialize(int32_t points, engine::Color color) {
  if (!text) text = GetComponent<engine::TextRenderer>();
  if (text) {
    text->color = color;
    text->SetText(std::to_string(points));
  }
  // Resetting the birth time, along with the colour above, lets a reused number start its rise and
  // fade afresh.
  born_ = engine::Time::time();
}

void FloatingNumber::Update() {
  const double age = engine::Time::time() - born_;
  // It rises a tile's height and fades in its last half second, then goes.
  transform().Translate({0, engine::Time::deltaTime() * 60.0f});
  // Alpha stays at 1 until age 1.0 s, is 0.5 at 1.25 s and reaches 0 at 1.5 s.
  if (text) text->color.a = static_cast<float>(std::clamp((1.5 - age) / 0.5, 0.0, 1.0));
  if (age < 1.5) return;
  if (auto* controller = pool.get()) {
    gameObject()->SetActive(false);
    controller->Park(this);
  } else {
    // With no controller left to take it back, the number destroys its own object.
    engine::GameObject::Destroy(gameObject());
  }
}

// ---- FloatingNumberController ----

void FloatingNumberController::Configure(const engine::LayoutFields& fields) {
  floatingNumberPrefab = fields.String("floatingNumberPrefab", floatingNumberPrefab);
}

void FloatingNumberController::Awake() {
  setUp_ = gameplay::RunServices::onInitializeFloatingNumbers().Subscribe(
      [this](gameplay::GameController&) { Initialize(); });
}

void FloatingNumberController::Initialize() {
  auto* game = gameplay::GameController::Instance();
  if (!game) return;
  pickup_ = game->onPickup.Subscribe(
      [this](const std::shared_ptr<core::TileData>& tile) { StartTask(Show(tile)); });
}

// The tile is held by shared pointer, so it outlives the wait. The count is read after those two
// frames, so pickups in quick succession may show the same number.
engine::Task FloatingNumberController::Show(std::shared_ptr<core::TileData> tile) {
  co_await engine::Frames(2);
  if (!tile || !tile->pickupData || tile->pickupData->type != core::PickupType::Point) co_return;
  auto* game = gameplay::GameController::Instance();
  const auto* stats = game ? game->PlayStats() : nullptr;
  const int32_t n = stats ? stats->NumberOfPointsCollected() : 0;
  FloatingNumber* number = nullptr;
  // Parked references whose number no longer exists are dropped until a live one turns up or the
  // list is empty.
  while (!number && !parked_.empty()) {
    number = parked_.back().get();
    parked_.pop_back();
  }
  engine::GameObject* object = nullptr;
  if (number) {
    // Where a new one would go: after the others, so the numbers overlap as before.
    object = number->gameObject();
    object->SetAsLastSibling();
    object->SetActive(true);
  } else {
    object = engine::Templates::Instantiate(floatingNumberPrefab, gameObject());
    number = object ? object->GetComponent<FloatingNumber>() : nullptr;
    if (!number) co_return;
    number->pool = this;
  }
  const auto& level = gameplay::RunConfig::Level();
  const engine::Vector2 world{static_cast<float>(tile->position.index * level.tileWidth),
                              static_cast<float>(tile->position.height * level.tileHeight)};
  // Half a tile is added to centre the number: with tiles 60 wide, index 4 gives x = 240 + 30 =
  // 270.
  object->transform().SetLocalPosition(world +
                                       engine::Vector2{level.tileWidth * 0.5f, level.tileHeight * 0.5f});
  object->transform().SetLocalScale({1, 1});
  const auto& p = gameplay::RunConfig::Points();
  // Only an exact match with a threshold gets the star colour; a count that has passed it goes
  // back to normal.
  const bool star = n == p.easyPoints || n == p.mediumPoints || n == p.hardPoints;
  number->Initialize(n, star ? Palette(core::ColorType::FloatingNumberStar, {1, 0.79f, 0.24f, 1})
                             : Palette(core::ColorType::FloatingNumberNormal, engine::Color::White()));
}

// The number must already be switched off, because Show switches it on again when taking it from
// the list.
void FloatingNumberController::Park(FloatingNumber* number) {
  if (number) parked_.emplace_back(number);
}

// ---- CameraExpand ----

void CameraExpand::Configure(const engine::LayoutFields& fields) {
  snowEffect = fields.Object("snowEffect");
}

void CameraExpand::Awake() {
  snow_ = gameplay::RunServices::onShowSnowEffect().Subscribe([this] { ShowSnowEffect(); });
}

void CameraExpand::ShowSnowEffect() {
  if (snowEffect) snowEffect->SetActive(true);
}

}  // namespace screens
