#pragma once
// A message as a packet's body, under the protocol's proto2 rules: a field equal to its declared
// default is not written (libprotobuf writes every field that is set, even to its default, so
// such fields are left out of a copy first), integers are plain varints (a negative int32 takes
// ten bytes), and fields the message does not declare are kept when read and written back.
#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/ProtocolPacketizer.h"
#include "platform/net/StreamWriter.h"

namespace Project::Net {

// The body of the message.
std::string EncodeBody(const google::protobuf::Message& message);
// Whether a set field of the message (or of a message inside it) equals its default.
bool HasFieldsAtDefault(const google::protobuf::Message& message);
// Unsets every field that equals its default, in messages inside it too.
void ClearFieldsAtDefault(google::protobuf::Message& message);
// A new message of the type read from the bytes; nullptr when the type is unknown or the bytes
// are not such a message.
std::shared_ptr<google::protobuf::Message> DecodeBody(const google::protobuf::Descriptor* type,
                                                      const uint8_t* data, size_t size);

// The whole packet of a message: its length, its type's protocol id (0 for a type without one,
// ProtocolConfig.h), the session id and the body; nothing when it would exceed maxPacketBytes.
std::optional<std::vector<uint8_t>> EncodePacket(Zelt::Net::StreamWriter& writer, int32_t sessionId,
                                                 const google::protobuf::Message& message,
                                                 int32_t maxPacketBytes);

struct DecodedPacket {
  PacketHeader header;
  std::shared_ptr<google::protobuf::Message> message;  // nullptr when the packet does not decode
  std::string error;                                   // why not
};
// A whole packet from the packetizer, as the message its protocol id names.
DecodedPacket DecodePacket(const std::vector<uint8_t>& packet);

}  // namespace Project::Net
