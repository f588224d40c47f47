/*
 * Maps the name of a face feature to a small function that draws it: given a recipe, the function
 * appends SVG elements to the back, marks or front string of a FaceLayers. Of the recipe the
 * functions read just the body and accent colours, and some ignore it and paint in fixed colours.
 * They capture nothing and only append, so text already in a layer stays. SVG paints in document
 * order, so within one layer the order of the appends, and the order in which a caller applies
 * features, decides what covers what. Coordinates are in the 100 x 100 picture, with y growing
 * downward and the body's centre at 50,56.
 */
#include "gameplay/view/FaceFeatures.h"

#include <cmath>
#include <numbers>

#include "gameplay/view/FaceSvg.h"

namespace gameplay {

using namespace facesvg;

// The table is a function-local static: it is built on the first call, once even if several
// threads arrive together, and the returned reference stays good until the program's static
// objects are destroyed. The map is const, so a caller looks names up with find or at; operator[]
// would not compile, and at throws for a name that is not here.
const std::map<std::string, FaceFeature>& FaceFeatures() {
  // The map sorts its entries by key, so their order in this list has no effect. Two entries with
  // the same key would still compile, but just one of them would stay in the map.
  static const std::map<std::string, FaceFeature> features = {
      {"ears_cat",
       [](const FaceRecipe& r, FaceLayers& l) {
         // Paired parts are mirrored about x 50, so a left point x has its twin at 100 - x: here
         // 20, 22 and 44 become 80, 78 and 56. Move both halves together or the face turns
         // lopsided. Fill yields a whole attribute, so it stands beside kStroke in the tag and not
         // inside quotes.
         l.back += F("<path d=\"M20,40 L22,12 L44,26 Z M80,40 L78,12 L56,26 Z\" %s %s/>", Fill(r.body).c_str(), kStroke);
         // The inner triangles are appended after the ears so that they paint over them, and they
         // take no outline.
         l.back += F("<path d=\"M25,33 L26,19 L37,26 Z M75,33 L74,19 L63,26 Z\" %s/>", Fill(r.accent).c_str());
       }},
      {"ears_fox",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M18,44 L18,6 L46,26 Z M82,44 L82,6 L54,26 Z\" %s %s/>", Fill(r.body).c_str(), kStroke);
         // The dark tips reuse the ear's top corner 18,6 and run down its upright outer edge to
         // 18,18, so they sit flush with the ear. kInk is a bare colour, hence the fill attribute
         // written out around it. If the ear's corner moves, the tip's must follow.
         l.back += F("<path d=\"M18,6 L18,18 L27,14 Z M82,6 L82,18 L73,14 Z\" fill=\"%s\"/>", kInk);
       }},
      {"ears_bear",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The temporary strings from Fill live until the end of the whole statement, so their
         // c_str() pointers hold while F formats. Storing such a pointer in a variable first would
         // leave it dangling.
         l.back += F("<circle cx=\"25\" cy=\"28\" r=\"11\" %s %s/><circle cx=\"75\" cy=\"28\" r=\"11\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
       }},
      {"ears_round",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<circle cx=\"24\" cy=\"30\" r=\"11\" %s %s/><circle cx=\"76\" cy=\"30\" r=\"11\" %s %s/>",
                     Fill(r.body).c_str(), kStroke, Fill(r.body).c_str(), kStroke);
         // The inner discs share the centres of the outer ones, 24,30 and 76,30, at half their
         // radius (5.5 against 11), which leaves an even rim in the body colour.
         l.back += F("<circle cx=\"24\" cy=\"30\" r=\"5.5\" %s/><circle cx=\"76\" cy=\"30\" r=\"5.5\" %s/>",
                     Fill(r.accent).c_str(), Fill(r.accent).c_str());
       }},
      {"ears_bunny",
       [](const FaceRecipe& r, FaceLayers& l) {
         // Each rotate names the ellipse's own centre as its pivot, so the ear tilts in place;
         // without the pivot it would swing about the picture's corner 0,0. A negative angle turns
         // counter-clockwise on screen, so -10 leans the left ear outward and 10 does the same on
         // the right.
         l.back += F("<ellipse cx=\"36\" cy=\"14\" rx=\"8\" ry=\"20\" transform=\"rotate(-10 36 14)\" %s %s/><ellipse "
                     "cx=\"64\" cy=\"14\" rx=\"8\" ry=\"20\" transform=\"rotate(10 64 14)\" %s %s/>",
                     Fill(r.body).c_str(), kStroke, Fill(r.body).c_str(), kStroke);
         // The inner ellipses sit one unit lower, at y 15, and their pivots move with them. The
         // angles must equal those of the outer ears, or the inner part would lie askew.
         l.back += F("<ellipse cx=\"36\" cy=\"15\" rx=\"3.6\" ry=\"14\" transform=\"rotate(-10 36 15)\" %s/><ellipse "
                     "cx=\"64\" cy=\"15\" rx=\"3.6\" ry=\"14\" transform=\"rotate(10 64 15)\" %s/>",
                     Fill(r.accent).c_str(), Fill(r.accent).c_str());
       }},
      {"ears_mouse",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<circle cx=\"21\" cy=\"30\" r=\"15\" %s %s/><circle cx=\"79\" cy=\"30\" r=\"15\" %s %s/>",
                     Fill(r.body).c_str(), kStroke, Fill(r.body).c_str(), kStroke);
         l.back += F("<circle cx=\"21\" cy=\"30\" r=\"8.5\" %s/><circle cx=\"79\" cy=\"30\" r=\"8.5\" %s/>",
                     Fill(r.accent).c_str(), Fill(r.accent).c_str());
       }},
      {"ears_dog",
       [](const FaceRecipe& r, FaceLayers& l) {
         // These ears go to the front layer, unlike the other ear pairs, because they hang down
         // from y 30 to about 66 over the sides of the face instead of standing up from it.
         l.front += F("<path d=\"M24,30 C10,30 6,52 12,64 C16,70 22,62 26,52 Z M76,30 C90,30 94,52 88,64 C84,70 78,62 "
                      "74,52 Z\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"ears_side",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The centres lie at y 56, level with the body's centre, and at x 13 and 87, which is 37
         // to either side of it.
         l.back += F("<circle cx=\"13\" cy=\"56\" r=\"10\" %s %s/><circle cx=\"87\" cy=\"56\" r=\"10\" %s %s/>",
                     Fill(r.body).c_str(), kStroke, Fill(r.body).c_str(), kStroke);
         l.back += F("<circle cx=\"13\" cy=\"56\" r=\"5\" %s/><circle cx=\"87\" cy=\"56\" r=\"5\" %s/>",
                     Fill(r.accent).c_str(), Fill(r.accent).c_str());
       }},
      {"ears_horse",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M28,34 L30,12 L42,26 Z M72,34 L70,12 L58,26 Z\" %s %s/>", Fill(r.body).c_str(), kStroke);
         // The forelock goes to the front layer while the ears stay in back, so the one feature
         // writes to two layers and takes both recipe colours.
         l.front += F("<path d=\"M40,22 C44,14 56,14 60,22 C56,20 54,28 50,26 C46,28 44,20 40,22 Z\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"ears_bat",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M22,42 L10,6 L30,18 L40,26 Z M78,42 L90,6 L70,18 L60,26 Z\" %s %s/>",
                     Fill(r.body).c_str(), kStroke);
         l.back += F("<path d=\"M20,34 L14,14 L30,24 Z M80,34 L86,14 L70,24 Z\" %s/>", Fill(r.accent).c_str());
       }},
      {"wings",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M18,56 C6,40 -2,52 2,62 C6,58 10,64 12,70 C14,64 18,66 20,70 Z M82,56 C94,40 102,52 "
                     "98,62 C94,58 90,64 88,70 C86,64 82,66 80,70 Z\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke);
       }},
      {"bee_wings",
       [](const FaceRecipe&, FaceLayers& l) {
         // The wing colour is fixed, so this entry leaves its recipe parameter unnamed. F still
         // gets four arguments, in the order of the placeholders: colour, stroke, colour, stroke.
         l.back += F("<ellipse cx=\"26\" cy=\"22\" rx=\"10\" ry=\"15\" transform=\"rotate(-30 26 22)\" fill=\"%s\" "
                     "fill-opacity=\"0.85\" %s/><ellipse cx=\"74\" cy=\"22\" rx=\"10\" ry=\"15\" transform=\"rotate(30 "
                     "74 22)\" fill=\"%s\" fill-opacity=\"0.85\" %s/>",
                     "#DDF3FF", kStroke, "#DDF3FF", kStroke);
       }},
      {"tufts",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M22,36 L16,10 L38,24 Z M78,36 L84,10 L62,24 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"horns_devil",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M30,28 Q24,14 30,6 Q36,18 42,24 Z M70,28 Q76,14 70,6 Q64,18 58,24 Z\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke);
       }},
      {"horns_ox",
       [](const FaceRecipe& r, FaceLayers& l) {
         // One path holds both horns as two closed outlines, so a single fill and stroke serve the
         // pair.
         l.back += F("<path d=\"M24,34 C12,32 6,22 8,10 C14,20 20,24 30,26 Z M76,34 C88,32 94,22 92,10 C86,20 80,24 70,26 "
                     "Z\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke);
       }},
      {"horns_goat",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M36,26 C30,10 14,8 12,22 C11,30 18,34 22,30 C18,26 20,18 26,20 C30,22 30,28 32,30 Z M64,26 "
                     "C70,10 86,8 88,22 C89,30 82,34 78,30 C82,26 80,18 74,20 C70,22 70,28 68,30 Z\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke);
       }},
      {"horns_dragon",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M32,26 L22,4 L42,22 Z M68,26 L78,4 L58,22 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
         // This second path has no mirrored twin: it is a jagged piece on the right side alone,
         // from x 84 to 98.
         l.back += F("<path d=\"M84,40 L96,36 L88,48 L98,50 L86,58 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"horn",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M44,24 L50,4 L56,24 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"cap",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The peak and the crown come from the same accent, the peak with a factor of 0.8. A
         // recipe carries one accent, so a second tone has to be derived from it. The crown is
         // drawn first, so that the peak overlaps its lower edge.
         l.front += F("<path d=\"M20,38 C20,16 80,16 80,38 Z\" %s %s/><path d=\"M62,36 C76,32 92,34 96,40 C88,42 74,42 "
                      "62,40 Z\" %s %s/><circle cx=\"50\" cy=\"19\" r=\"3\" fill=\"%s\"/>",
                      Fill(r.accent).c_str(), kStroke, Fill(Scaled(r.accent, 0.8f)).c_str(), kStroke, kPaper);
       }},
      {"newsboy",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The second path is an open curve for the brim's crease. It is styled by kLine alone,
         // with no Fill, as the other bare lines in this table are.
         l.front += F("<path d=\"M16,36 C14,18 40,12 62,16 C78,18 88,26 86,36 Z\" %s %s/><path d=\"M18,36 C30,42 "
                      "46,42 58,38\" %s/>",
                      Fill(r.accent).c_str(), kStroke, kLine);
       }},
      {"beanie_propeller",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The two blades meet at 50,8, exactly where the stem drawn from y 16 up to y 8 ends.
         // Moving the stem's end means moving that point in the blade path too. The blades stay
         // red whatever the accent is.
         l.front += F("<path d=\"M20,36 C20,12 80,12 80,36 Z\" %s %s/><path d=\"M50,16 V8\" %s/><path d=\"M36,6 Q50,2 "
                      "50,8 Q50,2 64,6 Q50,12 50,8 Q50,12 36,6 Z\" fill=\"#FF6B6B\" %s/>",
                      Fill(r.accent).c_str(), kStroke, kLine, kStroke);
       }},
      {"beanie",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The order builds the hat up: dome, then the folded band across its base at y 32 to 41,
         // then the bobble centred at the top. The band would be cut by the dome if it came first.
         l.front += F("<path d=\"M19,38 C19,10 81,10 81,38 Z\" %s %s/><rect x=\"16\" y=\"32\" width=\"68\" height=\"9\" "
                      "rx=\"4.5\" %s %s/><circle cx=\"50\" cy=\"10\" r=\"6\" fill=\"%s\" %s/>",
                      Fill(r.accent).c_str(), kStroke, Fill(Scaled(r.accent, 0.82f)).c_str(), kStroke, kPaper, kStroke);
       }},
      {"tophat",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The crown covers y 2 to 30, the band y 20 to 26 inside it, and the brim y 28 to 34
         // across the crown's foot. The band has the crown's x and width, 32 and 36, so a change
         // to one needs the same change to the other.
         l.front += F("<rect x=\"32\" y=\"2\" width=\"36\" height=\"28\" rx=\"3\" fill=\"%s\"/><rect x=\"32\" y=\"20\" "
                      "width=\"36\" height=\"6\" %s/><rect x=\"22\" y=\"28\" width=\"56\" height=\"6\" rx=\"3\" "
                      "fill=\"%s\"/>",
                      kInk, Fill(r.accent).c_str(), kInk);
       }},
      {"santa",
       [](const FaceRecipe&, FaceLayers& l) {
         // Red and kPaper are fixed here, so a recipe's accent has no effect on this hat. The ball
         // at 88,46 is drawn last to cover the drooping tip of the cloth at 90,44.
         l.front += F("<path d=\"M20,36 C22,14 48,6 66,14 C78,18 86,30 90,44 L78,38 C74,30 60,28 52,30 Z\" "
                      "fill=\"#E23B3B\" %s/><rect x=\"16\" y=\"30\" width=\"66\" height=\"10\" rx=\"5\" fill=\"%s\" "
                      "%s/><circle cx=\"88\" cy=\"46\" r=\"6\" fill=\"%s\" %s/>",
                      kStroke, kPaper, kStroke, kPaper, kStroke);
       }},
      {"wizard",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The star is written in relative steps from 50,16, so moving that one pair moves the
         // whole star. Its nine steps end at 48,20, and Z draws the tenth edge back to the top.
         // The stars' absolute neighbours, the cone and the brim, have to be moved point by point.
         l.front += F("<path d=\"M22,34 L54,-2 L78,34 Z\" %s %s/><path d=\"M14,34 Q50,44 86,34 Q50,28 14,34 Z\" %s %s/>"
                      "<path d=\"M50,16 l2,4 l4,0.5 l-3,3 l1,4 l-4,-2 l-4,2 l1,-4 l-3,-3 l4,-0.5 Z\" fill=\"#FFC93C\"/>",
                      Fill(r.accent).c_str(), kStroke, Fill(Scaled(r.accent, 0.8f)).c_str(), kStroke);
       }},
      {"official_hat",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The seven arguments follow the placeholders in order: accent and stroke for the dome,
         // stroke for the gold band, accent and stroke for the side flaps, stroke for the gold
         // disc. The band and disc take one argument each because their colour is in the format
         // text.
         l.front += F("<path d=\"M24,32 C24,10 76,10 76,32 Z\" %s %s/><rect x=\"18\" y=\"28\" width=\"64\" height=\"8\" "
                      "rx=\"4\" fill=\"#FFC93C\" %s/><path d=\"M18,30 L2,24 L4,34 Z M82,30 L98,24 L96,34 Z\" %s %s/>"
                      "<circle cx=\"50\" cy=\"19\" r=\"4.5\" fill=\"#FFC93C\" %s/>",
                      Fill(r.accent).c_str(), kStroke, kStroke, Fill(r.accent).c_str(), kStroke, kStroke);
       }},
      {"explorer",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The brim is painted first and the crown over it, so the crown hides the middle of the
         // brim's far edge. The dark band from y 25 to 30 spans x 28 to 72, the width of the
         // crown's base at y 32.
         l.front += F("<ellipse cx=\"50\" cy=\"32\" rx=\"42\" ry=\"8\" %s %s/><path d=\"M28,32 C28,12 72,12 72,32 Z\" "
                      "%s %s/><rect x=\"28\" y=\"25\" width=\"44\" height=\"5\" fill=\"%s\"/>",
                      Fill(Scaled(r.accent, 0.85f)).c_str(), kStroke, Fill(r.accent).c_str(), kStroke, kInk);
       }},
      {"sombrero",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The red band runs from x 34 to 66, the width of the crown's base, and sets its own
         // stroke because neither kLine nor kStroke carries this colour or width as used here.
         l.front += F("<ellipse cx=\"50\" cy=\"30\" rx=\"48\" ry=\"9\" %s %s/><path d=\"M34,30 C34,6 66,6 66,30 Z\" %s "
                      "%s/><path d=\"M34,25 H66\" stroke=\"#E23B3B\" stroke-width=\"4\"/>",
                      Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
       }},
      {"montera",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M16,36 C18,18 34,14 50,24 C66,14 82,18 84,36 C70,30 60,32 50,34 C40,32 30,30 16,36 Z\" "
                      "fill=\"%s\"/><circle cx=\"22\" cy=\"34\" r=\"5\" fill=\"%s\"/><circle cx=\"78\" cy=\"34\" "
                      "r=\"5\" fill=\"%s\"/>",
                      kInk, kInk, kInk);
       }},
      {"headband",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The loose end on the right starts at 82,40, inside the band's right edge between y 38
         // and 46, so the two outlines meet without a gap.
         l.front += F("<path d=\"M17,38 Q50,26 83,38 L82,46 Q50,34 18,46 Z\" %s %s/><path d=\"M82,40 L94,34 L92,46 Z\" %s "
                      "%s/>",
                      Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
       }},
      {"bow",
       [](const FaceRecipe& r, FaceLayers& l) {
         // Both loops start at 66,24, and the knot is centred on that same point and drawn last to
         // cover where they meet.
         l.front += F("<path d=\"M66,24 L54,12 L54,34 Z M66,24 L78,12 L80,34 Z\" %s %s/><circle cx=\"66\" cy=\"24\" "
                      "r=\"4.5\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke, Fill(Scaled(r.accent, 0.8f)).c_str(), kStroke);
       }},
      {"flower",
       [](const FaceRecipe& r, FaceLayers& l) {
         std::string petals;
         // Five petals stand 72 degrees apart on a circle of radius 6 round 26,26. With y pointing
         // down, the -90 starts at the top: i = 0 gives 26.0,20.0, and i = 1, at -18 degrees,
         // gives 31.7,24.1. Petals of radius 5 overlap, as neighbouring centres are about 7 apart.
         for (int i = 0; i < 5; ++i) {
           const double a = (i * 72 - 90) * std::numbers::pi / 180;
           petals += F("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" %s %s/>", 26 + 6 * std::cos(a), 26 + 6 * std::sin(a),
                       Fill(r.accent).c_str(), kStroke);
         }
         // The yellow centre is joined on after the petals so that it covers the small gap they
         // leave round 26,26, where each petal stops one unit short of the middle.
         l.front += petals + "<circle cx=\"26\" cy=\"26\" r=\"3.6\" fill=\"#FFC93C\"/>";
       }},
      {"leaf",
       [](const FaceRecipe&, FaceLayers& l) {
         // F is called here with no arguments, yet its text is still a format: a literal percent
         // sign added to it would have to be doubled. The stem goes to back and the leaf to front.
         l.back += F("<path d=\"M50,24 Q48,14 52,8\" stroke=\"#6B4A2B\" stroke-width=\"4\" stroke-linecap=\"round\" "
                     "fill=\"none\"/>");
         l.front += F("<path d=\"M52,14 C60,4 76,6 80,12 C72,20 58,22 52,14 Z\" fill=\"#4CC26A\" %s/>", kStroke);
       }},
      {"antenna",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M50,24 V6\" %s/><circle cx=\"50\" cy=\"6\" r=\"5\" %s %s/>", kLine, Fill(r.accent).c_str(), kStroke);
       }},
      {"antennae",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The knobs are centred on the ends of the two curves, 26,8 and 74,8, and drawn after
         // them, so they cover the line ends. Change a curve's end and its knob together.
         l.back += F("<path d=\"M40,26 Q34,12 26,8 M60,26 Q66,12 74,8\" %s/><circle cx=\"26\" cy=\"8\" r=\"4.5\" %s %s/>"
                     "<circle cx=\"74\" cy=\"8\" r=\"4.5\" %s %s/>",
                     kLine, Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
       }},
      {"flame",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The inner flame has a fixed pale yellow and lies inside the outer one, so it has to
         // follow it in the text. Only the outer flame takes the accent.
         l.back += F("<path d=\"M30,34 C24,20 36,16 34,2 C44,10 46,18 50,8 C56,18 62,14 64,4 C72,16 78,24 70,36 Z\" %s "
                     "%s/><path d=\"M40,32 C38,24 44,22 44,14 C50,22 56,20 58,16 C62,24 62,30 58,34 Z\" fill=\"#FFE27A\"/>",
                     Fill(r.accent).c_str(), kStroke);
       }},
      {"bolt",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M54,0 L38,24 L50,24 L42,40 L64,16 L52,16 L60,0 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"ring",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The ring is split into an upper arc in back and a lower arc in front, so the body can
         // come between them. Both run from 4,50 to 96,50, which is what makes them read as one
         // ring. A cubic's middle lies three quarters of the way to its controls, so the upper arc
         // peaks at y 42.5 and the lower one dips to y 59.
         l.back += F("<path d=\"M4,50 C4,40 96,40 96,50\" fill=\"none\" stroke=\"%s\" stroke-width=\"7\"/>",
                     Hex(r.accent).c_str());
         // Hex gives the bare colour that a stroke attribute needs; Fill would put a whole fill
         // attribute inside the quotes. The thin dark line repeats the lower arc's path exactly,
         // so the two copies must be edited together.
         l.front += F("<path d=\"M4,50 C4,62 96,62 96,50\" fill=\"none\" stroke=\"%s\" stroke-width=\"7\" "
                      "stroke-linecap=\"round\"/><path d=\"M4,50 C4,62 96,62 96,50\" fill=\"none\" stroke=\"%s\" "
                      "stroke-width=\"1.6\" stroke-opacity=\"0.6\"/>",
                      Hex(r.accent).c_str(), kInk);
       }},
      {"spikes",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.front += F("<path d=\"M20,38 L22,18 L30,28 L36,8 L44,24 L52,4 L58,22 L68,8 L70,26 L80,16 L80,38 C60,30 40,30 "
                      "20,38 Z\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"curls",
       [](const FaceRecipe& r, FaceLayers& l) {
         std::string s;
         // Six overlapping circles run from x 24 to 74 in steps of 10, zigzagging in height: even
         // ones at y 26, odd ones at y 22. Neighbours are about 10.8 apart with radius 8, so the
         // row has no gaps. The coordinates must stay int, because the format reads them with %d.
         for (int i = 0; i < 6; ++i)
           s += F("<circle cx=\"%d\" cy=\"%d\" r=\"8\" %s %s/>", 24 + i * 10, i % 2 ? 22 : 26, Fill(r.accent).c_str(), kStroke);
         l.front += s;
       }},
      {"bun",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<circle cx=\"50\" cy=\"14\" r=\"11\" %s %s/>", Fill(r.accent).c_str(), kStroke);
         l.front += F("<path d=\"M18,44 C18,22 82,22 82,44 C70,32 30,32 18,44 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"pigtails",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<ellipse cx=\"12\" cy=\"46\" rx=\"9\" ry=\"14\" %s %s/><ellipse cx=\"88\" cy=\"46\" rx=\"9\" ry=\"14\" "
                     "%s %s/>",
                     Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
         // The two halves of the hair meet at 50,30, which makes the parting. The tails are in
         // back, so that they show from behind the sides of the head.
         l.front += F("<path d=\"M18,42 C20,20 80,20 82,42 C66,30 50,40 50,30 C50,40 34,30 18,42 Z\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"long_hair",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The back piece hangs to y 90 on both sides and is cut away in the middle, from x 30 to
         // 70 below y 56. The front piece is a separate fringe, which keeps the face itself clear.
         l.back += F("<path d=\"M14,50 C10,20 90,20 86,50 L90,90 L74,80 L70,56 L30,56 L26,80 L10,90 Z\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke);
         l.front += F("<path d=\"M18,42 C22,22 78,22 82,42 C70,34 56,34 50,40 C44,34 30,34 18,42 Z\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"fringe",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.front += F("<path d=\"M18,44 C18,16 82,18 82,40 C70,36 58,42 46,62 C44,50 34,44 18,44 Z\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"hood",
       [](const FaceRecipe& r, FaceLayers& l) {
         // With nothing in front, the hood relies on being larger than the body: it spans x 8 to
         // 92 and reaches y 92, just under the body's lowest point at 91, and what shows is the
         // rim.
         l.back += F("<path d=\"M8,70 C4,20 96,20 92,70 L88,92 L12,92 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"comb",
       [](const FaceRecipe&, FaceLayers& l) {
         l.back += F("<path d=\"M34,28 C28,14 38,8 42,16 C42,4 56,4 54,16 C60,6 72,12 64,28 Z\" fill=\"#E23B3B\" %s/>",
                     kStroke);
         // The small lobe at y 76 belongs to the same feature but goes to front, since it hangs
         // over the lower face while the crest stands behind the head.
         l.front += F("<path d=\"M47,76 C44,86 56,86 53,76 Z\" fill=\"#E23B3B\" %s/>", kStroke);
       }},
      {"mane",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M50,16 C66,16 80,24 84,36 L92,44 L84,50 L90,60 L82,62 L86,72 C80,60 72,40 50,32 Z\" %s "
                     "%s/>",
                     Fill(r.accent).c_str(), kStroke);
       }},
      {"tentacles",
       [](const FaceRecipe& r, FaceLayers& l) {
         std::string s;
         // Four arms start from x 24, 41.5, 59 and 76.5. For the first, the arguments come out as
         // 18, 16, 24, 28, 30, 28 and 30: down the left side from 18,78, round the tip at 28,94
         // and back up to 30,80. The tips fall below the body's lowest point at 91, so they show
         // although the arms are in back.
         for (int i = 0; i < 4; ++i) {
           const float x = 24 + i * 17.5f;
           s += F("<path d=\"M%.1f,78 C%.1f,92 %.1f,98 %.1f,94 C%.1f,92 %.1f,88 %.1f,80 Z\" %s %s/>", x - 6, x - 8, x,
                  x + 4, x + 6, x + 4, x + 6, Fill(r.body).c_str(), kStroke);
         }
         l.back += s;
       }},
      {"drips",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The drips use the body colour, so they read as the body running down. The middle one
         // starts at y 88 with its controls at 98, so it reaches y 95.5, past the body's bottom at
         // 91.
         l.front += F("<path d=\"M30,84 C30,92 36,94 36,86 Z M48,88 C48,98 56,98 56,88 Z M66,84 C66,90 71,91 71,84 Z\" %s "
                      "%s/>",
                      Fill(r.body).c_str(), kStroke);
       }},
      {"icing",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<path d=\"M20,44 C22,26 78,26 80,44 C76,50 72,44 68,50 C64,56 60,46 54,50 C48,54 44,46 38,50 "
                      "C32,54 28,44 20,44 Z\" %s/>",
                      Fill(r.accent).c_str());
         const char* colors[] = {"#FFC93C", "#2ECCCC", "#FFF8EC", "#7A5CFA", "#4CC26A"};
         std::string s;
         // The remainders scatter nine sprinkles without a random source, so the drawing is the
         // same on each run. For i = 3, x is 26 + 51 % 48 = 29, y is 30 + 21 % 14 = 37 and the
         // angle is 141. As i * 7 % 14 is 0 or 7, y takes just the values 30 and 37.
         for (int i = 0; i < 9; ++i)
           s += F("<rect x=\"%d\" y=\"%d\" width=\"5\" height=\"2\" rx=\"1\" fill=\"%s\" transform=\"rotate(%d %d %d)\"/>",
                  26 + (i * 17) % 48, 30 + (i * 7) % 14, colors[i % 5], (i * 47) % 180, 28 + (i * 17) % 48,
                  31 + (i * 7) % 14);
         // The sprinkles are added after the icing so that they lie on top of it. Their pivot, 28
         // and 31 plus the same remainders, is the corner moved by 2 and 1, close to the middle of
         // a 5 x 2 bar; if the position formula changes, the pivot must change with it.
         l.marks += s;
       }},
      {"bee_stripes",
       [](const FaceRecipe&, FaceLayers& l) {
         l.marks += F("<path d=\"M17,70 Q50,80 83,70 L80,78 Q50,88 20,78 Z\" fill=\"%s\"/><path d=\"M24,84 Q50,92 76,84 "
                      "L70,88 Q50,94 30,88 Z\" fill=\"%s\"/>",
                      kInk, kInk);
       }},
      {"stripes",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<path d=\"M50,21 L46,32 L54,32 Z M22,40 L34,46 L22,50 Z M78,40 L66,46 L78,50 Z M18,62 L30,64 "
                      "L20,70 Z M82,62 L70,64 L80,70 Z\" %s/>",
                      Fill(r.accent).c_str());
       }},
      {"spots",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<circle cx=\"28\" cy=\"38\" r=\"5\" %s/><circle cx=\"74\" cy=\"74\" r=\"6\" %s/><circle cx=\"70\" "
                      "cy=\"32\" r=\"3.5\" %s/><circle cx=\"24\" cy=\"74\" r=\"3.5\" %s/>",
                      Fill(r.accent).c_str(), Fill(r.accent).c_str(), Fill(r.accent).c_str(), Fill(r.accent).c_str());
       }},
      {"scales",
       [](const FaceRecipe& r, FaceLayers& l) {
         std::string s;
         // Five arcs, each 8 wide and 9 apart, run from x 28 to 72, so the row is centred on 50.
         // Odd ones are raised by 3: the heights are 82, 79, 82, 79, 82. The control point lies 5
         // down, so an arc sags 2.5.
         for (int i = 0; i < 5; ++i)
           s += F("<path d=\"M%d,%d q4,5 8,0\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"/>", 28 + i * 9, 82 - (i % 2) * 3,
                  Hex(r.accent).c_str());
         s += F("<path d=\"M34,30 q4,5 8,0 M58,30 q4,5 8,0\" fill=\"none\" stroke=\"%s\" stroke-width=\"2\"/>",
                Hex(r.accent).c_str());
         l.marks += s;
       }},
      {"patches",
       [](const FaceRecipe&, FaceLayers& l) {
         // The ellipses tilt by equal and opposite angles about their own centres, 37,55 and
         // 63,55. They go to marks, apart from the outlined features in front.
         l.marks += F("<ellipse cx=\"37\" cy=\"55\" rx=\"11\" ry=\"9\" transform=\"rotate(-25 37 55)\" fill=\"%s\"/>"
                      "<ellipse cx=\"63\" cy=\"55\" rx=\"11\" ry=\"9\" transform=\"rotate(25 63 55)\" fill=\"%s\"/>",
                      kInk, kInk);
       }},
      {"face_patch",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<path d=\"M50,44 C40,34 22,38 22,56 C22,74 36,86 50,86 C64,86 78,74 78,56 C78,38 60,34 50,44 Z\" "
                      "%s/>",
                      Fill(r.accent).c_str());
       }},
      {"mask",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<path d=\"M18,46 C30,40 70,40 82,46 L80,60 C70,62 60,58 50,56 C40,58 30,62 20,60 Z\" %s/>",
                      Fill(r.accent).c_str());
       }},
      {"crescent",
       [](const FaceRecipe& r, FaceLayers& l) {
         // Both arcs join 64,24 and 64,88 and both bulge to the right: the first to about x 85,
         // the return arc by its full 28 to x 92. The mark is the sliver between them. The return
         // arc's vertical radius of 32 is exactly half the 64 unit span; with a smaller one SVG
         // would scale the arc up to fit.
         l.marks += F("<path d=\"M64,24 A35,35 0 0 1 64,88 A28,32 0 0 0 64,24 Z\" %s fill-opacity=\"0.9\"/><circle "
                      "cx=\"30\" cy=\"72\" r=\"4\" %s/><circle cx=\"40\" cy=\"30\" r=\"3\" %s/>",
                      Fill(r.accent).c_str(), Fill(Scaled(r.body, 0.88f)).c_str(), Fill(Scaled(r.body, 0.88f)).c_str());
       }},
      {"earth",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<path d=\"M24,34 C32,28 40,32 38,40 C36,46 26,44 24,52 C20,46 18,40 24,34 Z M62,26 C72,28 80,36 "
                      "82,46 C74,46 68,40 60,40 C56,34 58,28 62,26 Z M58,76 C66,72 76,70 78,72 C72,82 62,88 52,88 C52,82 "
                      "54,78 58,76 Z\" %s/>",
                      Fill(r.accent).c_str());
       }},
      {"cleft",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The crease is derived from the body colour with a factor of 0.72, so it follows the
         // body when a recipe changes it and does not depend on the accent.
         l.marks += F("<path d=\"M50,22 C44,32 44,40 48,46\" fill=\"none\" stroke=\"%s\" stroke-width=\"2.6\" "
                      "stroke-linecap=\"round\"/>",
                      Hex(Scaled(r.body, 0.72f)).c_str());
       }},
      {"freckles",
       [](const FaceRecipe&, FaceLayers& l) {
         // The group sets the colour once and the circles inherit it. This text is appended
         // directly, without F, so here a percent sign would need no doubling.
         l.marks += "<g fill=\"#B5674A\"><circle cx=\"29\" cy=\"64\" r=\"1.4\"/><circle cx=\"33\" cy=\"67\" r=\"1.4\"/>"
                    "<circle cx=\"27\" cy=\"68\" r=\"1.4\"/><circle cx=\"71\" cy=\"64\" r=\"1.4\"/><circle cx=\"67\" "
                    "cy=\"67\" r=\"1.4\"/><circle cx=\"73\" cy=\"68\" r=\"1.4\"/></g>";
       }},
      {"blush",
       [](const FaceRecipe&, FaceLayers& l) {
         l.marks += "<ellipse cx=\"28\" cy=\"66\" rx=\"6\" ry=\"3.6\" fill=\"#FF7A9A\" fill-opacity=\"0.55\"/>"
                    "<ellipse cx=\"72\" cy=\"66\" rx=\"6\" ry=\"3.6\" fill=\"#FF7A9A\" fill-opacity=\"0.55\"/>";
       }},
      {"whiskers",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M30,68 L14,64 M30,72 L14,74 M70,68 L86,64 M70,72 L86,74\" fill=\"none\" stroke=\"%s\" "
                      "stroke-width=\"1.8\" stroke-linecap=\"round\"/>",
                      kInk);
       }},
      {"scar",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M66,40 L72,58 M64,46 L71,44 M66,52 L73,50\" fill=\"none\" stroke=\"%s\" "
                      "stroke-width=\"2\" stroke-linecap=\"round\"/>",
                      kInk);
       }},
      {"sweat",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M80,30 C76,38 78,42 82,42 C86,42 86,38 80,30 Z\" fill=\"#7FD3FF\" %s/>", kStroke);
       }},
      {"gem",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.front += F("<path d=\"M50,30 L56,36 L50,43 L44,36 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"star_mark",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The star is drawn in relative steps from its top at 50,24. The nine steps end at 47,31,
         // and Z closes the last edge, the mirror of the first step of 3,7. To move the star,
         // change just the first pair.
         l.front += F("<path d=\"M50,24 l3,7 l7.5,0.6 l-5.7,5 l1.8,7.4 l-6.6,-4 l-6.6,4 l1.8,-7.4 l-5.7,-5 l7.5,-0.6 Z\" "
                      "%s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"goggles",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The strap comes first, then the lenses over it, then the glints over the lenses. Each
         // glint sits 2 left and 2 up from its lens centre, both on the same side, as from one
         // light, so these are shifted and not mirrored.
         l.front += F("<path d=\"M16,36 Q50,26 84,36\" stroke=\"%s\" stroke-width=\"5\" fill=\"none\"/><circle cx=\"38\" "
                      "cy=\"32\" r=\"8\" %s %s/><circle cx=\"62\" cy=\"32\" r=\"8\" %s %s/><circle cx=\"36\" cy=\"30\" "
                      "r=\"2.4\" fill=\"%s\"/><circle cx=\"60\" cy=\"30\" r=\"2.4\" fill=\"%s\"/>",
                      kInk, Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke, kPaper, kPaper);
       }},
      {"headphones",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The band ends at 16,52 and 84,52, inside the ear cups that span y 44 to 66. The cups
         // are drawn after it and hide those ends.
         l.front += F("<path d=\"M16,52 C14,16 86,16 84,52\" fill=\"none\" stroke=\"%s\" stroke-width=\"6\"/><rect x=\"8\" "
                      "y=\"44\" width=\"14\" height=\"22\" rx=\"6\" %s %s/><rect x=\"78\" y=\"44\" width=\"14\" "
                      "height=\"22\" rx=\"6\" %s %s/>",
                      kInk, Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
       }},
      {"beard",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The upper edge sags from y 62 at the sides towards the middle, which leaves the area
         // above it free. The other beards follow their own outlines, so a change here does not
         // carry over to them.
         l.front += F("<path d=\"M22,62 C24,84 38,94 50,94 C62,94 76,84 78,62 C70,72 62,76 50,76 C38,76 30,72 22,62 Z\" "
                      "%s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"beard_white",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M18,58 C18,86 34,98 50,98 C66,98 82,86 82,58 C72,70 64,74 50,74 C36,74 28,70 18,58 Z\" "
                      "fill=\"%s\" %s/>",
                      kPaper, kStroke);
       }},
      {"beard_long",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M40,78 C38,90 44,98 50,100 C56,98 62,90 60,78 Z\" fill=\"%s\"/><path d=\"M26,76 C22,84 "
                      "20,90 18,94 M74,76 C78,84 80,90 82,94\" fill=\"none\" stroke=\"%s\" stroke-width=\"3\" "
                      "stroke-linecap=\"round\"/>",
                      kInk, kInk);
       }},
      {"goatee",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.front += F("<path d=\"M44,80 L50,96 L56,80 Z\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"sideburns",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M18,44 L16,64 L22,62 L22,44 Z M82,44 L84,64 L78,62 L78,44 Z\" fill=\"%s\"/>", kInk);
       }},
      {"nose_ring",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<circle cx=\"50\" cy=\"72\" r=\"4.5\" fill=\"none\" stroke=\"#FFC93C\" stroke-width=\"2.4\"/>");
       }},
      {"tongue_fork",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M50,76 L50,86 L46,90 M50,86 L54,90\" fill=\"none\" stroke=\"#E23B3B\" "
                      "stroke-width=\"2.4\" stroke-linecap=\"round\"/>");
       }},
      {"rays",
       [](const FaceRecipe& r, FaceLayers& l) {
         std::string s;
         // Twelve rays stand 30 degrees apart round 50,56. The base of a ray lies at radius 38,
         // spread 5 to each side along the perpendicular, and its tip at radius 50: i = 0 gives
         // 88,61, then 100,56, then 88,51. The centre is FaceArt's kCenterX and kCenterY written
         // out, so changing those constants would not move the rays.
         for (int i = 0; i < 12; ++i) {
           const double a = i * 30 * std::numbers::pi / 180;
           const double c = std::cos(a), sn = std::sin(a);
           s += F("<path d=\"M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f Z\" %s %s/>", 50 + 38 * c - 5 * sn, 56 + 38 * sn + 5 * c,
                  50 + 50 * c, 56 + 50 * sn, 50 + 38 * c + 5 * sn, 56 + 38 * sn - 5 * c, Fill(r.accent).c_str(), kStroke);
         }
         l.back += s;
       }},
      {"orbits",
       [](const FaceRecipe& r, FaceLayers& l) {
         // Both orbits are one ellipse turned 30 degrees either way about the body's centre. The
         // ball sits at the right end of the one turned by -30: 46 units along that direction lead
         // to about 90,33. A new angle or radius means a new place for the ball.
         l.front += F("<g fill=\"none\" stroke=\"%s\" stroke-width=\"2.4\"><ellipse cx=\"50\" cy=\"56\" rx=\"46\" "
                      "ry=\"13\" transform=\"rotate(30 50 56)\"/><ellipse cx=\"50\" cy=\"56\" rx=\"46\" ry=\"13\" "
                      "transform=\"rotate(-30 50 56)\"/></g><circle cx=\"90\" cy=\"34\" r=\"4\" %s/>",
                      Hex(r.accent).c_str(), Fill(r.accent).c_str());
       }},
      {"lightning",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<path d=\"M22,44 L32,50 L28,56 L38,62 M78,40 L70,48 L76,52 L66,60 M40,84 L48,78 L52,84 L60,78\" "
                      "fill=\"none\" stroke=\"%s\" stroke-width=\"2.2\" stroke-linecap=\"round\"/>",
                      Hex(r.accent).c_str());
       }},
      {"bulb_base",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The base narrows downward in steps: x 36 to 64, then 38 to 62, then a foot that starts
         // at 44,93, is 12 wide and tapers to 6 at y 97. The pieces touch at y 88 and 93, so a
         // change in one height shifts those below.
         l.front += F("<rect x=\"36\" y=\"82\" width=\"28\" height=\"6\" rx=\"2\" %s %s/><rect x=\"38\" y=\"88\" "
                      "width=\"24\" height=\"5\" rx=\"2\" %s %s/><path d=\"M44,93 h12 l-3,4 h-6 Z\" fill=\"%s\"/>",
                      Fill(r.accent).c_str(), kStroke, Fill(Scaled(r.accent, 0.8f)).c_str(), kStroke, kInk);
         l.back += "<g stroke=\"#FFE27A\" stroke-width=\"3\" stroke-linecap=\"round\"><path d=\"M50,8 V2\"/><path "
                   "d=\"M20,20 L15,15\"/><path d=\"M80,20 L85,15\"/></g>";
       }},
      {"bolts",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<rect x=\"6\" y=\"50\" width=\"12\" height=\"12\" rx=\"2\" %s %s/><rect x=\"82\" y=\"50\" "
                     "width=\"12\" height=\"12\" rx=\"2\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
         // The rivets are drawn on the body through marks, while the side blocks go to back. The
         // four centres are symmetric about both x 50 and y 56.
         l.marks += F("<circle cx=\"26\" cy=\"30\" r=\"2\" fill=\"%s\"/><circle cx=\"74\" cy=\"30\" r=\"2\" fill=\"%s\"/>"
                      "<circle cx=\"26\" cy=\"82\" r=\"2\" fill=\"%s\"/><circle cx=\"74\" cy=\"82\" r=\"2\" fill=\"%s\"/>",
                      kInk, kInk, kInk, kInk);
       }},
      {"dome",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The mark has no outline of its own, so a separate line is drawn along its lower edge at
         // y 50, between the same ends, 17 and 83.
         l.marks += F("<path d=\"M17,50 C18,28 82,28 83,50 Z\" %s fill-opacity=\"0.9\"/><path d=\"M17,50 H83\" %s/>",
                      Fill(r.accent).c_str(), kLine);
       }},
      {"cone_stripes",
       [](const FaceRecipe& r, FaceLayers& l) {
         // Both bands widen by 4 on each side over 10 units of height, as from 33 to 29, to follow
         // a slanted body. The feature does not look at the recipe's shape, so choosing a matching
         // one is up to the recipe.
         l.marks += F("<path d=\"M33,40 L67,40 L71,50 L29,50 Z M24,68 L76,68 L80,78 L20,78 Z\" %s/>",
                      Fill(r.accent).c_str());
       }},
      {"cheese",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.marks += F("<path d=\"M30,52 C40,46 60,46 70,52 L68,56 C66,62 62,58 60,64 C58,70 54,58 50,62 C46,66 44,58 40,60 "
                      "C36,62 34,56 30,52 Z\" %s/>",
                      Fill(r.accent).c_str());
       }},
      {"wisps",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.back += F("<path d=\"M24,30 C18,20 24,10 30,12 C28,18 32,22 34,26 Z M72,24 C76,14 86,14 86,22 C80,22 78,26 "
                     "76,30 Z M86,70 C96,72 98,82 92,84 C90,78 86,76 82,76 Z\" %s fill-opacity=\"0.8\"/>",
                     Fill(r.accent).c_str());
       }},
      {"streaks",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The three lines are equally long, 12 units, but start at x 2, 0 and 4, which staggers
         // them along the left side.
         l.back += F("<path d=\"M2,46 H14 M0,58 H12 M4,70 H16\" fill=\"none\" stroke=\"%s\" stroke-width=\"3.4\" "
                     "stroke-linecap=\"round\"/>",
                     Hex(r.accent).c_str());
       }},
      {"jiggle",
       [](const FaceRecipe&, FaceLayers& l) {
         l.marks += F("<ellipse cx=\"64\" cy=\"74\" rx=\"6\" ry=\"3.4\" fill=\"%s\" fill-opacity=\"0.4\"/><circle "
                      "cx=\"70\" cy=\"34\" r=\"3\" fill=\"%s\" fill-opacity=\"0.6\"/>",
                      kPaper, kPaper);
       }},
      {"heart",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.front += F("<path d=\"M74,24 C74,18 82,18 82,24 C82,18 90,18 90,24 C90,30 82,34 82,38 C82,34 74,30 74,24 Z\" "
                      "%s %s/>",
                      Fill(r.accent).c_str(), kStroke);
       }},
      {"earring",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.front += F("<circle cx=\"16\" cy=\"68\" r=\"3.6\" %s %s/>", Fill(r.accent).c_str(), kStroke);
       }},
      {"brows",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<path d=\"M28,40 Q38,34 46,40 M54,40 Q62,34 72,40\" fill=\"none\" stroke=\"%s\" "
                      "stroke-width=\"5\" stroke-linecap=\"round\"/>",
                      kInk);
       }},
      {"backpack",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The bag lies in back and only its strap in front. The bag, pocket and strap are the
         // accent itself and the accent with factors 0.8 and 0.7, so they differ while the recipe
         // names one colour.
         l.back += F("<rect x=\"68\" y=\"30\" width=\"28\" height=\"44\" rx=\"8\" %s %s/><rect x=\"72\" y=\"48\" "
                     "width=\"20\" height=\"12\" rx=\"3\" %s %s/>",
                     Fill(r.accent).c_str(), kStroke, Fill(Scaled(r.accent, 0.8f)).c_str(), kStroke);
         l.front += F("<path d=\"M80,32 C86,46 86,64 80,80\" fill=\"none\" stroke=\"%s\" stroke-width=\"5\"/>",
                      Hex(Scaled(r.accent, 0.7f)).c_str());
       }},
      {"bandana",
       [](const FaceRecipe& r, FaceLayers& l) {
         l.front += F("<path d=\"M18,40 C30,24 70,24 82,40 L80,44 C64,38 36,38 20,44 Z\" %s %s/><path d=\"M80,42 L94,46 "
                      "L90,54 Z\" %s %s/>",
                      Fill(r.accent).c_str(), kStroke, Fill(r.accent).c_str(), kStroke);
       }},
      {"nightcap",
       [](const FaceRecipe& r, FaceLayers& l) {
         // The tail of the cap ends at 92,50, and the bobble centred at 92,52 is drawn after the
         // cloth to cover that point.
         l.front += F("<path d=\"M22,36 C22,14 60,6 74,16 C84,22 90,36 92,50 C84,38 76,30 66,30 L78,36 C60,30 40,30 22,36 "
                      "Z\" %s %s/><circle cx=\"92\" cy=\"52\" r=\"5\" fill=\"%s\" %s/>",
                      Fill(r.accent).c_str(), kStroke, kPaper, kStroke);
       }},
      {"nostrils",
       [](const FaceRecipe&, FaceLayers& l) {
         l.front += F("<circle cx=\"45\" cy=\"64\" r=\"1.8\" fill=\"%s\"/><circle cx=\"55\" cy=\"64\" r=\"1.8\" "
                      "fill=\"%s\"/>",
                      kInk, kInk);
       }},
  };
  // Callers get the shared map itself and not a copy, so they must not count on changing it for
  // one face; differences between faces come in through the recipe passed to a feature.
  return features;
}

}  // namespace gameplay
