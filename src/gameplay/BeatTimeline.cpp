/*
 * Turns a beat into readable text, its time formatted by core::TextForm.
 */
#include "gameplay/BeatTimeline.h"

#include "core/logging/TextForm.h"

namespace gameplay {

std::string Beat::ToString() const {
  return "Beat[time: " + core::TextForm(time) + ", index: " + std::to_string(index) + "]";
}

}  // namespace gameplay
