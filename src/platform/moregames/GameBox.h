#pragma once
// One game of the cross-promotion panel: its picture, name and description, and the buttons
// that open its store page (install, and the box itself: go) or its trailer. Links are looked up
// in the panel's game list by the box's ID when a button is pressed, and open only when they are
// http or https addresses.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class LayoutFields;
class Text;
class UIButton;
}  // namespace engine

namespace VornakMoreGames {

struct GameBoxData;
class AspectRatioKeeper;

class GameBox : public engine::Component {
 public:
  engine::Ref<engine::Image> gameImage;
  engine::Ref<AspectRatioKeeper> gameImageAspect;  // the picture's aspect-ratio keeper
  engine::Ref<engine::Text> gameName;              // best-fit size
  engine::Ref<engine::Text> gameDescription;
  engine::Ref<engine::UIButton> goButton, installButton, trailerButton;
  int ID = 0;

  void Initialize(const GameBoxData& data);
  static void OpenGameBoxDownloadUrl(int id);
  static void OpenGameBoxTrailerUrl(int id);

  // The layout's fields (layout kind "GameBox").
  void Configure(const engine::LayoutFields& fields);

 private:
  std::vector<engine::Subscription> clicks_;
};

}  // namespace VornakMoreGames
