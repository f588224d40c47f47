#pragma once
// A material: the name of the shader that draws with it and its named parameters: floats (and
// integers, kept as floats), colours and textures, each texture with its own offset and scale
// in texture space. SDL has no programmable shaders, so a shader here is a drawing function
// registered by name; the game's own effects register theirs at start-up. The "Default" shader
// draws the element's texture (or "_MainTex") repeated by its offset and scale, tinted by the
// element's colour times "_Color".
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

// What an element hands its material to draw: the target rectangle (pixels, y up), the turn
// about its centre, the element's colour and its own texture (with a pixel region, or all).
struct MaterialDraw {
  Rect rect;
  float rotation = 0;
  Color color = Color::White();
  const Texture* mainTexture = nullptr;
  const Rect* sourceRect = nullptr;
};

class Material {
 public:
  using Shader = std::function<void(Renderer&, const Material&, const MaterialDraw&)>;
  struct TextureSlot {
    TexturePtr texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };

  explicit Material(std::string shader = "Default") : shader_(std::move(shader)) {}
  // An independent copy (what a component makes before changing a shared material).
  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

  const std::string& shader() const { return shader_; }
  void SetShader(std::string name) { shader_ = std::move(name); }

  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetInt(const std::string& name, int value) { floats_[name] = static_cast<float>(value); }
  int GetInt(const std::string& name, int fallback = 0) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
  void SetColor(const std::string& name, Color value) { colors_[name] = value; }
  Color GetColor(const std::string& name, Color fallback = Color::White()) const;
  bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
  void SetTexture(const std::string& name, TexturePtr texture) {
    textures_[name].texture = std::move(texture);
  }
  TexturePtr GetTexture(const std::string& name) const;
  void SetTextureOffset(const std::string& name, Vector2 offset) { textures_[name].offset = offset; }
  Vector2 GetTextureOffset(const std::string& name) const;
  void SetTextureScale(const std::string& name, Vector2 scale) { textures_[name].scale = scale; }
  Vector2 GetTextureScale(const std::string& name) const;
  const std::map<std::string, TextureSlot>& textures() const { return textures_; }

  // Draws through the named shader; an unknown shader draws as "Default" (logged once).
  void Draw(Renderer& renderer, const MaterialDraw& item) const;

  static void RegisterShader(const std::string& name, Shader shader);
  static bool HasShader(const std::string& name);
  // The built-in drawing: one texture slot repeated by its offset and scale.
  static void DrawSlot(Renderer& renderer, const Texture& texture, const TextureSlot& slot,
                       const MaterialDraw& item, Color tint);

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, TextureSlot> textures_;
};

}  // namespace engine
