/*
 * Keeps one manager reachable through a file-wide reference that the first Awake sets, and detects
 * a new day by comparing today's date text with the stored one.
 */
#include "gameplay/GameManager.h"

#include <ctime>

#include "engine/GameObject.h"
#include "engine/Settings.h"

namespace gameplay {
namespace {
engine::Ref<GameManager> g_manager;
}  // namespace

GameManager* GameManager::Instance() {
  return g_manager.get();
}

GameManager* GameManager::Create(bool enableAD) {
  // With a manager already there, the argument is ignored and its enableAD stays as it was.
  if (g_manager) return g_manager.get();
  auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  manager->enableAD = enableAD;
  return manager;
}

void GameManager::Awake() {
  if (g_manager) return;
  g_manager = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

GameTimeMgr& GameTimeMgr::Instance() {
  static GameTimeMgr instance;
  return instance;
}

std::string GameTimeMgr::TodayText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Zeroing the time makes the text the same from 00:00 to 23:59, so only the date can change it.
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  char text[64];
  const size_t n = std::strftime(text, sizeof text, "%x %X", &local);
  return std::string(text, n);
}

bool GameTimeMgr::CheckIsNewDay() {
  // A missing key counts as a new day.
  if (engine::Settings::HasKey(BRQ_time) && engine::Settings::GetString(BRQ_time) == TodayText())
    return false;
  SaveCurrentTime();
  return true;
}

void GameTimeMgr::SaveCurrentTime() {
  engine::Settings::SetString(BRQ_time, TodayText());
}

}  // namespace gameplay
