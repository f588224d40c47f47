/*
 * Passes named events to the subscribers of one shared event and keeps small values in the
 * settings store under a common prefix. LogEvent stores nothing; the checked forms read a marker
 * first and write it last, which limits them to one effect per name. Save and the Load functions
 * build their keys through the same helper, so a value is found again under the name it was saved
 * with.
 */
#include "platform/AnalyticsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Settings.h"

namespace platform {
namespace {
std::string Key(const std::string& name) {
  return AnalyticsManager::markerPrefix + name;
}
}  // namespace

// Created on the first call, so a subscriber can attach at any point of start-up.
engine::Event<const std::string&, const AnalyticsParameters&>& AnalyticsManager::onEventLogged() {
  static engine::Event<const std::string&, const AnalyticsParameters&> event;
  return event;
}

void AnalyticsManager::Initialize(const std::string&) {
  initialized = true;
}

void AnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  onEventLogged().Raise(name, parameters);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
  LogEvent(name, AnalyticsParameters{{parameterName, parameterValue}});
}

// The parameters are ignored and no event is raised here.
void AnalyticsManager::CheckedLogEvent(const std::string& name, const AnalyticsParameters&) {
  if (LoadExists(name)) return;
  Save(name, std::string("EXISTS"));
}

void AnalyticsManager::CheckedLogEvent(const std::string& name, const std::string& parameterName,
                                       const std::string& parameterValue) {
  if (LoadExists(name)) return;
  LogEvent(name, parameterName, parameterValue);
  Save(name, std::string("EXISTS"));
}

void AnalyticsManager::Save(const std::string& name, const std::string& value) {
  engine::Settings::SetString(Key(name), value);
  engine::Settings::SaveSoon();  // often at a run's end: that frame does not wait for the disk
}

void AnalyticsManager::Save(const std::string& name, int value) {
  engine::Settings::SetInt(Key(name), value);
  engine::Settings::SaveSoon();
}

void AnalyticsManager::Save(const std::string& name, float value) {
  engine::Settings::SetFloat(Key(name), value);
  engine::Settings::SaveSoon();
}

// Existence is judged by the fallback text, so a stored "notExists" would count as absent.
bool AnalyticsManager::LoadExists(const std::string& name) {
  return LoadString(name) != missing;
}

int AnalyticsManager::LoadInt(const std::string& name) {
  return engine::Settings::GetInt(Key(name), -1);
}

float AnalyticsManager::LoadFloat(const std::string& name) {
  return engine::Settings::GetFloat(Key(name), -1.0f);
}

std::string AnalyticsManager::LoadString(const std::string& name) {
  return engine::Settings::GetString(Key(name), missing);
}

int AnalyticsManager::RoundDown(int value, int significance) {
  // Guards the division below.
  if (significance == 0) return 0;
  // Whole-number floor division: a float quotient loses digits above 2^24, and the product of
  // a negative value's floor can leave the int range, so it is held at its limits.
  const std::int64_t v = value, s = significance;
  // C++ division truncates toward zero, so one is taken off when there is a remainder and the
  // signs differ: -7 with significance 5 gives -1 - 1 = -2, hence -10, while 7 gives 1, hence 5.
  const std::int64_t q = v / s - ((v % s != 0) && ((v < 0) != (s < 0)));
  return static_cast<int>(
      std::clamp<std::int64_t>(s * q, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace platform
