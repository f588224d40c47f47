#pragma once
// Reports the app's install (once per installation) and every launch to analytics, with the
// platform's name, and starts the analytics session: two frames after it starts, so that the
// platform start-up has made the plugin manager by then. Placed in the first scene beside the
// platform start-up (PluginLoader). Main thread.
#include "engine/Component.h"

namespace platform {

class ApplicationController : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Task Report();
};

}  // namespace platform
