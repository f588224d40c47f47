/*
 * Builds two widget templates in code and registers them by name, so that screens can instantiate
 * them without knowing their parts. Each builder creates its object under the given parent, keeps
 * it inactive while components are added and fields set, and activates it as the last step. The
 * parts are drawn in screen space, with the glow and cap one sorting step below the face.
 */
#include "screens/characters/CharacterPreviews.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/VectorGraphics.h"
#include "gameplay/view/ArtImage.h"
#include "gameplay/view/BallSpriteAnimation.h"
#include "gameplay/view/FaceImage.h"
#include "gameplay/view/SampleCharacter.h"

namespace screens {
namespace {

using engine::GameObject;

// Faces are drawn over the screen canvas (0) and under the popups (10).
constexpr int kUnderFace = 4, kFace = 5;

// Makes a child that holds one art sprite on the layer under the faces. The caller keeps the
// returned pointer to reach the sprite later.
gameplay::ArtSprite* ScreenArt(GameObject* parent, const std::string& name, const std::string& art,
                               engine::Vector2 size, engine::Vector2 offset) {
  auto* object = engine::RectTransform::Create(name, parent)->gameObject();
  auto* sprite = object->AddComponent<gameplay::ArtSprite>();
  sprite->space = engine::RenderSpace::Screen;
  sprite->sortingOrder = kUnderFace;
  sprite->image.art = art;
  sprite->image.size = size;
  sprite->image.offset = offset;
  return sprite;
}

GameObject* MakeSampleCharacter(GameObject* parent) {
  auto* rt = engine::RectTransform::Create("SampleCharacter", parent);
  // The touch area is 360 units square, 30 more than the 300 unit face on each side.
  rt->SetSizeDelta({CharacterPreviews::kFaceSize + 60, CharacterPreviews::kFaceSize + 60});
  auto* object = rt->gameObject();
  object->SetActive(false);
  auto* hit = object->AddComponent<engine::Image>();
  // Fully transparent: the image is there to give the button something to hit, not to be seen.
  hit->color = engine::Color{1, 1, 1, 0};
  auto* button = object->AddComponent<engine::UIButton>();
  button->transition = engine::Selectable::Transition::None;
  auto* preview = object->AddComponent<gameplay::SampleCharacter>();

  auto* ring = engine::RectTransform::Create("Selected", object);
  // Anchored to the parent's corners with no extra size, so the ring follows the size of the whole
  // preview.
  ring->SetAnchors({0, 0}, {1, 1});
  ring->SetSizeDelta({0, 0});
  auto* picture = ring->gameObject()->AddComponent<engine::VectorImage>();
  picture->picture = "art/ui/characters/selected";
  // The ring lies over the button's image and must not take its touches.
  picture->raycastTarget = false;
  preview->selectedEffect = ring->gameObject();

  preview->glow =
      ScreenArt(object, "Glow", "art/fx/ball_glow",
                {CharacterPreviews::kFaceSize * 1.25f, CharacterPreviews::kFaceSize * 1.25f}, {0, 0});
  // The cap is 270 by 70 units, moved by half a face (150 units) from the centre.
  preview->cap = ScreenArt(object, "Cap", "art/ui/characters/cap", {CharacterPreviews::kFaceSize * 0.9f, 70},
                           {0, -CharacterPreviews::kFaceSize * 0.5f});
  auto* faceObject = engine::RectTransform::Create("BallImage", object)->gameObject();
  auto* face = faceObject->AddComponent<gameplay::FaceImage>();
  face->space = engine::RenderSpace::Screen;
  face->sortingOrder = kFace;
  face->size = {CharacterPreviews::kFaceSize, CharacterPreviews::kFaceSize};
  preview->ballSpriteAnimation = faceObject->AddComponent<gameplay::BallSpriteAnimation>();
  preview->ballAnimator = object->AddComponent<engine::Animator>("animators/SampleCharacter");
  // Unscaled time keeps the preview moving when the game's time scale is changed or zero.
  preview->ballAnimator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
  object->SetActive(true);
  return object;
}

// The rectangle fills the parent, but the drawn face keeps its own size of 110 units whatever the
// parent measures.
GameObject* MakeCharacterFace(GameObject* parent) {
  auto* rt = engine::RectTransform::Create("Face", parent);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* object = rt->gameObject();
  object->SetActive(false);
  auto* face = object->AddComponent<gameplay::FaceImage>();
  face->space = engine::RenderSpace::Screen;
  face->sortingOrder = kFace;
  face->size = {CharacterPreviews::kButtonFaceSize, CharacterPreviews::kButtonFaceSize};
  object->AddComponent<gameplay::BallSpriteAnimation>();
  object->SetActive(true);
  return object;
}

}  // namespace

// Has to run before anything instantiates these names; CharacterButton asks for the face template
// as soon as it is enabled without a face.
void CharacterPreviews::Register() {
  engine::Templates::Register(kTemplateName, MakeSampleCharacter);
  engine::Templates::Register(kFaceTemplateName, MakeCharacterFace);
}

}  // namespace screens
