#pragma once
// One reel of the one-arm bandit: its symbols (OneArmContent, the reel's descendants in
// hierarchy order) stacked top to bottom and moving up at `currentSpeed`, the one that leaves the
// top of the window put back below the last. Stop(index) picks the first symbol of that id and
// slows the reel so that symbol arrives at the centre line at `rollbackVelocity`; it is snapped
// there, rises a fifth of a symbol, comes back down the same way and is snapped again. Every
// step is a function of the frame time alone, so a fixed frame time settles on the same symbol
// at the same frame every time.
//
// Positions are the symbols' local positions in the reel: y = 0 is the centre line, the window's
// top edge is +height/2, positive speed moves the symbols up.
//
// Layout entries: "OneArmSlot" ("isDebug", "shineRayColor"), "OneArmContent" ("id", "paint": the
// graphic the debug aid paints; the object's own graphic when none).
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Layouts.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Graphic.h"

namespace meta {

class OneArmHandler;

enum class OneArmSlotStatus : int32_t {
  Start = 0,
  SlowDown = 1,
  RollBack00 = 2,
  RollBack01 = 3,
  Correct = 4,
  Stop = 5
};

class OneArmContent : public engine::Component {
 public:
  int32_t id = 0;  // the index of its reward in the reel's pool
  engine::Ref<engine::Graphic> paint;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
};

class OneArmSlot : public engine::Component {
 public:
  using Symbols = std::vector<engine::Ref<OneArmContent>>;

  bool isDebug = false;
  Symbols contentList;  // top to bottom; wrapping rotates it in place
  Symbols& posList = contentList;
  float spacing = 10;
  float height = 0;         // the window: the reel's own rectangle
  float contentHeight = 0;  // the first symbol's rectangle
  engine::Ref<OneArmHandler> oneArmHander;
  OneArmSlotStatus myStatus = OneArmSlotStatus::Stop;
  engine::Color shineRayColor{1, 0.85f, 0.3f, 1};
  engine::Ref<engine::GameObject> shineRay;
  float rollbackDistance = 0;
  float startVelocity = 10, rollbackVelocity = 0;
  float reduceAcc = 0, rollbackStep0Acc = 0, rollbackStep1Acc = 0;
  float currentSpeed = 0;
  bool isResetOk = false;
  engine::Ref<OneArmContent> stopInPosList;

  void Play();
  void InitPara();
  void ResetContentPosition();
  void Stop(int index);
  void Move();
  void Modify();
  // The snap to the centre line, then `next`.
  void ModifyCenterPos(OneArmSlotStatus next);
  static OneArmContent* Dequeue(Symbols& list);
  void Enqueue(OneArmContent* symbol, Symbols& list);
  bool CheckOneArmContent(const OneArmContent* symbol) const;

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  // What the first frame does, at most once (a spin may start before it).
  void Prepare();
  engine::Task Snap(OneArmSlotStatus next);
  void Paint(OneArmContent* symbol, engine::Color color);
  static float Y(const OneArmContent* symbol);
  static void SetY(OneArmContent* symbol, float y);

  bool prepared_ = false;
};

}  // namespace meta
