/*
 * Builds a character's face as SVG text from a recipe of named parts and colours. Table reads the
 * recipes from JSON once and keeps them until Reload; Recipe finds one by name, and Compose turns
 * it into frames that differ in their eyes and mouth. All the drawing helpers return markup on the
 * same 100 by 100 page with y pointing down, so pieces are simply joined, and what comes later
 * covers what came before. Svg wraps a finished frame in its page and can turn it. A shape, eye or
 * mouth name that matches nothing gets a plain default.
 */
#include "gameplay/view/FaceArt.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/logging/Logger.h"
#include "engine/Resources.h"
#include "gameplay/view/FaceFeatures.h"
#include "gameplay/view/FaceSvg.h"

namespace gameplay {
namespace {

using namespace facesvg;

constexpr const char* kTable = "art/characters/faces";

// Takes exactly seven characters, '#' and six digits: "#ff8000" gives 255, 128, 0. A short form
// such as "#fff" is refused, and the caller then keeps its default.
std::optional<engine::Color> ParseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned v = 0;
  if (std::sscanf(text.c_str() + 1, "%6x", &v) != 1) return std::nullopt;
  return engine::Color::FromBytes((v >> 16) & 255, (v >> 8) & 255, v & 255);
}

// ---- Body shapes: one element each, centred on (50, 56), about 70 across. ----
std::string ShapeElement(const std::string& shape, const std::string& attrs) {
  // The attributes go into the element unchanged, so one outline serves as shade, fill and ink
  // line. They must therefore be complete SVG attributes.
  if (shape == "squircle")
    return F("<rect x=\"16\" y=\"22\" width=\"68\" height=\"68\" rx=\"24\" %s/>", attrs.c_str());
  if (shape == "bean") return F("<ellipse cx=\"50\" cy=\"59\" rx=\"39\" ry=\"31\" %s/>", attrs.c_str());
  if (shape == "egg") return F("<ellipse cx=\"50\" cy=\"55\" rx=\"31\" ry=\"36\" %s/>", attrs.c_str());
  if (shape == "octagon") {
    std::string points;
    for (int i = 0; i < 8; ++i) {
      // The 22.5 degree start puts corners either side of each axis, giving a flat top and flat
      // sides. The first corner is 84.2,70.2.
      const double a = (22.5 + 45.0 * i) * std::numbers::pi / 180;
      points += F("%.1f,%.1f ", 50 + 37 * std::cos(a), 56 + 37 * std::sin(a));
    }
    return F("<polygon points=\"%s\" %s/>", points.c_str(), attrs.c_str());
  }
  if (shape == "star") {
    std::string points;
    for (int i = 0; i < 10; ++i) {
      // Starting at -90 degrees points the star upwards, since y grows downwards: the first corner
      // is 50,15. Odd corners use the smaller radius and form the notches.
      const double a = (-90 + 36.0 * i) * std::numbers::pi / 180;
      const double r = i % 2 ? 25 : 43;
      points += F("%.1f,%.1f ", 50 + r * std::cos(a), 58 + r * std::sin(a));
    }
    return F("<polygon points=\"%s\" %s/>", points.c_str(), attrs.c_str());
  }
  if (shape == "drop")
    return F("<path d=\"M50,14 C60,30 85,42 85,60 A35,31 0 0 1 15,60 C15,42 40,30 50,14 Z\" %s/>",
             attrs.c_str());
  if (shape == "cone")
    return F(
        "<path d=\"M50,16 Q57,16 61,25 L84,80 Q88,90 76,90 L24,90 Q12,90 16,80 L39,25 Q43,16 50,16 Z\" %s/>",
        attrs.c_str());
  if (shape == "blob")
    return F(
        "<path d=\"M50,22 C66,20 80,30 84,46 C88,60 86,76 74,85 C62,93 40,93 27,86 C14,78 12,62 16,48 "
        "C19,34 34,23 50,22 Z\" %s/>",
        attrs.c_str());
  if (shape == "bulb")
    return F(
        "<path d=\"M50,18 A32,32 0 0 1 74,71 Q68,78 66,84 L34,84 Q32,78 26,71 A32,32 0 0 1 50,18 Z\" %s/>",
        attrs.c_str());
  if (shape == "chip") return F("<path d=\"M50,14 L88,86 Q50,96 12,86 Z\" %s/>", attrs.c_str());
  // Also the shape for any name not matched above.
  return F("<circle cx=\"50\" cy=\"56\" r=\"35\" %s/>", attrs.c_str());
}

// Fill in the shade, the lit part a little smaller and higher (so a crescent of shade stays
// along the bottom), a highlight, then the ink outline.
std::string Body(const FaceRecipe& r) {
  const std::string shade = Hex(Scaled(r.body, 0.82f));
  std::string s = ShapeElement(r.shape, "fill=\"" + shade + "\"");
  // Read from the right: move the shape's centre to the origin, shrink it, then put it back 3
  // higher. For the circle, the bottom goes from 91 to about 85.6, and that gap is the crescent.
  s += "<g transform=\"translate(50 53) scale(0.93) translate(-50 -56)\">" +
       ShapeElement(r.shape, "fill=\"" + Hex(r.body) + "\"") + "</g>";
  s +=
      F("<ellipse cx=\"36\" cy=\"36\" rx=\"9\" ry=\"5.5\" transform=\"rotate(-32 36 36)\" fill=\"%s\" "
        "fill-opacity=\"0.45\"/>",
        kPaper);
  // Drawn last, at full size and unfilled; a fill here would hide the body beneath.
  s += ShapeElement(r.shape, std::string("fill=\"none\" ") + kStroke);
  return s;
}

// ---- Eyes ----
struct EyePlace {
  // Centres of the left and right eye as seen on the page, and their common height. Eyes replaces
  // them by position, so the order of the fields matters.
  float lx = 38, rx = 62, y = 53;
};

// Draws one eye around (x, y). The offsets are not mirrored, so both eyes get their highlight on
// the same side, as from one light. The recipe is read for its iris colour alone.
std::string OpenEye(const std::string& kind, float x, float y, const FaceRecipe& r) {
  const std::string iris = Hex(r.iris);
  if (kind == "dots")
    return F(
        "<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"3.4\" ry=\"4.4\" fill=\"%s\"/><circle cx=\"%.1f\" cy=\"%.1f\" "
        "r=\"1.2\" fill=\"%s\"/>",
        x, y, kInk, x - 1, y - 1.6, kPaper);
  if (kind == "big")
    return F(
        "<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"8.5\" ry=\"10\" fill=\"%s\" %s/><circle cx=\"%.1f\" "
        "cy=\"%.1f\" r=\"6\" fill=\"%s\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.2\" fill=\"%s\"/><circle "
        "cx=\"%.1f\" cy=\"%.1f\" r=\"2\" fill=\"%s\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"1\" fill=\"%s\"/>",
        x, y, kPaper, kStroke, x + 0.5, y + 1, iris.c_str(), x + 0.5, y + 1, kInk, x - 1.8, y - 1.8, kPaper,
        x + 2.2, y + 3, kPaper);
  if (kind == "slit")
    return F(
        "<ellipse cx=\"%.1f\" cy=\"%.1f\" rx=\"6.5\" ry=\"7\" fill=\"%s\" %s/><ellipse cx=\"%.1f\" "
        "cy=\"%.1f\" rx=\"1.6\" ry=\"5.5\" fill=\"%s\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"1.3\" "
        "fill=\"%s\"/>",
        x, y, iris.c_str(), kStroke, x, y, kInk, x - 2.2, y - 2.4, kPaper);
  if (kind == "star") {
    std::string pts;
    for (int i = 0; i < 10; ++i) {
      // Corners alternate between radius 5 and 2.2, starting at the top: for an eye at 38,53 the
      // first is 38,48. The disc of radius 7.5 leaves a dark margin around them.
      const double a = (-90 + 36.0 * i) * std::numbers::pi / 180;
      const double rr = i % 2 ? 2.2 : 5;
      pts += F("%.1f,%.1f ", x + rr * std::cos(a), y + rr * std::sin(a));
    }
    return F("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"7.5\" fill=\"%s\" %s/><polygon points=\"%s\" fill=\"%s\"/>",
             x, y, kInk, kStroke, pts.c_str(), iris.c_str());
  }
  // A curve passes half-way to its control point, so this arch peaks at y - 2, not y - 6. It bends
  // the opposite way to ClosedEye, which keeps a blink visible on happy eyes.
  if (kind == "happy")
    return F("<path d=\"M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f\" %s/>", x - 6, y + 2, x, y - 6, x + 6, y + 2, kLine);
  // round (and the eyes under sleepy lids, brows, lashes)
  return F(
      "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"7.6\" fill=\"%s\" %s/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"4.4\" "
      "fill=\"%s\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"2.4\" fill=\"%s\"/><circle cx=\"%.1f\" cy=\"%.1f\" "
      "r=\"1.5\" fill=\"%s\"/>",
      x, y, kPaper, kStroke, x + 0.8, y + 0.8, iris.c_str(), x + 0.8, y + 0.8, kInk, x - 1.2, y - 1.2,
      kPaper);
}

std::string ClosedEye(float x, float y, float half) {
  // The control point lies below the ends, so the lid sags: for a half width of 6 it is 4.5 down
  // and the curve reaches 2.25.
  return F("<path d=\"M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f\" %s/>", x - half, y, x, y + half * 0.75f, x + half, y,
           kLine);
}

std::string Eyes(const FaceRecipe& r, bool closed) {
  EyePlace p;
  // The outlines of these shapes narrow towards the top, so the eyes sit closer together and
  // lower. Mouth moves down for the same three shapes; keep the two in step.
  if (r.shape == "cone" || r.shape == "chip") p = {42, 58, 60};
  if (r.shape == "star") p = {41, 59, 58};
  const std::string& e = r.eyes;
  // A single eye has its own fixed place and ignores p.
  if (e == "cyclops") {
    if (closed) return ClosedEye(50, 52, 11);
    return F(
        "<circle cx=\"50\" cy=\"50\" r=\"13\" fill=\"%s\" %s/><circle cx=\"51\" cy=\"51\" r=\"8\" "
        "fill=\"%s\"/>"
        "<circle cx=\"51\" cy=\"51\" r=\"4.4\" fill=\"%s\"/><circle cx=\"47\" cy=\"46.5\" r=\"2.6\" "
        "fill=\"%s\"/>",
        kPaper, kStroke, Hex(r.iris).c_str(), kInk, kPaper);
  }
  if (e == "visor") {
    // The bar is drawn open or closed; a blink just flattens the two lights inside it, from 9 high
    // to 2.6.
    std::string s =
        F("<rect x=\"22\" y=\"%.1f\" width=\"56\" height=\"15\" rx=\"7.5\" fill=\"%s\"/>", p.y - 7.5, kInk);
    if (closed)
      s +=
          F("<rect x=\"30\" y=\"%.1f\" width=\"14\" height=\"2.6\" rx=\"1.3\" fill=\"%s\"/><rect x=\"56\" "
            "y=\"%.1f\" "
            "width=\"14\" height=\"2.6\" rx=\"1.3\" fill=\"%s\"/>",
            p.y - 1.3, Hex(r.iris).c_str(), p.y - 1.3, Hex(r.iris).c_str());
    else
      s +=
          F("<ellipse cx=\"37\" cy=\"%.1f\" rx=\"6\" ry=\"4.5\" fill=\"%s\"/><ellipse cx=\"63\" cy=\"%.1f\" "
            "rx=\"6\" "
            "ry=\"4.5\" fill=\"%s\"/>",
            p.y, Hex(r.iris).c_str(), p.y, Hex(r.iris).c_str());
    return s;
  }
  if (e == "shades") {
    std::string s = F("<path d=\"M24,%.1f L76,%.1f\" %s/>", p.y - 5, p.y - 5, kLine);
    s += F(
        "<path d=\"M25,%.1f h22 v5 q0,8 -11,8 q-11,0 -11,-8 Z\" fill=\"%s\"/><path d=\"M53,%.1f h22 v5 q0,8 "
        "-11,8 q-11,0 -11,-8 Z\" fill=\"%s\"/>",
        p.y - 6, kInk, p.y - 6, kInk);
    // The lenses hide the eyes, so a blink shows as the glints going out.
    if (!closed)
      s +=
          F("<path d=\"M29,%.1f l5,-3\" stroke=\"%s\" stroke-width=\"2\" stroke-linecap=\"round\"/><path "
            "d=\"M57,%.1f l5,-3\" stroke=\"%s\" stroke-width=\"2\" stroke-linecap=\"round\"/>",
            p.y + 1, kPaper, p.y + 1, kPaper);
    return s;
  }
  std::string s;
  if (closed) {
    s = ClosedEye(p.lx, p.y, 6) + ClosedEye(p.rx, p.y, 6);
  } else {
    // The names OpenEye draws in its own way. Sleepy, angry, lashes and glasses are round eyes
    // with something added below, and so is any unknown name. A new kind in OpenEye must be listed
    // here too, or it is drawn round.
    const std::string inner =
        e == "dots" || e == "big" || e == "slit" || e == "star" || e == "happy" ? e : "round";
    s = OpenEye(inner, p.lx, p.y, r) + OpenEye(inner, p.rx, p.y, r);
    // A half disc over the upper half of each eye, so it must follow the eyes. Its radius of 7.8
    // just exceeds the eye's 7.6; at the default place the left lid spans 30.2 to 45.8. It uses
    // the body's shade colour to look like skin.
    if (e == "sleepy")
      s +=
          F("<path d=\"M%.1f,%.1f a7.8,7.8 0 0 1 15.6,0 Z\" fill=\"%s\" %s/><path d=\"M%.1f,%.1f a7.8,7.8 0 "
            "0 1 "
            "15.6,0 Z\" fill=\"%s\" %s/>",
            p.lx - 7.8, p.y, Hex(Scaled(r.body, 0.82f)).c_str(), kStroke, p.rx - 7.8, p.y,
            Hex(Scaled(r.body, 0.82f)).c_str(), kStroke);
    if (e == "lashes")
      s += F("<path d=\"M%.1f,%.1f l-4,-4 M%.1f,%.1f l-2,-5.5 M%.1f,%.1f l4,-4 M%.1f,%.1f l2,-5.5\" %s/>",
             p.lx - 6, p.y - 4, p.lx - 2.5, p.y - 6.5, p.rx + 6, p.y - 4, p.rx + 2.5, p.y - 6.5, kLine);
    // With the default centres the bridge runs from 48 to 52, joining the two rims.
    if (e == "glasses")
      s +=
          F("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"10\" fill=\"none\" %s/><circle cx=\"%.1f\" cy=\"%.1f\" "
            "r=\"10\" "
            "fill=\"none\" %s/><path d=\"M%.1f,%.1f h4\" %s/>",
            p.lx, p.y, kLine, p.rx, p.y, kLine, p.lx + 10, p.y, kLine);
  }
  // Outside the open and closed branches, so the brows stay during a blink. They drop towards the
  // nose: the left one goes from 30,41 to 44,45 at the default place.
  if (e == "angry")
    s += F("<path d=\"M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f\" %s/>", p.lx - 8, p.y - 12, p.lx + 6,
           p.y - 8, p.rx + 8, p.y - 12, p.rx - 6, p.y - 8, kLine);
  // The glasses above belong to open eyes; drawing them here as well keeps them on the face while
  // it blinks.
  if (e == "glasses" && closed)
    s += F(
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"10\" fill=\"none\" %s/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"10\" "
        "fill=\"none\" %s/><path d=\"M%.1f,%.1f h4\" %s/>",
        p.lx, p.y, kLine, p.rx, p.y, kLine, p.lx + 10, p.y, kLine);
  return s;
}

// ---- Mouths: frame 0 and 1 use the recipe's mouth, 2 and 3 sing. ----
std::string Mouth(const FaceRecipe& r, int frame) {
  const std::string& m = r.mouth;
  // The mouth's base height; everything below is placed relative to it.
  const float y = (r.shape == "cone" || r.shape == "chip" || r.shape == "star") ? 74 : 70;
  const std::string accent = Hex(r.accent);
  const bool wide = frame == 2, round = frame == 3;
  // Stays empty at rest. The mouths that bring a beak, snout, muzzle or moustache return before it
  // is used and draw their own singing forms.
  std::string open;
  if (wide)
    open =
        F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"9\" ry=\"6.5\" fill=\"%s\"/><ellipse cx=\"50\" cy=\"%.1f\" "
          "rx=\"5\" "
          "ry=\"2.6\" fill=\"%s\"/>",
          y + 1, kInk, y + 4.4, kTongue);
  if (round)
    open =
        F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"4.6\" ry=\"5.8\" fill=\"%s\"/><ellipse cx=\"50\" cy=\"%.1f\" "
          "rx=\"2.4\" ry=\"1.6\" fill=\"%s\"/>",
          y + 1, kInk, y + 4.4, kTongue);
  if (m == "beak") {
    // Singing parts the beak into two halves. The lower tip reaches y + 9 when wide and y + 6 when
    // round, so the two singing frames differ.
    if (wide || round)
      return F(
          "<path d=\"M43,%.1f L50,%.1f L57,%.1f Z\" fill=\"%s\" %s/><path d=\"M44,%.1f L50,%.1f L56,%.1f Z\" "
          "fill=\"%s\" %s/>",
          y - 5, y - 10, y - 5, accent.c_str(), kStroke, y + 1, y + (wide ? 9 : 6), y + 1, accent.c_str(),
          kStroke);
    return F(
        "<path d=\"M43,%.1f L50,%.1f L57,%.1f L50,%.1f Z\" fill=\"%s\" %s/><path d=\"M43,%.1f L57,%.1f\" "
        "%s/>",
        y - 4, y - 9, y - 4, y + 4, accent.c_str(), kStroke, y - 4, y - 4, kLine);
  }
  if (m == "snout") {
    std::string s =
        F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"10\" ry=\"7\" fill=\"%s\" %s/><ellipse cx=\"46.5\" "
          "cy=\"%.1f\" rx=\"1.8\" ry=\"2.6\" fill=\"%s\"/><ellipse cx=\"53.5\" cy=\"%.1f\" rx=\"1.8\" "
          "ry=\"2.6\" fill=\"%s\"/>",
          y - 6, accent.c_str(), kStroke, y - 6, kInk, y - 6, kInk);
    // The nose is kept in every frame, and the opening goes below it. The width is passed as text,
    // to match the %s in the format.
    if (wide || round)
      return s + F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"%s\" ry=\"3.6\" fill=\"%s\"/>", y + 6,
                   wide ? "6" : "3", kInk);
    return s + F("<path d=\"M44,%.1f Q50,%.1f 56,%.1f\" %s/>", y + 4, y + 8, y + 4, kLine);
  }
  if (m == "muzzle") {
    std::string s =
        F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"13\" ry=\"9.5\" fill=\"%s\" %s/><path d=\"M46,%.1f "
          "h8 l-4,4 Z\" fill=\"%s\" stroke=\"%s\" stroke-width=\"2\" stroke-linejoin=\"round\"/>",
          y + 1, accent.c_str(), kStroke, y - 5, kInk, kInk);
    if (wide) return s + F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"6\" ry=\"4.5\" fill=\"%s\"/>", y + 4, kInk);
    if (round) return s + F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"3\" ry=\"3.6\" fill=\"%s\"/>", y + 4, kInk);
    return s + F("<path d=\"M50,%.1f v3 M43,%.1f Q46.5,%.1f 50,%.1f Q53.5,%.1f 57,%.1f\" %s/>", y - 1, y + 3,
                 y + 7, y + 2, y + 7, y + 3, kLine);
  }
  if (m == "moustache") {
    // One closed path, out to 32 on the left and back through the middle to 68 on the right. It is
    // put first in each result, so the mouth lies over it.
    const std::string tache =
        F("<path d=\"M50,%.1f C44,%.1f 36,%.1f 32,%.1f C38,%.1f 46,%.1f 50,%.1f C54,%.1f "
          "62,%.1f 68,%.1f C64,%.1f 56,%.1f 50,%.1f Z\" fill=\"%s\"/>",
          y - 4, y - 8, y - 6, y - 1, y + 1, y + 1, y - 1, y + 1, y + 1, y - 1, y - 6, y - 8, y - 4,
          Hex(r.accent).c_str());
    if (wide || round)
      return tache + F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"%s\" ry=\"3.6\" fill=\"%s\"/>", y + 5,
                       wide ? "6" : "3", kInk);
    return tache + F("<path d=\"M45,%.1f Q50,%.1f 55,%.1f\" %s/>", y + 4, y + 7, y + 4, kLine);
  }
  // The remaining mouths share the open ellipse while singing, so their resting form does not
  // matter here, apart from fangs and teeth.
  if (wide || round) {
    if (m == "fangs" || m == "teeth") {
      // Each tooth is 4.4 wide and points down. At 2.2 from the middle the two meet at 50 (45.6 to
      // 50 and 50 to 54.4); at 5.5 they stand apart as fangs.
      const float tx = m == "fangs" ? 5.5f : 2.2f;
      return open + F("<path d=\"M%.1f,%.1f l2.2,4 l2.2,-4 Z M%.1f,%.1f l2.2,4 l2.2,-4 Z\" fill=\"%s\"/>",
                      50 - tx - 2.2, y - 4.6, 50 + tx - 2.2, y - 4.6, kPaper);
    }
    return open;
  }
  // From here on the frame is 0 or 1, both with the resting mouth.
  if (m == "grin")
    return F(
        "<path d=\"M37,%.1f Q50,%.1f 63,%.1f Z\" fill=\"%s\" %s/><path d=\"M40,%.1f h20 v3 q-10,2 -20,0 Z\" "
        "fill=\"%s\"/>",
        y - 3, y + 13, y - 3, kInk, kStroke, y - 2.6, kPaper);
  if (m == "small") return F("<path d=\"M45,%.1f Q50,%.1f 55,%.1f\" %s/>", y, y + 3.5, y, kLine);
  if (m == "flat") return F("<path d=\"M43,%.1f H57\" %s/>", y + 1, kLine);
  if (m == "o") return F("<ellipse cx=\"50\" cy=\"%.1f\" rx=\"3\" ry=\"3.6\" fill=\"%s\"/>", y + 1, kInk);
  if (m == "cat")
    return F("<path d=\"M42,%.1f Q46,%.1f 50,%.1f Q54,%.1f 58,%.1f\" %s/>", y - 1, y + 4, y - 1, y + 4, y - 1,
             kLine);
  // The control point is above the ends, which turns the smile over: at y = 70 the ends are at 74
  // and the middle at 70.5.
  if (m == "frown") return F("<path d=\"M42,%.1f Q50,%.1f 58,%.1f\" %s/>", y + 4, y - 3, y + 4, kLine);
  if (m == "tongue")
    return F(
        "<path d=\"M38,%.1f Q50,%.1f 62,%.1f Z\" fill=\"%s\" %s/><path d=\"M44,%.1f q6,9 12,0 Z\" "
        "fill=\"%s\"/>",
        y - 3, y + 12, y - 3, kInk, kStroke, y + 2.6, kTongue);
  if (m == "fangs")
    return F(
        "<path d=\"M38,%.1f Q50,%.1f 62,%.1f\" %s/><path d=\"M41.5,%.1f l2.5,5 l2.5,-4 Z M53.5,%.1f l2.5,4 "
        "l2.5,-5 Z\" fill=\"%s\" %s/>",
        y - 2, y + 7, y - 2, kLine, y + 0.6, y + 1.6, kPaper, kStroke);
  if (m == "teeth")
    return F(
        "<path d=\"M40,%.1f Q50,%.1f 60,%.1f\" %s/><rect x=\"45.5\" y=\"%.1f\" width=\"9\" height=\"6\" "
        "rx=\"1\" "
        "fill=\"%s\" %s/><path d=\"M50,%.1f v6\" stroke=\"%s\" stroke-width=\"1.6\"/>",
        y - 1, y + 5, y - 1, kLine, y + 1, kPaper, kStroke, y + 1, kInk);
  // Also the answer for a name that matched nothing above.
  return F("<path d=\"M40,%.1f Q50,%.1f 60,%.1f\" %s/>", y - 1, y + 8, y - 1, kLine);  // smile
}

FaceRecipe ReadRecipe(const nlohmann::ordered_json& entry) {
  // Starts from the recipe's own defaults; a key that is absent, of the wrong type or not a valid
  // colour leaves its default in place.
  FaceRecipe r;
  auto text = [&](const char* key, std::string& into) {
    // The check for the key must come first: reading an absent key from a const JSON object is not
    // allowed.
    if (entry.contains(key) && entry[key].is_string()) into = entry[key].get<std::string>();
  };
  auto color = [&](const char* key, engine::Color& into) {
    if (entry.contains(key) && entry[key].is_string())
      if (auto c = ParseColor(entry[key].get<std::string>())) into = *c;
  };
  text("name", r.name);
  text("shape", r.shape);
  text("eyes", r.eyes);
  text("mouth", r.mouth);
  color("body", r.body);
  color("accent", r.accent);
  color("iris", r.iris);
  // The order of the list is kept, since Compose applies features in that order. Items that are
  // not text are dropped.
  if (entry.contains("features") && entry["features"].is_array())
    for (const auto& f : entry["features"])
      if (f.is_string()) r.features.push_back(f.get<std::string>());
  return r;
}

std::vector<FaceRecipe>& TableRef() {
  // Built on first use, so it is ready even if called while other statics are being set up.
  static std::vector<FaceRecipe> table;
  return table;
}
bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

std::string NameOf(const std::string& spriteResourceName) {
  // "a/b/cat" gives "cat"; a name without a slash is used whole.
  const auto slash = spriteResourceName.find_last_of('/');
  return slash == std::string::npos ? spriteResourceName : spriteResourceName.substr(slash + 1);
}

}  // namespace

const std::vector<FaceRecipe>& FaceArt::Table() {
  if (Loaded()) return TableRef();
  // Set before loading, so a missing or malformed table is reported once and then stays empty,
  // rather than being read again on each call. Reload clears the flag for another try.
  Loaded() = true;
  auto& table = TableRef();
  table.clear();
  const auto json = engine::Resources::LoadJson(kTable);
  if (!json || !json->is_array()) {
    core::Logger::LogError(std::string("The face table ") + kTable + " is missing or is not a list");
    return table;
  }
  for (const auto& entry : *json)
    if (entry.is_object()) table.push_back(ReadRecipe(entry));
  return table;
}

void FaceArt::Reload() {
  Loaded() = false;
  // Table hands out a reference to this very list, so a caller still holding it sees it emptied,
  // and references to single recipes become invalid. Recipe returns a copy, which is unaffected.
  TableRef().clear();
}

std::optional<FaceRecipe> FaceArt::Recipe(const std::string& spriteResourceName) {
  const std::string name = NameOf(spriteResourceName);
  // With duplicate names the first entry in the table wins.
  for (const auto& r : Table())
    if (r.name == name) return r;
  return std::nullopt;
}

std::vector<FaceFramePtr> FaceArt::Frames(const std::string& spriteResourceName) {
  auto recipe = Recipe(spriteResourceName);
  // An unknown name gives an empty list, so callers must check before taking a frame.
  if (!recipe) return {};
  return Compose(*recipe);
}

std::vector<FaceFramePtr> FaceArt::Compose(const FaceRecipe& recipe) {
  FaceLayers layers;
  const auto& library = FaceFeatures();
  // Features run once, before any frame is built, and add their markup to the shared layers. An
  // unknown one is logged and skipped, and the rest of the face is still drawn.
  for (const auto& name : recipe.features) {
    auto it = library.find(name);
    if (it == library.end()) {
      core::Logger::LogWarning("The face " + recipe.name + " names an unknown feature: " + name);
      continue;
    }
    it->second(recipe, layers);
  }
  std::vector<FaceFramePtr> frames;
  for (int i = 0; i < kFrameCount; ++i) {
    auto frame = std::make_shared<FaceFrame>();
    // Made of the name and frame number, such as "face/cat/1", and not of the recipe's content:
    // two recipes with the same name get equal keys.
    frame->key = "face/" + recipe.name + "/" + std::to_string(i);
    // The order is the stacking: back shows behind the body, marks lie on it but under the eyes
    // and mouth, and front covers everything. Frame 1 is the blink; the singing frames 2 and 3
    // keep the eyes open.
    frame->content =
        layers.back + Body(recipe) + layers.marks + Eyes(recipe, i == 1) + Mouth(recipe, i) + layers.front;
    frames.push_back(std::move(frame));
  }
  return frames;
}

std::string FaceArt::Svg(const FaceFrame& frame, float degrees) {
  std::string svg;
  Svg(frame, degrees, svg);
  return svg;
}

void FaceArt::Svg(const FaceFrame& frame, float degrees, std::string& svg) {
  // Replaces whatever the caller's string held. Passing the same string again lets it reuse its
  // memory, which the returning overload cannot do.
  svg.assign("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" height=\"100\">");
  if (degrees != 0) {
    // SVG turns clockwise on a y-down page; the engine turns counter-clockwise with y up.
    char turn[64];
    // An angle of 30 is written as -30.00. Text too long for the buffer would be cut off and spoil
    // the markup; ordinary angles fit easily.
    std::snprintf(turn, sizeof turn, "<g transform=\"rotate(%.2f %.1f %.1f)\">", -degrees, kCenterX, kCenterY);
    svg += turn;
    svg += frame.content;
    svg += "</g>";
  } else {
    svg += frame.content;
  }
  svg += "</svg>";
}

}  // namespace gameplay
