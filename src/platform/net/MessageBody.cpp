/*
 * Turns messages into packets and back through protobuf reflection, without code for single
 * message types. Sending runs from EncodePacket through EncodeBody, receiving from DecodePacket
 * through the protocol table to DecodeBody. Both directions rely on the table in ProtocolConfig:
 * while it is empty, packets go out with id 0 and received ones are refused as unknown.
 */
#include "platform/net/MessageBody.h"

#include <google/protobuf/descriptor.h>

#include "platform/net/ProtocolConfig.h"

namespace Project::Net {
namespace {
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Compares through the getter that matches the field's C++ type, as reflection getters must not be
// used with another type. Callers pass singular fields only, since these getters do not accept
// repeated ones.
bool AtDefault(const Message& m, const Reflection& r, const FieldDescriptor& f) {
  switch (f.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return r.GetInt32(m, &f) == f.default_value_int32();
    case FieldDescriptor::CPPTYPE_INT64:
      return r.GetInt64(m, &f) == f.default_value_int64();
    case FieldDescriptor::CPPTYPE_UINT32:
      return r.GetUInt32(m, &f) == f.default_value_uint32();
    case FieldDescriptor::CPPTYPE_UINT64:
      return r.GetUInt64(m, &f) == f.default_value_uint64();
    case FieldDescriptor::CPPTYPE_BOOL:
      return r.GetBool(m, &f) == f.default_value_bool();
    case FieldDescriptor::CPPTYPE_ENUM:
      return r.GetEnumValue(m, &f) == f.default_value_enum()->number();
    case FieldDescriptor::CPPTYPE_STRING:
      return r.GetString(m, &f) == f.default_value_string();
    case FieldDescriptor::CPPTYPE_FLOAT:
      return r.GetFloat(m, &f) == f.default_value_float();
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return r.GetDouble(m, &f) == f.default_value_double();
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return false;  // looked into, not compared
  }
  return false;
}

// Visits the set singular fields in declaration order and stops at the first for which visit
// answers true. Repeated fields are skipped before HasField is called, as it may not be asked
// about them.
template <class Visit>
bool ForEachSetField(const Message& m, Visit&& visit) {
  const Reflection& r = *m.GetReflection();
  const auto& d = *m.GetDescriptor();
  for (int i = 0; i < d.field_count(); ++i) {
    const FieldDescriptor& f = *d.field(i);
    if (f.is_repeated() || !r.HasField(m, &f)) continue;
    if (visit(r, f)) return true;
  }
  return false;
}
}  // namespace

bool HasFieldsAtDefault(const Message& message) {
  return ForEachSetField(message, [&](const Reflection& r, const FieldDescriptor& f) {
    // A submessage is searched by recursion, so one inner field at its default is enough to make
    // the whole message need a pruned copy.
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
      return HasFieldsAtDefault(r.GetMessage(message, &f));
    return AtDefault(message, r, f);
  });
}

// Inner messages are pruned in place but stay set even when nothing is left in them, so the
// receiver still sees that they were present.
void ClearFieldsAtDefault(Message& message) {
  const Reflection& r = *message.GetReflection();
  const auto& d = *message.GetDescriptor();
  for (int i = 0; i < d.field_count(); ++i) {
    const FieldDescriptor& f = *d.field(i);
    if (f.is_repeated() || !r.HasField(message, &f)) continue;
    if (f.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
      ClearFieldsAtDefault(*r.MutableMessage(&message, &f));
    else if (AtDefault(message, r, f))
      r.ClearField(&message, &f);
  }
}

std::string EncodeBody(const Message& message) {
  std::string body;
  if (!HasFieldsAtDefault(message)) {
    message.SerializeToString(&body);
    return body;
  }
  // The caller's message is const, so the clearing is done on a copy, made only when there is
  // something to clear. An int32 with field number 1 and default 0, set to 0, would be written as
  // the bytes 08 00; after the pruning it takes none.
  std::unique_ptr<Message> copy(message.New());
  copy->CopyFrom(message);
  ClearFieldsAtDefault(*copy);
  copy->SerializeToString(&body);
  return body;
}

std::shared_ptr<Message> DecodeBody(const google::protobuf::Descriptor* type, const uint8_t* data,
                                    size_t size) {
  if (!type) return nullptr;
  const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
  if (!prototype) return nullptr;
  // The factory keeps ownership of the prototype; New makes a separate message that the shared
  // pointer owns.
  std::shared_ptr<Message> message(prototype->New());
  // ParseFromArray takes its length as an int, so a larger size is refused before the cast could
  // change it.
  if (size > static_cast<size_t>(INT32_MAX) || !message->ParseFromArray(data, static_cast<int>(size)))
    return nullptr;
  return message;
}

std::optional<std::vector<uint8_t>> EncodePacket(Zelt::Net::StreamWriter& writer, int32_t sessionId,
                                                 const Message& message, int32_t maxPacketBytes) {
  const std::string body = EncodeBody(message);
  if (body.size() > static_cast<size_t>(maxPacketBytes - PacketHeader::kSize)) return std::nullopt;
  // The writer belongs to the caller and is reused, so leftovers are dropped before the length
  // goes in.
  writer.Clear();
  // The length counts the header as well as the body, which is how ProtocolPacketizer measures a
  // packet. The order of length, id and session id has to match the offsets 0, 4 and 8 in
  // PacketHeader::Read.
  writer.WriteInt32(static_cast<int32_t>(body.size()) + PacketHeader::kSize);
  writer.WriteInt32(ProtocolConfig::GetProtocolID(message.GetDescriptor()));
  writer.WriteInt32(sessionId);
  writer.WriteBytes({reinterpret_cast<const uint8_t*>(body.data()), body.size()});
  return writer.Flush();
}

DecodedPacket DecodePacket(const std::vector<uint8_t>& packet) {
  DecodedPacket out;
  // PacketHeader::Read takes its bytes without knowing how many there are, so the size is tested
  // first.
  if (packet.size() < static_cast<size_t>(PacketHeader::kSize)) {
    out.error = "a packet shorter than its header";
    return out;
  }
  // Filled before the type lookup, so a caller still has the header of a packet whose id or body
  // is refused.
  out.header = PacketHeader::Read(packet.data());
  const ProtocolConfig::Type type = ProtocolConfig::GetProtocolType(out.header.protocolId);
  if (!type) {
    out.error = "no message type has the protocol id " + std::to_string(out.header.protocolId);
    return out;
  }
  out.message = DecodeBody(type, packet.data() + PacketHeader::kSize, packet.size() - PacketHeader::kSize);
  if (!out.message)
    out.error =
        "a packet of protocol id " + std::to_string(out.header.protocolId) + " is not a " + type->full_name();
  return out;
}

}  // namespace Project::Net
