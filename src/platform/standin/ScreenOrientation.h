#pragma once
// Stand-in for the device's screen orientation. A desktop window cannot turn: the orientation is
// the one set, or with auto-rotation the window's shape (portrait when it is taller than wide,
// unless the rotation to portrait is forbidden). Main thread.
namespace platform {

class ScreenOrientation {
 public:
  enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

  static inline bool autorotateToPortrait = true;
  static inline bool autorotateToPortraitUpsideDown = true;
  static inline bool autorotateToLandscapeLeft = true;
  static inline bool autorotateToLandscapeRight = true;

  static Orientation orientation();
  static void SetOrientation(Orientation orientation);
  static const char* Name(Orientation orientation);
  // Back to the window's own shape (tests).
  static void Reset();
};

}  // namespace platform
