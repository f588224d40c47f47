#pragma once
// The offer-wall network's component: in this edition it has no state and no behaviour.
#include "engine/Component.h"

namespace platform {

class FyberManager : public engine::Component {};

}  // namespace platform
