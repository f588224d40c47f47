/*
 * Keeps two maps that AddPair fills together, so encoding finds an id by type and decoding a type
 * by id; until they are filled, lookups answer 0 or nullptr.
 */
#include "platform/net/ProtocolConfig.h"

#include "platform/net/proto/account.pb.h"

namespace Project::Net {

void ProtocolConfig::Init() {
  AddPair(Quabb::game::kMessageAccount_UploadScore_C, Quabb::game::MessageUploadScoreReq::descriptor());
  AddPair(Quabb::game::kMessageAccount_UploadScoreNoti_S, Quabb::game::MessageUploadScoreNoti::descriptor());
}

void ProtocolConfig::AddPair(int32_t id, Type type) {
  // Assignment replaces an entry, so running Init again adds no duplicates.
  typeById_[id] = type;
  idByType_[type] = id;
}

ProtocolConfig::Type ProtocolConfig::GetProtocolType(int32_t id) {
  const auto it = typeById_.find(id);
  return it == typeById_.end() ? nullptr : it->second;
}

int32_t ProtocolConfig::GetProtocolID(Type type) {
  const auto it = idByType_.find(type);
  return it == idByType_.end() ? 0 : it->second;
}

}  // namespace Project::Net
