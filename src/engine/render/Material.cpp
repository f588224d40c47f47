/*
 * Looks up a material's named parameters and draws with them through a shader function found by
 * name. Shaders live in one table shared by all materials, so registering one makes it available
 * to those already made. Draw falls back to the built-in drawing when the name is "Default" or not
 * registered, and DrawSlot does the texture work for it.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/EngineLog.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Built on first use, so registration works even from another file's static initialiser.
std::map<std::string, Material::Shader>& Shaders() {
  static std::map<std::string, Material::Shader> shaders;
  return shaders;
}
}  // namespace

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

// Drops the fraction: 2.7 gives 2. Whole numbers beyond 2^24 may come back changed, as they are
// stored as floats: 16777217 returns as 16777216.
int Material::GetInt(const std::string& name, int fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : static_cast<int>(it->second);
}

Color Material::GetColor(const std::string& name, Color fallback) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

TexturePtr Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.texture;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

void Material::RegisterShader(const std::string& name, Shader shader) {
  Shaders()[name] = std::move(shader);
}
bool Material::HasShader(const std::string& name) {
  return Shaders().count(name) != 0;
}

void Material::DrawSlot(Renderer& renderer, const Texture& texture, const TextureSlot& slot,
                        const MaterialDraw& item, Color tint) {
  // Only the plain call passes on the source region and rotation; the tiled one works from the
  // offset and scale.
  const bool plain = slot.offset == Vector2{0, 0} && slot.scale == Vector2{1, 1};
  if (plain)
    renderer.DrawTextureRegion(texture, item.sourceRect, item.rect, tint, item.rotation, false, false);
  else
    renderer.DrawTextureTiled(texture, item.rect, slot.offset, slot.scale, tint);
}

void Material::Draw(Renderer& renderer, const MaterialDraw& item) const {
  // "Default" is tested before the table, so a function registered under that name is not used by
  // Draw.
  if (shader_ != "Default") {
    if (auto it = Shaders().find(shader_); it != Shaders().end()) {
      it->second(renderer, *this, item);
      return;
    }
    static std::set<std::string> reported;
    if (reported.insert(shader_).second)
      EngineLog::Warning("shader not found: " + shader_ + " (drawing plainly)");
  }
  // A material without "_Color" multiplies by white, leaving the element's colour as it is.
  const Color tint = item.color * GetColor("_Color");
  TextureSlot slot;
  // A "_MainTex" slot may have an offset or scale but no texture; these then apply to the
  // element's own texture.
  if (auto it = textures_.find("_MainTex"); it != textures_.end()) slot = it->second;
  const Texture* tex = slot.texture ? slot.texture.get() : item.mainTexture;
  if (tex)
    DrawSlot(renderer, *tex, slot,
             slot.texture ? MaterialDraw{item.rect, item.rotation, item.color, nullptr, nullptr} : item,
             tint);
  else
    renderer.FillRect(item.rect, tint);
}

}  // namespace engine
