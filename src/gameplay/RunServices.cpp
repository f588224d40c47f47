/*
 * Each accessor returns the one event it holds as a function-local static, which is built on the
 * first call, so code that subscribes during start-up cannot reach an event that is not
 * constructed yet.
 */
#include "gameplay/RunServices.h"

namespace gameplay {

engine::Event<GameController&, core::MusicType>& RunServices::onInitializeGameAudio() {
  static engine::Event<GameController&, core::MusicType> e;
  return e;
}
engine::Event<GameController&>& RunServices::onInitializeFloatingNumbers() {
  static engine::Event<GameController&> e;
  return e;
}
engine::Event<>& RunServices::onShowSnowEffect() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& RunServices::onRunReady() {
  static engine::Event<> e;
  return e;
}
engine::Event<const std::string&>& RunServices::onRunAborted() {
  static engine::Event<const std::string&> e;
  return e;
}

}  // namespace gameplay
