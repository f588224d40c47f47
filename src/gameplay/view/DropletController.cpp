/*
 * Runs a small water simulation and paints it into the texture that the image shows. Enabling
 * builds the textures and starts Spawner, which keeps adding falling droplets copied from the
 * fixed sources; each Update then moves them, uploads the lookups and repaints. Spawner, Update
 * and taps share the two droplet lists, and Render reads those lists directly, not the lookups.
 * Positions and radii are in image widths on both axes.
 */
#include "gameplay/view/DropletController.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/logging/Logger.h"
#include "core/logging/TextForm.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/view/ViewQuality.h"

namespace gameplay {

void DropletController::WriteLookup(engine::PixelTexture& lookup, const std::vector<Droplet>& droplets) {
  // Every pixel is written, so droplets from an earlier, longer list do not linger; entries past
  // the tenth are left out.
  for (int i = 0; i < kLookupSize; ++i) {
    if (i < static_cast<int>(droplets.size())) {
      const Droplet& d = droplets[i];
      lookup.SetPixel(i, 0, {d.position.x, d.position.y, d.radius, 1});
    } else {
      lookup.SetPixel(i, 0, engine::Color::Clear());
    }
  }
  lookup.Apply();
}

void DropletController::OnEnable() {
  if (!img) img = GetComponent<engine::RawImage>();
  quality_ = ViewQuality::onQualityChange().Subscribe([this] {
    if (img) img->SetEnabled(ViewQuality::Current().animatedDroplets);
  });
  // SetUp must come before Spawner starts, because Spawner uploads into the material and lookup
  // made there.
  dynamicDroplets.clear();
  SetUp();
  StartTask(Spawner());
}

void DropletController::OnDisable() {
  // The callback captures this, so it must not outlive the enabled component.
  quality_.Reset();
}

void DropletController::SetUp() {
  materialInstance = material ? material->Clone() : std::make_shared<engine::Material>("Droplets");
  fixDropletLookup = std::make_unique<engine::PixelTexture>(kLookupSize, 1);
  dynamicDropletLookup = std::make_unique<engine::PixelTexture>(kLookupSize, 1);
  // The texture takes the image's proportions: an image 200 by 100 gives 96 by 48. Without a
  // laid-out image it stays square.
  int fieldHeight = kFieldWidth;
  if (img)
    if (auto* rect = engine::RectTransform::Of(img->gameObject()); rect && rect->rect().width > 0)
      fieldHeight =
          std::max(1, static_cast<int>(std::lround(kFieldWidth * rect->rect().height / rect->rect().width)));
  rt = std::make_unique<engine::PixelTexture>(kFieldWidth, fieldHeight,
                                              engine::PixelTexture::Filter::Bilinear);
  rt->Apply();
  if (img) {
    img->texture = rt->texture();
    img->material = materialInstance;
  }
  WriteLookup(*fixDropletLookup, fixedDroplets);
  materialInstance->SetTexture("_DropletLookup", fixDropletLookup->texture());
  materialInstance->SetInt("_dropletFixCount", static_cast<int>(fixedDroplets.size()));
}

engine::Task DropletController::Spawner() {
  while (isActiveAndEnabled()) {
    const int n = static_cast<int>(fixedDroplets.size());
    if (n == 0) {
      // Waiting here lets the frame go on; looping without a wait would never hand control back.
      co_await engine::Seconds(1);
      continue;
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (int swap = 0; swap < 20; ++swap) {
      // Positions 0 ... n - 2: the last is never drawn.
      const int a = engine::Random::Range(0, std::max(1, n - 1)),
                b = engine::Random::Range(0, std::max(1, n - 1));
      std::swap(order[a], order[b]);
    }
    for (int index : order) {
      co_await engine::Seconds(engine::Random::Range(1.5f, 2.5f));
      // The order was drawn up before the waits, and the public list may have changed since.
      if (index >= static_cast<int>(fixedDroplets.size())) continue;
      const Droplet& source = fixedDroplets[index];
      dynamicDroplets.emplace_back(source.position, source.radius * dropletPercent);
      Upload();
    }
  }
}

void DropletController::Simulate(float deltaTime) {
  // Backwards, so that erasing droplet i does not shift one still to be visited.
  for (int i = static_cast<int>(dynamicDroplets.size()) - 1; i >= 0; --i) {
    Droplet& d = dynamicDroplets[i];
    d.velocity += gravity * deltaTime;
    d.position += d.velocity;
    // A droplet starts at radius 0 and grows by 0.003 a frame, which already takes it past the
    // 0.001 limit below. isGrown then latches, or a shrinking droplet would fall under its target
    // and grow again.
    if (d.radius < d.radiusTarget && !d.isGrown) {
      d.radius += 0.003f;
    } else {
      d.isGrown = true;
      if (d.position.y < despawnHeight) d.radius *= radiusRate;
    }
    if (d.radius < 0.001f || d.position.y < 0 || d.position.x < 0)
      dynamicDroplets.erase(dynamicDroplets.begin() + i);
  }
}

void DropletController::Upload() {
  if (!materialInstance || !dynamicDropletLookup) return;
  materialInstance->SetFloat("multi", multi);
  materialInstance->SetFloat("threshold", threshold);
  WriteLookup(*dynamicDropletLookup, dynamicDroplets);
  materialInstance->SetInt("_dropletDynamicCount", static_cast<int>(dynamicDroplets.size()));
  materialInstance->SetTexture("_DynamicDropletLookup", dynamicDropletLookup->texture());
}

void DropletController::Render() {
  if (!rt) return;
  const int w = rt->width(), h = rt->height();
  // Scales y into image widths, to match the droplets: at 96 by 48, y runs from 0 to 0.5.
  const float aspect = static_cast<float>(h) / static_cast<float>(w);
  auto field = [&](float x, float y) {
    float sum = 0;
    auto add = [&](const std::vector<Droplet>& list) {
      const size_t count = std::min<size_t>(list.size(), kLookupSize);  // what the lookups carry
      for (size_t i = 0; i < count; ++i) {
        const Droplet& d = list[i];
        const float dx = x - d.position.x, dy = y - d.position.y;
        // Contributions add up, so near droplets merge. With multi and threshold at 1, a lone
        // droplet's edge lies exactly at its radius. The floor avoids dividing by zero at the
        // centre.
        sum += d.radius * d.radius / std::max(1e-6f, dx * dx + dy * dy);
      }
    };
    add(fixedDroplets);
    add(dynamicDroplets);
    return sum * multi;
  };
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(w);
      const float y = (static_cast<float>(py) + 0.5f) / static_cast<float>(h) * aspect;
      const float f = field(x, y);
      // A soft edge around the threshold, a brighter rim where the water is thin.
      const float edge = std::clamp((f - threshold) / (0.25f * threshold + 1e-6f) + 0.5f, 0.0f, 1.0f);
      // The rim is 1 up to the threshold and reaches 0 at 2.5 times it. Alpha is thus 0.4 right at
      // the threshold and 0.35 deep inside.
      const float rim = std::clamp(1.0f - (f - threshold) / (1.5f * threshold + 1e-6f), 0.0f, 1.0f);
      rt->SetPixel(px, py, {0.85f + 0.15f * rim, 0.94f + 0.06f * rim, 1.0f, edge * (0.35f + 0.45f * rim)});
    }
  }
  rt->Apply();
}

void DropletController::Update() {
  if (!img || !img->isActiveAndEnabled()) return;
  Simulate(engine::Time::deltaTime());
  Upload();
  Render();
}

void DropletController::OnPointerClick(engine::PointerEventData& data) {
  if (!img) return;
  auto* rect = engine::RectTransform::Of(img->gameObject());
  if (!rect) return;
  const engine::Rect world = rect->worldRect();
  if (!world.Contains(data.position) || world.width <= 0) return;
  // From the lower-left corner, in image widths.
  const engine::Vector2 p{(data.position.x - world.x) / world.width,
                          (data.position.y - world.y) / world.width};
  core::Logger::Log("Droplet source at " + core::TextForm(p.x) + ", " + core::TextForm(p.y));
  // The constructor sets the target, not the radius. Fixed droplets are never simulated, so the
  // radius must be given in full here.
  Droplet d(p, 0.05f);
  d.radius = 0.05f;
  fixedDroplets.push_back(d);
}

}  // namespace gameplay
