#pragma once
// The protocol table: which message type a packet's protocol id carries, and back. Init fills
// it with the two messages the game's server speaks by id (the score upload and its answer);
// the other messages have no id and go out with 0. Main thread.
#include <cstdint>
#include <map>

namespace google::protobuf {
class Descriptor;
}

namespace Project::Net {

class ProtocolConfig {
 public:
  using Type = const google::protobuf::Descriptor*;

  static void Init();
  static void AddPair(int32_t id, Type type);
  // The type registered for the id, or nullptr.
  static Type GetProtocolType(int32_t id);
  // The id registered for the type, or 0.
  static int32_t GetProtocolID(Type type);

 private:
  static inline std::map<int32_t, Type> typeById_;
  static inline std::map<Type, int32_t> idByType_;
};

}  // namespace Project::Net
