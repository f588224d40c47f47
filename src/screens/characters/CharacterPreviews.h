#pragma once
// The character previews of the menus, as templates: "widgets/SampleCharacter", one page of the
// character screen's pager (its face over a glow and a pedestal in the colour that tells whether
// it is owned or used, a ring while it is the page on show; it takes the focus on a TV), drawn
// over the screen canvas; and "widgets/CharacterFace", a face alone, for a button. Registered
// once at start-up.
namespace screens {

class CharacterPreviews {
 public:
  static constexpr const char* kTemplateName = "widgets/SampleCharacter";
  static constexpr const char* kFaceTemplateName = "widgets/CharacterFace";
  static constexpr float kFaceSize = 300;        // canvas units
  static constexpr float kButtonFaceSize = 110;  // canvas units
  static void Register();
};

}  // namespace screens
