#pragma once
// The generic cloud sync of the save store: it downloads the cloud copy through the plugin
// manager's cloud-save provider, compares its freshness with the store's tree, and either adopts
// the cloud tree (strictly fresher) or uploads the local one (equal freshness included). A cloud
// copy that does not read as a save is never adopted: the local tree is uploaded over it. The
// outcome reaches `syncResult` once, on the main thread; without a provider it is false at once.
#include <functional>

namespace core {

class SaveDatabase;

class SaveSync {
 public:
  static void Run(SaveDatabase& store, std::function<void(bool)> syncResult);
};

}  // namespace core
