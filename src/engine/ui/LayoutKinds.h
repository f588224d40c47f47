#pragma once
// The engine's own component types for layouts (see engine/Layouts.h), registered on first use:
// Canvas, CanvasScaler, CanvasGroup, RectMask2D, Image, VectorImage, RoundedBox, Text, Button,
// Toggle, Slider, ScrollRect, GridLayoutGroup, InputField, Animator, Camera, LoadingCircle. Their
// entries use the fields of the classes under the same names; selectables also take "interactable",
// "transition" ("None", "ColorTint"), "colors" {"normal", "highlighted", "pressed", "disabled"},
// "target" (the tinted graphic's path) and "navigation" ("None", "Horizontal", "Vertical",
// "Automatic", "Explicit" with "up", "down", "left", "right" paths).
namespace engine {

class LayoutFields;
class Selectable;
class Text;

void RegisterBuiltInLayoutKinds();
// The readers of the "Text" and selectable fields, for kinds that build on them.
void ConfigureLayoutText(Text& text, const LayoutFields& fields);
void ConfigureLayoutSelectable(Selectable& selectable, const LayoutFields& fields);

}  // namespace engine
