/*
 * Connects the type names used in layouts to engine components and copies an entry's fields into
 * them. Registration stores a pair of functions for each kind, one that adds the component and one
 * that configures it. Most readers pass the component's present value as the fallback, so an
 * absent field leaves the class default standing. Selectable and text fields have shared readers,
 * which the kinds built on them call before reading their own fields.
 */
#include "engine/ui/LayoutKinds.h"

#include <array>

#include "engine/Layouts.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LoadingCircle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/VectorGraphics.h"

namespace engine {
namespace {

// Wraps a typed reader in the untyped form the registry takes. The cast is unchecked, so configure
// must be given a component of type T, which is what create adds.
template <class T>
void Kind(const std::string& type, std::function<void(T&, const LayoutFields&)> configure) {
  Layouts::Kind kind;
  kind.create = [](GameObject* o) -> Component* { return o->AddComponent<T>(); };
  kind.configure = [configure](Component* c, const LayoutFields& f) { configure(*static_cast<T*>(c), f); };
  Layouts::RegisterKind(type, std::move(kind));
}

// The position in the list becomes the enum value, so the names must stand in the enumerators'
// numeric order. A name that is not in the list gives the fallback.
template <class E, size_t N>
E Named(const LayoutFields& f, const std::string& key, const std::array<const char*, N>& names, E fallback) {
  const std::string value = f.String(key);
  for (size_t i = 0; i < N; ++i)
    if (value == names[i]) return static_cast<E>(i);
  return fallback;
}

// Fields common to everything drawn. The material is not read here, so it stays as the component
// has it.
void ConfigureGraphic(Graphic& g, const LayoutFields& f) {
  g.color = f.ColorOf("color", g.color);
  g.raycastTarget = f.Bool("raycastTarget", g.raycastTarget);
}

Color Colour(const nlohmann::ordered_json& block, const char* key, Color fallback) {
  return block.contains(key) ? Layouts::ParseColor(block[key], fallback) : fallback;
}

}  // namespace

// Shared by buttons, toggles, sliders and input fields. It can run on a component that already has
// settings: what the entry leaves out is kept.
void ConfigureLayoutSelectable(Selectable& s, const LayoutFields& f) {
  s.SetInteractable(f.Bool("interactable", s.interactable()));
  // Any value other than "None" means the colour tint, misspelt ones included.
  if (f.Has("transition"))
    s.transition =
        f.String("transition") == "None" ? Selectable::Transition::None : Selectable::Transition::ColorTint;
  // Each state's colour is read by itself, so an entry can change "pressed" alone and keep the
  // other three.
  if (f.Has("colors") && f.json()["colors"].is_object()) {
    const auto& c = f.json()["colors"];
    s.colors.normalColor = Colour(c, "normal", s.colors.normalColor);
    s.colors.highlightedColor = Colour(c, "highlighted", s.colors.highlightedColor);
    s.colors.pressedColor = Colour(c, "pressed", s.colors.pressedColor);
    s.colors.disabledColor = Colour(c, "disabled", s.colors.disabledColor);
  }
  // A target that is not found leaves the present graphic in place.
  if (auto* target = f.Get<Graphic>("target")) s.targetGraphic = target;
  // The four neighbours are read only along with "navigation"; paths given without it are ignored.
  // They are then assigned whatever the mode, so a neighbour not found replaces an earlier one. An
  // unknown mode becomes Automatic, not the mode set before.
  if (f.Has("navigation")) {
    static constexpr std::array<const char*, 5> kModes = {"None", "Horizontal", "Vertical", "Automatic",
                                                          "Explicit"};
    s.navigation.mode = Named(f, "navigation", kModes, Navigation::Mode::Automatic);
    s.navigation.selectOnUp = f.Get<Selectable>("up");
    s.navigation.selectOnDown = f.Get<Selectable>("down");
    s.navigation.selectOnLeft = f.Get<Selectable>("left");
    s.navigation.selectOnRight = f.Get<Selectable>("right");
  }
}

void ConfigureLayoutText(Text& t, const LayoutFields& f) {
  ConfigureGraphic(t, f);
  t.SetText(f.String("text", t.text()));
  t.SetFontSize(f.Int("size", t.fontSize()));
  // Three columns for each row, from the top: "MiddleRight" is index 5. Reordering the names would
  // silently change the alignment that layouts get.
  static constexpr std::array<const char*, 9> kAnchors = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                          "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                          "LowerLeft",  "LowerCenter",  "LowerRight"};
  t.SetAlignment(Named(f, "align", kAnchors, t.alignment()));
  t.SetWrap(f.Bool("wrap", t.wrap()));
  // A font is loaded only when the entry names one; otherwise the text keeps its own.
  if (f.Has("font")) t.SetFont(Font::Load(f.String("font")));
}

// Each call ties one layout name to one class. The lambdas capture nothing, as all they need comes
// in through the component and the fields.
void RegisterBuiltInLayoutKinds() {
  // Unlike most fields here, a missing order resets to 0 instead of keeping the present value.
  Kind<Canvas>("Canvas", [](Canvas& c, const LayoutFields& f) { c.sortingOrder = f.Int("sortingOrder", 0); });
  Kind<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, const LayoutFields& f) {
    s.referenceResolution = f.Vec2("referenceResolution", s.referenceResolution);
  });
  Kind<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const LayoutFields& f) {
    g.alpha = f.Float("alpha", g.alpha);
    g.interactable = f.Bool("interactable", g.interactable);
    g.blocksRaycasts = f.Bool("blocksRaycasts", g.blocksRaycasts);
    g.ignoreParentGroups = f.Bool("ignoreParentGroups", g.ignoreParentGroups);
  });
  // Registered without a lambda, as the class brings its own Configure for its fields.
  Layouts::Register<LoadingCircle>("LoadingCircle");
  // Has no fields of its own; the empty reader is there because Kind needs one.
  Kind<RectMask2D>("RectMask2D", [](RectMask2D&, const LayoutFields&) {});
  Kind<Image>("Image", [](Image& i, const LayoutFields& f) {
    ConfigureGraphic(i, f);
    if (f.Has("sprite")) i.SetSprite(f.String("sprite"));
    i.preserveAspect = f.Bool("preserveAspect", i.preserveAspect);
    // Only "Filled" changes the type, and anything else leaves it. The fill fields below are read
    // either way, but have no effect on drawing while the type is Simple.
    if (f.String("imageType") == "Filled") i.type = Image::Type::Filled;
    // The blank names keep the later one in place: Radial360 has the value 4, so it must be the
    // fifth name.
    static constexpr std::array<const char*, 5> kFills = {"Horizontal", "Vertical", "", "", "Radial360"};
    if (f.Has("fillMethod")) i.fillMethod = Named(f, "fillMethod", kFills, i.fillMethod);
    i.fillOrigin = f.Int("fillOrigin", i.fillOrigin);
    // Not clamped here; drawing treats 1 or more as whole and 0 or less as nothing.
    i.fillAmount = f.Float("fillAmount", i.fillAmount);
  });
  Kind<VectorImage>("VectorImage", [](VectorImage& v, const LayoutFields& f) {
    ConfigureGraphic(v, f);
    v.picture = f.String("picture", v.picture);
    v.preserveAspect = f.Bool("preserveAspect", v.preserveAspect);
  });
  Kind<RoundedBox>("RoundedBox", [](RoundedBox& b, const LayoutFields& f) {
    ConfigureGraphic(b, f);
    static constexpr std::array<const char*, 3> kShapes = {"RoundedRect", "Pill", "Circle"};
    b.shape = Named(f, "shape", kShapes, b.shape);
    b.radius = f.Float("radius", b.radius);
    b.outline = f.Float("outline", b.outline);
    b.lip = f.Float("lip", b.lip);
    b.shadow = f.Bool("shadow", b.shadow);
  });
  Kind<Text>("Text", [](Text& t, const LayoutFields& f) { ConfigureLayoutText(t, f); });
  // The layout name is "Button" although the class is UIButton, so layouts must use the shorter
  // name.
  Kind<UIButton>("Button", [](UIButton& b, const LayoutFields& f) { ConfigureLayoutSelectable(b, f); });
  Kind<Toggle>("Toggle", [](Toggle& t, const LayoutFields& f) {
    ConfigureLayoutSelectable(t, f);
    if (auto* g = f.Get<Graphic>("graphic")) t.graphic = g;
    t.SetIsOnWithoutNotify(f.Bool("isOn", t.isOn()));
  });
  Kind<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const LayoutFields& f) {
    g.allowSwitchOff = f.Bool("allowSwitchOff", g.allowSwitchOff);
    // Adds to the group's members rather than replacing them.
    for (Toggle* t : f.GetAll<Toggle>("toggles")) g.Add(t);
  });
  Kind<Slider>("Slider", [](Slider& s, const LayoutFields& f) {
    ConfigureLayoutSelectable(s, f);
    static constexpr std::array<const char*, 4> kDirections = {"LeftToRight", "RightToLeft", "BottomToTop",
                                                               "TopToBottom"};
    s.direction = Named(f, "direction", kDirections, s.direction);
    s.minValue = f.Float("min", s.minValue);
    s.maxValue = f.Float("max", s.maxValue);
    s.wholeNumbers = f.Bool("wholeNumbers", s.wholeNumbers);
    if (auto* fill = f.Get<RectTransform>("fill")) s.fillRect = fill;
    if (auto* handle = f.Get<RectTransform>("handle")) s.handleRect = handle;
    // Comes last, so that the value is set with this entry's direction, range, rounding and
    // rectangles already in place.
    s.SetValueWithoutNotify(f.Float("value", s.value()));
  });
  Kind<ScrollRect>("ScrollRect", [](ScrollRect& s, const LayoutFields& f) {
    // Content and viewport are replaced only when their paths lead to a RectTransform.
    if (auto* content = f.Get<RectTransform>("content")) s.content = content;
    if (auto* viewport = f.Get<RectTransform>("viewport")) s.viewport = viewport;
    s.horizontal = f.Bool("horizontal", s.horizontal);
    s.vertical = f.Bool("vertical", s.vertical);
    static constexpr std::array<const char*, 3> kMovement = {"Unrestricted", "Elastic", "Clamped"};
    s.movementType = Named(f, "movementType", kMovement, s.movementType);
    s.elasticity = f.Float("elasticity", s.elasticity);
    s.inertia = f.Bool("inertia", s.inertia);
    s.decelerationRate = f.Float("decelerationRate", s.decelerationRate);
  });
  Kind<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, const LayoutFields& f) {
    g.cellSize = f.Vec2("cellSize", g.cellSize);
    g.spacing = f.Vec2("spacing", g.spacing);
    g.childAlignment = f.Vec2("childAlignment", g.childAlignment);
    // Same order as GridLayoutGroup::Constraint, whose values run from 0 to 2.
    static constexpr std::array<const char*, 3> kConstraints = {"Flexible", "FixedColumnCount",
                                                                "FixedRowCount"};
    g.constraint = Named(f, "constraint", kConstraints, g.constraint);
    g.constraintCount = f.Int("constraintCount", g.constraintCount);
    static constexpr std::array<const char*, 2> kAxes = {"Horizontal", "Vertical"};
    g.startAxis = Named(f, "startAxis", kAxes, g.startAxis);
    const auto padding = f.Floats("padding");  // left, right, top, bottom
    // Takes all four sides or none: a list of any other length is ignored and the present padding
    // stays.
    if (padding.size() == 4) g.padding = {padding[0], padding[1], padding[2], padding[3]};
  });
  Kind<InputField>("InputField", [](InputField& i, const LayoutFields& f) {
    ConfigureLayoutSelectable(i, f);
    // No starting text is read. When the field starts it writes its own text into this element,
    // replacing what the element's entry had put there.
    if (auto* text = f.Get<Text>("textComponent")) i.textComponent = text;
    if (auto* placeholder = f.Get<Graphic>("placeholder")) i.placeholder = placeholder;
    i.characterLimit = f.Int("characterLimit", i.characterLimit);
  });
  Kind<Animator>("Animator", [](Animator& a, const LayoutFields& f) {
    if (f.Has("controller")) a.LoadController(f.String("controller"));
    // Switches to unscaled time when true; false leaves the mode alone rather than switching back.
    if (f.Bool("unscaledTime", false)) a.updateMode = Animator::UpdateMode::UnscaledTime;
    a.speed = f.Float("speed", a.speed);
  });
  Kind<Camera>("Camera", [](Camera& c, const LayoutFields& f) {
    c.orthographicSize = f.Float("orthographicSize", c.orthographicSize);
    c.backgroundColor = f.ColorOf("backgroundColor", c.backgroundColor);
  });
}

}  // namespace engine
