/*
 * Draws vector art through textures rasterised at the exact pixel size of the element's rectangle.
 * Both OnDraw methods turn the rectangle into pixels with the canvas scale, ask the renderer for a
 * new texture only when their content or that size has changed, and draw the cached one otherwise.
 * VectorImage loads a named picture, while RoundedBox writes its own SVG text in Svg and passes it
 * on.
 */
#include "engine/ui/VectorGraphics.h"

#include <cmath>
#include <cstdio>
#include <regex>

#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float PixelScaleOf(const GameObject* object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas ? canvas->scaleFactor() : 1.0f;
}

// At least 1, so a very thin element still gets a texture with a size.
int Pixels(float units, float scale) {
  return std::max(1, static_cast<int>(std::lround(units * scale)));
}

std::string Num(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}

// A rounded rectangle as an SVG element; r is clamped to half of either side.
std::string RoundRect(float x, float y, float w, float h, float r, const std::string& attributes) {
  r = std::max(0.0f, std::min({r, w / 2, h / 2}));
  return "<rect x='" + Num(x) + "' y='" + Num(y) + "' width='" + Num(w) + "' height='" + Num(h) + "' rx='" +
         Num(r) + "' ry='" + Num(r) + "' " + attributes + "/>";
}

std::string Ellipse(float x, float y, float w, float h, const std::string& attributes) {
  return "<ellipse cx='" + Num(x + w / 2) + "' cy='" + Num(y + h / 2) + "' rx='" + Num(w / 2) + "' ry='" +
         Num(h / 2) + "' " + attributes + "/>";
}
}  // namespace

// The name is stored before loading, so a picture that is missing or has no readable view box is
// remembered as having no aspect and is not loaded again on each draw.
std::optional<float> VectorImage::PictureAspect() {
  if (aspectOf_ == picture) return aspect_;
  aspectOf_ = picture;
  aspect_.reset();
  auto text = Resources::TryLoadText(picture + ".svg");
  if (!text) return aspect_;
  static const std::regex viewBox(
      R"re(viewBox\s*=\s*["']\s*[-\d.]+[\s,]+[-\d.]+[\s,]+([\d.]+)[\s,]+([\d.]+))re");
  std::smatch m;
  // The two captures are the third and fourth numbers of the view box: '0 0 48 24' gives 48 / 24 =
  // 2.
  if (std::regex_search(*text, m, viewBox)) {
    const float w = std::stof(m[1].str()), h = std::stof(m[2].str());
    if (w > 0 && h > 0) aspect_ = w / h;
  }
  return aspect_;
}

void VectorImage::OnDraw(Renderer& renderer, Color color) {
  if (picture.empty()) return;
  Rect r = rectTransform()->rect();
  if (preserveAspect) {
    if (auto aspect = PictureAspect(); aspect && r.height > 0) {
      // Takes the full height unless that makes it too wide. A 200 by 50 rectangle with aspect 2
      // gives w = min(200, 100) = 100 and h = 50, then moves right by 50 to sit in the middle.
      const float w = std::min(r.width, r.height * *aspect), h = w / *aspect;
      r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
  }
  if (r.width <= 0 || r.height <= 0) return;
  const float scale = PixelScaleOf(gameObject());
  const int w = Pixels(r.width, scale), h = Pixels(r.height, scale);
  // Asked of the renderer only when the picture or its size changes (its cache key is a string).
  if (!cached_ || !cached_->alive() || picture != cachedPicture_ || w != cachedW_ || h != cachedH_) {
    cached_ = renderer.LoadVectorTexture(picture, w, h);
    cachedPicture_ = picture;
    cachedW_ = w;
    cachedH_ = h;
  }
  if (cached_) DrawLocalRect(renderer, r, cached_.get(), nullptr, color);
}

// Later elements paint over earlier ones and y grows downwards, so the body is built from back to
// front: shadow, lip, face, outline.
std::string RoundedBox::Svg(int width, int height) const {
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  auto document = [&](const std::string& body) {
    // The view box equals the pixel size, so one unit in the drawing is one pixel and the minimum
    // stroke width of 1 below is one pixel.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "' viewBox='0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "'>" + body + "</svg>";
  };
  if (ring) {
    // A stroke lies half on each side of its path, so the path is moved in by rw / 2 to keep the
    // ring inside the picture. At 100 by 40 with outline 0.035, rw is 1.4 and the path starts at
    // 0.7.
    const float rw = std::max(1.0f, outline * std::min(W, H));
    const std::string stroke = "fill='none' stroke='#FFFFFF' stroke-width='" + Num(rw) + "'";
    if (shape == Shape::Circle) return document(Ellipse(rw / 2, rw / 2, W - rw, H - rw, stroke));
    const float r = (shape == Shape::Pill ? H / 2 : radius * std::min(W, H)) - rw / 2;
    return document(RoundRect(rw / 2, rw / 2, W - rw, H - rw, std::max(0.0f, r), stroke));
  }
  // The shadow needs room inside the same picture, so the body gives up some height: H = 106
  // leaves a body of 100, and the shadow, equally tall, starts at y = 6.
  const float bodyH = shadow ? H / 1.06f : H;
  const float shorter = std::min(W, bodyH);
  const float ow = outline > 0 ? std::max(1.0f, outline * shorter) : 0;
  std::string body;
  auto shapeAt = [&](float x, float y, float w, float h, const std::string& attributes) {
    if (shape == Shape::Circle) return Ellipse(x, y, w, h, attributes);
    const float r = shape == Shape::Pill ? h / 2 : radius * std::min(w, h);
    return RoundRect(x, y, w, h, r, attributes);
  };
  if (shadow) body += shapeAt(0, H - bodyH, W, bodyH, "fill='#1E1B2E' fill-opacity='0.25'");
  if (lip > 0) {
    // The whole shape goes down in grey first and the shorter white face covers its top. With a
    // body of 100 and lip 0.1 the face is 90 high, which leaves 10 of grey at the bottom.
    body += shapeAt(0, 0, W, bodyH, "fill='#D1D1D1'");
    // The face keeps the corners of the whole shape, so the lip shows as a band at the bottom.
    const float faceH = bodyH * (1 - std::clamp(lip, 0.0f, 0.5f));
    if (shape == Shape::Circle) {
      body += Ellipse(0, 0, W, faceH, "fill='#FFFFFF'");
    } else {
      const float r = shape == Shape::Pill ? bodyH / 2 : radius * shorter;
      body += RoundRect(0, 0, W, faceH, r, "fill='#FFFFFF'");
    }
  } else {
    body += shapeAt(0, 0, W, bodyH, "fill='#FFFFFF'");
  }
  if (ow > 0) {
    const std::string stroke = "fill='none' stroke='#1E1B2E' stroke-width='" + Num(ow) + "'";
    if (shape == Shape::Circle) {
      body += Ellipse(ow / 2, ow / 2, W - ow, bodyH - ow, stroke);
    } else {
      // Taking off half the stroke width makes the outer edge of the stroke follow the corners of
      // the body; RoundRect raises a negative result to 0.
      const float r = (shape == Shape::Pill ? bodyH / 2 : radius * shorter) - ow / 2;
      body += RoundRect(ow / 2, ow / 2, W - ow, bodyH - ow, r, stroke);
    }
  }
  return document(body);
}

void RoundedBox::OnDraw(Renderer& renderer, Color color) {
  const Rect r = rectTransform()->rect();
  if (r.width <= 0 || r.height <= 0) return;
  const float scale = PixelScaleOf(gameObject());
  const int w = Pixels(r.width, scale), h = Pixels(r.height, scale);
  const Look look{shape, radius, outline, lip, shadow, ring};
  if (!cached_ || !cached_->alive() || !(look == cachedLook_) || w != cachedW_ || h != cachedH_) {
    // The key holds what shapes the document apart from its size, which goes to the renderer as
    // separate arguments.
    const std::string key = "box" + std::to_string(static_cast<int>(shape)) + ":" + Num(radius) + ":" +
                            Num(outline) + ":" + Num(lip) + ":" + (shadow ? "s" : "") + (ring ? "r" : "");
    cached_ = renderer.LoadSvgText(key, Svg(w, h), w, h);
    cachedLook_ = look;
    cachedW_ = w;
    cachedH_ = h;
  }
  if (cached_) DrawLocalRect(renderer, r, cached_.get(), nullptr, color);
}

}  // namespace engine
