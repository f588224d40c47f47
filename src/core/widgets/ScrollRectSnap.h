#pragma once
// A horizontal pager over a scroll view: the content comes to rest on whole pages. A drag that
// ends slowly snaps to the nearest page in 0.1 s; content coasting on by itself snaps once it has
// slowed below scrollSpeed; a flick faster than inertiaCutoffMagnitude that would land back on
// its starting page turns one page instead. Pages sit at evenly spaced normalised positions from
// 0 to 1; with fewer than two pages there is one page, at 0, and a log line says so.
//
// Layout entry: "screens", "scrollSpeed", "inertiaCutoffMagnitude", "snapInH". It wires itself to
// the drag and value events of the scroll view on its object.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layouts.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace core {

class ScrollRectSnap : public engine::Component {
 public:
  int target = 0;
  static inline float roundValue = 0.001f;
  std::vector<float> points;
  int screens = 1;
  float snapSpeed = 0;
  float inertiaCutoffMagnitude = 0;
  engine::Event<int> StartScrollingEvent;
  engine::Event<int> ScrollingEvent;
  engine::Event<int> EndScrollingEvent;
  float stepSize = 0;
  engine::Ref<engine::ScrollRect> scroll;
  bool LerpH = false;
  float targetH = 0;
  bool snapInH = true;
  bool dragInit = true;
  int dragStartNearest = 0;
  bool autoScrolling = false;
  bool scrolling = false;
  bool scrollStarted = false;
  float scrollSpeed = 0;
  float startNormalizedPosition = 0;
  float startTime = 0;
  float endTime = 0;

  int Target() const { return target; }
  void SetSelectedID(int page);
  void DragBegin();
  void DragEnd();
  void OnScrolling();

  // The page a snap goes to from the normalised position f (see the class comment).
  static int FindNearest(float f, const std::vector<float>& points, int direction, bool isDragEnd);
  // The page nearest to f, ties to the lower one.
  static int NearestPage(float f, const std::vector<float>& points);

  void Configure(const engine::LayoutFields& fields);

 protected:
  void Start() override;
  void Update() override;

 private:
  void EndScrolling(bool dragEnd);
  float Position();
  std::vector<engine::Subscription> wiring_;
};

}  // namespace core
