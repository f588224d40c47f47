// A canvas of 500 elements (250 images and 250 texts) drawn headless at 1280x720: the time of
// one whole frame (layout, input routing, drawing), with the texts fixed and with every text
// changing each frame as counters and timers do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

std::vector<engine::Text*> BuildCanvas() {
  auto* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  std::vector<engine::Text*> texts;
  for (int i = 0; i < 250; ++i) {
    auto* cell = engine::RectTransform::Create("cell" + std::to_string(i), root);
    cell->SetAnchors({0, 0}, {0, 0});
    cell->SetPivot({0, 0});
    cell->SetSizeDelta({60, 30});
    cell->SetAnchoredPosition({static_cast<float>(i % 20) * 64, static_cast<float>(i / 20) * 56});
    auto* image = cell->gameObject()->AddComponent<engine::Image>();
    image->color = {0.2f + (i % 5) * 0.15f, 0.3f, 0.6f, 1};
    auto* label = engine::RectTransform::Create("label", cell->gameObject());
    label->Stretch();
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(14);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText("Stage " + std::to_string(i + 1));
    texts.push_back(text);
  }
  return texts;
}

void BM_CanvasFrame(benchmark::State& state) {
  engine::EngineLog::SetEchoToStderr(false);
  engine::Engine engine({.headless = true, .width = 1280, .height = 720});
  auto texts = BuildCanvas();
  const bool changing = state.range(0) != 0;
  int frame = 0;
  engine.Step();  // the first frame renders every text once
  for (auto _ : state) {
    if (changing)
      for (auto* t : texts) t->SetText(std::to_string(frame));
    engine.Step();
    ++frame;
  }
  state.SetLabel(changing ? "texts change every frame" : "fixed texts");
}
BENCHMARK(BM_CanvasFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
