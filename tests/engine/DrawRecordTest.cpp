// What the renderer compares and skips in a recorded frame: the asks two frames begin with alike,
// and the last ask that hides everything before it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/DrawRecord.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawRecord;
using engine::Rect;
using engine::Texture;
using Kind = DrawCommand::Kind;

// The size of the target, and of the textures made below, so a picture drawn over the whole target
// lies on its pixels one to one.
constexpr int kW = 320, kH = 180;

std::shared_ptr<Texture> Picture(bool opaque) {
  auto t = std::make_shared<Texture>(nullptr, kW, kH);
  t->opaque = opaque;
  return t;
}

// The stamp is copied when the ask is recorded. Touching the texture later leaves this record with
// the old stamp, which is how a changed picture shows up between two frames.
void AddPicture(DrawRecord& r, const std::shared_ptr<Texture>& t, Rect at, Color tint = Color::White(),
                float turn = 0) {
  DrawCommand& c = r.Add(Kind::Picture);
  c.texture = t;
  c.stamp = t->stamp();
  c.rect = at;
  c.color = tint;
  c.rotation = turn;
}

TEST(DrawRecordTest, OnlyAnUnclippedOpaqueAskOverTheWholeTargetHidesWhatCameBefore) {
  const Rect whole{0, 0, kW, kH};
  struct Case {
    const char* what;
    bool opaque;
    Rect at;
    Color tint;
    float turn;
    bool clipped;
    bool hides;
  };
  for (const Case& c : {
           // The second case spans -1 to 321 across a target 320 wide and so still covers it. The
           // third starts at 0.5 and leaves half of the first column showing what is beneath.
           Case{"an opaque picture on the target's pixels", true, whole, Color::White(), 0, false, true},
           Case{"past every edge by a pixel", true, {-1, -1, kW + 2, kH + 2}, Color::White(), 0, false, true},
           Case{"half a pixel short", true, {0.5f, 0, kW, kH}, Color::White(), 0, false, false},
           Case{"a picture with see-through pixels", false, whole, Color::White(), 0, false, false},
           Case{"faded", true, whole, {1, 1, 1, 0.5f}, 0, false, false},
           Case{"tinted", true, whole, {1, 0.5f, 1, 1}, 0, false, false},
           Case{"turned", true, whole, Color::White(), 90, false, false},
           Case{"within a clip", true, whole, Color::White(), 0, true, false},
       }) {
    // Without a clip the asks are clear 0, small picture 1, candidate 2 and a see-through picture
    // 3 on top, so the cover looked for is not simply the last ask.
    DrawRecord r;
    r.Add(Kind::Clear);
    AddPicture(r, Picture(false), {10, 10, 50, 50});
    if (c.clipped) {
      DrawCommand& clip = r.Add(Kind::Clip);
      clip.hasRect = true;
      clip.rect = {0, 0, 100, 100};
    }
    AddPicture(r, Picture(c.opaque), c.at, c.tint, c.turn);
    AddPicture(r, Picture(false), {20, 20, 50, 50});
    // With four asks, size() - 2 is 2, the candidate's index. An answer of 0 means nothing can be
    // skipped and drawing begins with the first ask.
    EXPECT_EQ(r.LastCover(kW, kH), c.hides ? r.commands.size() - 2 : 0u) << c.what;
  }
  DrawRecord fills;
  AddPicture(fills, Picture(false), {10, 10, 50, 50});
  DrawCommand& dim = fills.Add(Kind::Fill);
  dim.rect = whole;
  dim.color = {0, 0, 0, 0.5f};
  EXPECT_EQ(fills.LastCover(kW, kH), 0u) << "a dim shows what is beneath";
  // dim still refers to the recorded ask, so this changes the record itself. There is no clear
  // here, which puts the fill at index 1.
  dim.color.a = 1;
  EXPECT_EQ(fills.LastCover(kW, kH), 1u) << "an opaque fill hides it";
}

TEST(DrawRecordTest, TwoFramesBeginAlikeUntilAnAskOrTheTexturesPixelsDiffer) {
  const auto still = Picture(true), counter = Picture(false);
  auto frame = [&](float x) {
    DrawRecord r;
    r.Add(Kind::Clear);
    AddPicture(r, still, {0, 0, kW, kH});
    AddPicture(r, counter, {10, 10, 40, 20});
    DrawCommand& t = r.Add(Kind::Triangles);
    // Taken before the corners are appended, so that it points at the first of them.
    t.first = static_cast<uint32_t>(r.vertices.size());
    t.count = 3;
    r.vertices.push_back({{x, 0}, Color::White(), {}});
    r.vertices.push_back({{x + 5, 0}, Color::White(), {}});
    r.vertices.push_back({{x, 5}, Color::White(), {}});
    return r;
  };
  const DrawRecord last = frame(0);
  EXPECT_EQ(frame(0).CommonPrefix(last), 4u) << "the same frame";
  // The triangle's command is the same in both frames, first 0 and count 3. Only its vertices
  // differ, so the comparison has to reach into them.
  EXPECT_EQ(frame(1).CommonPrefix(last), 3u) << "a corner moved";
  counter->Touch();  // its text changed in place
  // Clear and the still picture match. The counter at index 2 has the same texture and place but a
  // newer stamp.
  EXPECT_EQ(frame(0).CommonPrefix(last), 2u);
}

}  // namespace
