/*
 * Fills a list of sprite names once the character database exists, and plays one face from it at a
 * time. Both tasks start together on enable, so the cycle idles frame by frame until the list has
 * entries. The composed faces are cached against a copy of the list and share its indexes.
 */
#include "screens/characters/CharacterButton.h"

#include "core/registries/Database.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "screens/characters/CharacterPreviews.h"

namespace screens {

void CharacterButton::Configure(const engine::LayoutFields& fields) {
  face = fields.Object("face");
}

void CharacterButton::OnEnable() {
  engine::GameObject* holder = face ? face.get() : gameObject();
  anim = holder->GetComponentInChildren<gameplay::BallSpriteAnimation>(true);
  // Enabling the button again finds the face made here earlier, so no second one is added.
  if (!anim)
    if (auto* made = engine::Templates::Instantiate(CharacterPreviews::kFaceTemplateName, holder))
      anim = made->GetComponent<gameplay::BallSpriteAnimation>();
  StartTask(FillList());
  StartTask(Cycle());
}

engine::Task CharacterButton::FillList() {
  // A list that already has names is left as it is; otherwise each enable would append them again.
  while (!core::Database::Instance() || !characterList.empty()) {
    if (!characterList.empty()) co_return;
    co_await engine::Frames(1);
  }
  for (const auto& entry : core::Database::Instance()->GetAllCharacters())
    if (!entry.character.onlyVideoAd) characterList.push_back(entry.character.spriteResourceName);
  Faces();
}

const std::vector<std::vector<gameplay::FaceFramePtr>>& CharacterButton::Faces() {
  if (facesFor_ != characterList) {
    facesFor_ = characterList;
    faces_.clear();
    // A name without a face still takes a slot, which keeps faces_[i] matched to characterList[i].
    for (const auto& name : characterList) faces_.push_back(gameplay::FaceArt::Frames(name));
  }
  return faces_;
}

engine::Task CharacterButton::Cycle() {
  constexpr float kStep = 0.05f;
  while (isActiveAndEnabled()) {
    auto* faceAnim = anim.get();
    if (!faceAnim || characterList.empty()) {
      co_await engine::Frames(1);
      continue;
    }
    // An integer draw leaves out its upper end: the last face of the list never shows.
    const int count = static_cast<int>(characterList.size());
    const auto index = static_cast<size_t>(count > 1 ? engine::Random::Range(0, count - 1) : 0);
    if (!faceAnim->Initialize(Faces()[index])) faceAnim->Initialize(characterList[index]);  // logs why
    engine::Transform& t = faceAnim->transform();
    float s = 0;
    // Growth stops once s passes about 0.816: 0.80 gives 1.92 and is drawn, 0.85 gives 2.17 and
    // ends the loop, after which the scale jumps to 1.
    while (3 * s * s < 2.0f) {  // the squared length of (s, s, s)
      t.SetLocalScale({s, s});
      co_await engine::Frames(1);
      s += kStep;
    }
    t.SetLocalScale({1, 1});
    // Gives 1 to 4 blinks, as 5 is left out.
    const int blinks = engine::Random::Range(1, 5);
    for (int i = 0; i < blinks; ++i) {
      faceAnim->Blink();
      co_await engine::Seconds(engine::Random::Range(0.5f, 2.0f));
    }
    for (s = 1; s > 0; s -= kStep) {
      t.SetLocalScale({s, s});
      co_await engine::Frames(1);
    }
    t.SetLocalScale({0, 0});
  }
}

}  // namespace screens
