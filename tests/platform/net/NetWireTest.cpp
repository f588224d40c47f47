// The network client's bytes, worked out by hand: the stream values, the messages' bodies under
// the protocol's proto2 rules, whole packets as a connection sends them, and the packetizer's
// reassembly of a stream cut anywhere, with its refusal of lengths no packet can have.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/JFPackage.h"
#include "platform/net/MessageBody.h"
#include "platform/net/ProtocolConfig.h"
#include "platform/net/ProtocolPacketizer.h"
#include "platform/net/StreamReader.h"
#include "platform/net/StreamWriter.h"
#include "platform/net/TCPConnectionAsync.h"
#include "platform/net/proto/account.pb.h"
#include "platform/net/proto/score_service.pb.h"

namespace {
using Bytes = std::vector<uint8_t>;
using Project::Net::ProtocolPacketizer;
using Zelt::Net::StreamReader;
using Zelt::Net::StreamWriter;

// EncodeBody's result is a string of raw bytes; as a vector it compares with the hand-written ones
// and prints as numbers on failure.
Bytes Of(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

// Integers are big-endian, but a 64-bit one goes out as two such words, the low one first:
// 0x0102030405060708 becomes 5 6 7 8, then 1 2 3 4. Floating-point values are little-endian
// instead. A string's two-byte prefix counts bytes, not characters, so "a" and one accented letter
// make 3.
TEST(StreamValuesTest, EachValueHasTheWireFormOfItsType) {
  struct Case {
    const char* name;
    void (*write)(StreamWriter&);
    Bytes bytes;
    bool (*readsBack)(StreamReader&);
  } cases[] = {
      {"byte",
       [](StreamWriter& w) { w.WriteByte(0xAB); },
       {0xAB},
       [](StreamReader& r) { return r.ReadByte() == 0xAB; }},
      {"signed byte",
       [](StreamWriter& w) { w.WriteSByte(-2); },
       {0xFE},
       [](StreamReader& r) { return r.ReadSByte() == -2; }},
      {"boolean",
       [](StreamWriter& w) { w.WriteBoolean(true); },
       {0x01},
       [](StreamReader& r) { return r.ReadBoolean(); }},
      {"int16",
       [](StreamWriter& w) { w.WriteInt16(-2); },
       {0xFF, 0xFE},
       [](StreamReader& r) { return r.ReadInt16() == -2; }},
      {"uint16",
       [](StreamWriter& w) { w.WriteUInt16(0x1234); },
       {0x12, 0x34},
       [](StreamReader& r) { return r.ReadUInt16() == 0x1234; }},
      {"int32",
       [](StreamWriter& w) { w.WriteInt32(-1); },
       {0xFF, 0xFF, 0xFF, 0xFF},
       [](StreamReader& r) { return r.ReadInt32() == -1; }},
      {"uint32",
       [](StreamWriter& w) { w.WriteUInt32(0x01020304); },
       {1, 2, 3, 4},
       [](StreamReader& r) { return r.ReadUInt32() == 0x01020304; }},
      {"int64 1: the low word first",
       [](StreamWriter& w) { w.WriteInt64(1); },
       {0, 0, 0, 1, 0, 0, 0, 0},
       [](StreamReader& r) { return r.ReadInt64() == 1; }},
      {"uint64 in two words",
       [](StreamWriter& w) { w.WriteUInt64(0x0102030405060708ull); },
       {5, 6, 7, 8, 1, 2, 3, 4},
       [](StreamReader& r) { return r.ReadUInt64() == 0x0102030405060708ull; }},
      {"int64 -2",
       [](StreamWriter& w) { w.WriteInt64(-2); },
       {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF},
       [](StreamReader& r) { return r.ReadInt64() == -2; }},
      {"single, little-endian",
       [](StreamWriter& w) { w.WriteSingle(1.0f); },
       {0x00, 0x00, 0x80, 0x3F},
       [](StreamReader& r) { return r.ReadSingle() == 1.0f; }},
      {"double, little-endian",
       [](StreamWriter& w) { w.WriteDouble(-2.0); },
       {0, 0, 0, 0, 0, 0, 0x00, 0xC0},
       [](StreamReader& r) { return r.ReadDouble() == -2.0; }},
      {"string: byte count, then UTF-8",
       [](StreamWriter& w) { w.WriteString("a\xC3\xA9"); },
       {0x00, 0x03, 'a', 0xC3, 0xA9},
       [](StreamReader& r) { return r.ReadString() == "a\xC3\xA9"; }},
      {"bytes: raw",
       [](StreamWriter& w) {
         w.WriteBytes(Bytes{9, 8});
       },
       {9, 8},
       [](StreamReader& r) {
         return r.ReadBytes() == Bytes{9, 8};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StreamWriter writer;
    c.write(writer);
    auto bytes = writer.Flush();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, c.bytes);
    StreamReader reader(*bytes);
    EXPECT_TRUE(c.readsBack(reader));
    // Nothing may be left over: a reader that took too few bytes could still return the right
    // value for a small number.
    EXPECT_EQ(reader.remain(), 0u);
  }
}

TEST(StreamValuesTest, LengthsFlushesAndReadsPastTheEnd) {
  StreamWriter writer;
  EXPECT_FALSE(writer.Flush()) << "nothing written, nothing flushed";
  EXPECT_FALSE(writer.WriteLength()) << "no length field to overwrite yet";
  writer.WriteInt32(0);
  writer.WriteString("hi");
  // Overwrites the first four bytes with the size so far: 4 for the field, 2 for the string's
  // count and 2 for "hi" make 8. The byte written afterwards isn't included, so the length must be
  // written last if it is to cover everything.
  ASSERT_TRUE(writer.WriteLength());
  writer.WriteByte(7);  // writing goes on at the end
  EXPECT_EQ(*writer.Flush(), (Bytes{0, 0, 0, 8, 0, 2, 'h', 'i', 7}));
  // Flush hands over the bytes and leaves the writer empty, ready for the next use.
  EXPECT_EQ(writer.size(), 0u);

  // One byte above the limit is refused before the count is written, so the stream stays usable;
  // exactly the limit still goes through.
  EXPECT_FALSE(writer.WriteString(std::string(StreamWriter::kMaxStringBytes + 1, 'x')));
  EXPECT_EQ(writer.size(), 0u) << "a refused string leaves nothing behind";
  EXPECT_TRUE(writer.WriteString(std::string(StreamWriter::kMaxStringBytes, 'x')));

  StreamReader reader(Bytes{0, 5, 'a'});  // a string that claims more than there is
  try {
    reader.ReadString();
    ADD_FAILURE() << "a read past the end must throw";
  } catch (const std::out_of_range& e) {
    // The size is that of the whole buffer, and the position is the one before the string's count,
    // not after it.
    EXPECT_STREQ(e.what(), "size 3 pos 0");
  }
  EXPECT_EQ(reader.position(), 0u) << "the failed read leaves the position";
  // Steps over the count and leaves one byte. The int16 then needs two and throws without
  // consuming anything, so the single byte can still be read.
  reader.Read(2);
  EXPECT_THROW(reader.ReadInt16(), std::out_of_range);
  EXPECT_EQ(reader.ReadByte(), 'a');
  reader.Bind(Bytes{1});
  EXPECT_EQ(reader.position(), 0u);
  EXPECT_EQ(reader.length(), 1u);
}

TEST(MessageBodyTest, BodiesFollowTheProtocolsProto2Rules) {
  Quabb::game::MessageUploadScoreReq fresh;
  Quabb::game::MessageUploadScoreReq defaultsSet;
  // Sets each field to the value it has anyway. Plain proto2 encoding writes such fields because
  // they are present; the protocol's bodies leave them out.
  defaultsSet.set_id(Quabb::game::kMessageAccount_UploadScore_C);
  defaultsSet.set_mac("");
  defaultsSet.set_newscore(0);
  Quabb::game::MessageUploadScoreReq upload;
  upload.set_mac("ab");
  upload.set_newscore(300);
  Quabb::game::MessageMacAccountInfoNoti negative;
  // A negative int32 is widened to 64 bits before it is encoded. At 7 bits a byte that takes ten
  // bytes: nine 0xFF and a final 0x01.
  negative.set_charid(-1);
  Quabb::MessageGetSSInfoReq otherId;
  // 4354 is 34 * 128 + 2, so the varint is 0x82 (2 with the continuation bit) and then 0x22 (34).
  otherId.set_id(Quabb::kMessageSS_SSNoti_S);
  Quabb::MessageSSNoti score;
  score.set_score(1);
  struct Case {
    const char* name;
    // A reference, since Message is abstract; the messages above have to outlive the table.
    const google::protobuf::Message& message;
    Bytes body;
  } cases[] = {
      {"a new message: every field at its default", fresh, {}},
      {"fields set to their defaults are still not written", defaultsSet, {}},
      {"mac \"ab\" and newscore 300", upload, {0x12, 0x02, 'a', 'b', 0x18, 0xAC, 0x02}},
      {"a negative int32 takes ten bytes",
       negative,
       {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
      {"an id other than the default: 4354", otherId, {0x08, 0x82, 0x22}},
      {"score 1", score, {0x10, 0x01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Of(Project::Net::EncodeBody(c.message)), c.body);
  }
  // Defaults are left out of the bytes only. Encoding must not clear them in the caller's message,
  // which may still be read or sent again.
  EXPECT_TRUE(defaultsSet.has_mac()) << "the message sent keeps what was set in it";
}

TEST(MessageBodyTest, FieldsTheMessageDoesNotDeclareAreKeptAndWrittenBack) {
  // newscore 5, then field 9 (a varint the message does not know) and field 10 (bytes).
  const Bytes body = {0x18, 0x05, 0x48, 0x96, 0x01, 0x52, 0x02, 'z', 'z'};
  // In the body, 0x48 is field 9 as a varint (0x96 0x01 is 150) and 0x52 is field 10 with a length
  // of 2.
  auto message =
      Project::Net::DecodeBody(Quabb::game::MessageUploadScoreReq::descriptor(), body.data(), body.size());
  ASSERT_TRUE(message);
  // The cast holds because decoding was given this very type's descriptor.
  EXPECT_EQ(static_cast<Quabb::game::MessageUploadScoreReq&>(*message).newscore(), 5);
  EXPECT_EQ(Of(Project::Net::EncodeBody(*message)), body);
  // The string announces 9 bytes and only one follows. Decoding gives back no message at all
  // rather than a partly filled one.
  const Bytes broken = {0x12, 0x09, 'a'};  // a string longer than the body
  EXPECT_FALSE(Project::Net::DecodeBody(Quabb::game::MessageUploadScoreReq::descriptor(), broken.data(),
                                        broken.size()));
  // A null descriptor is what GetProtocolType returns for an unknown id, so the two calls can be
  // chained without a check in between.
  EXPECT_FALSE(Project::Net::DecodeBody(nullptr, body.data(), body.size()));
}

TEST(ProtocolConfigTest, OnlyTheScoreUploadAndItsAnswerHaveIds) {
  using Project::Net::ProtocolConfig;
  ProtocolConfig::Init();
  EXPECT_EQ(ProtocolConfig::GetProtocolType(4355), Quabb::game::MessageUploadScoreReq::descriptor());
  EXPECT_EQ(ProtocolConfig::GetProtocolType(4356), Quabb::game::MessageUploadScoreNoti::descriptor());
  EXPECT_EQ(ProtocolConfig::GetProtocolID(Quabb::game::MessageUploadScoreNoti::descriptor()), 4356);
  EXPECT_EQ(ProtocolConfig::GetProtocolType(4353), nullptr);
  // The two lookups report a miss differently: null for an id without a type, 0 for a type without
  // an id.
  EXPECT_EQ(ProtocolConfig::GetProtocolID(Quabb::MessageGetSSInfoReq::descriptor()), 0);
}

// What a connection writes for a message, read at the other end of a socket pair.
Bytes SentBytes(int32_t session, const google::protobuf::Message& message, size_t expected) {
  int ends[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  // The connection is built on one end of the pair, already open, so it needs neither a connect
  // nor a port.
  Project::Net::TCPConnectionAsync connection(1, ends[0], false, false);
  connection.SentProtocol(session, message);
  Bytes bytes(expected);
  size_t got = 0;
  // A stream socket may return fewer bytes than asked for, so reading goes on until the expected
  // number is there or the other end stops.
  while (got < expected) {
    const ssize_t n = ::recv(ends[1], bytes.data() + got, expected - got, 0);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // Cut to what really came, so a short packet fails the comparison by its size instead of being
  // padded with zeros.
  bytes.resize(got);
  // Closes the connection's end of the pair; the test's own end is closed separately.
  connection.Close();
  ::close(ends[1]);
  return bytes;
}

TEST(PacketLayoutTest, APacketIsItsLengthIdAndSessionBigEndianThenTheBody) {
  Project::Net::ProtocolConfig::Init();
  Quabb::game::MessageUploadScoreReq upload;
  upload.set_mac("ab");
  upload.set_newscore(300);
  // 0x13 is 19, the 12-byte header plus 7 bytes of body, and 0x1103 is 4355, the id of the score
  // upload.
  EXPECT_EQ(SentBytes(-1, upload, 19), (Bytes{0x00, 0x00, 0x00, 0x13, 0x00, 0x00, 0x11, 0x03, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0x12, 0x02, 'a', 'b', 0x18, 0xAC, 0x02}));
  // All defaults: an empty body, so the packet is its 12-byte header; a type without an id sends 0.
  EXPECT_EQ(SentBytes(258, Quabb::MessageSSNoti(), 12), (Bytes{0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 1, 2}));
}

// The length written covers the header as well as the body, so an empty body gives 12.
Bytes Packet(int32_t protocol, int32_t session, const Bytes& body) {
  StreamWriter w;
  w.WriteInt32(static_cast<int32_t>(body.size()) + 12);
  w.WriteInt32(protocol);
  w.WriteInt32(session);
  w.WriteBytes(body);
  return *w.Flush();
}

// Takes out every finished packet in order. Afterwards the queue is empty, so a second delivery of
// the same packet would show in the next comparison.
std::vector<Bytes> Drain(ProtocolPacketizer& p) {
  std::vector<Bytes> out;
  while (auto packet = p.Pop()) out.push_back(*packet);
  return out;
}

TEST(PacketizerTest, PacketsComeOutWholeAndOnceHoweverTheStreamIsCut) {
  // One packet with a body (14 bytes) and one that is only its header (12), so both kinds of
  // boundary lie within the 26-byte stream.
  const Bytes first = Packet(4356, 7, {0x10, 0x01}), second = Packet(4355, -1, {});
  Bytes stream = first;
  stream.insert(stream.end(), second.begin(), second.end());
  ProtocolPacketizer p;
  // A packet over three receives, its length field split over the first two.
  EXPECT_EQ(p.InputBytes(first.data(), 0, 2), 0);
  // The last two arguments are a begin and an end offset, not a count: this call feeds bytes 2 to
  // 8. The result is the number of packets completed by this call alone.
  EXPECT_EQ(p.InputBytes(first.data(), 2, 9), 0);
  EXPECT_EQ(p.InputBytes(first.data(), 9, first.size()), 1);
  EXPECT_EQ(Drain(p), std::vector<Bytes>{first});
  // Two packets and the first byte of a third in one receive: two out, one byte kept.
  Bytes more = stream;
  // A lone byte is less than a length field, so it can only be stored until more arrives.
  more.push_back(0x00);
  EXPECT_EQ(p.InputBytes(more), 2);
  EXPECT_EQ(Drain(p), (std::vector<Bytes>{first, second}));
  EXPECT_EQ(p.assembling(), 1u);
  // Drops the stored byte; otherwise it would stand in front of the next stream and shift every
  // length in it.
  p.Clear();
  // Every way to cut the two packets into three receives.
  for (size_t i = 0; i <= stream.size(); ++i)
    for (size_t j = i; j <= stream.size(); ++j) {
      SCOPED_TRACE("cut at " + std::to_string(i) + " and " + std::to_string(j));
      // When i is 0, or equals j or the stream's size, a range is empty and must count as a
      // receive of nothing.
      int completed = p.InputBytes(stream.data(), 0, i);
      completed += p.InputBytes(stream.data(), i, j);
      completed += p.InputBytes(stream.data(), j, stream.size());
      EXPECT_EQ(completed, 2);
      // The same packetizer serves every cut, so the test stops at the first mismatch: leftovers
      // would spoil all the cuts after it.
      ASSERT_EQ(Drain(p), (std::vector<Bytes>{first, second}));
      EXPECT_EQ(p.assembling(), 0u);
    }
}

TEST(PacketizerTest, LengthsNoPacketCanHaveStopItWithoutBuffering) {
  // The cap applies to the whole packet with its header, so the largest body here is 52 bytes.
  constexpr int32_t kMax = 64;
  const struct {
    const char* name;
    int32_t length;
  } hostile[] = {{"zero", 0},
                 {"shorter than the header", 11},
                 {"negative", -1},
                 {"the least int", std::numeric_limits<int32_t>::min()},
                 {"one past the cap", kMax + 1},
                 {"the largest int", std::numeric_limits<int32_t>::max()}};
  for (const auto& c : hostile) {
    SCOPED_TRACE(c.name);
    ProtocolPacketizer p(kMax);
    StreamWriter w;
    w.WriteInt32(c.length);
    // A hundred bytes follow the length field, so the refusal can't be mistaken for waiting for
    // more, and anything stored would show in assembling().
    w.WriteBytes(Bytes(100, 0));
    const Bytes bytes = *w.Flush();
    EXPECT_EQ(p.InputBytes(bytes), 0);
    EXPECT_FALSE(p.error().empty());
    EXPECT_EQ(p.assembling(), 0u);
    // A well-formed packet is ignored too: after a bad length nobody can tell where the next
    // packet starts, so the stop lasts until Clear.
    EXPECT_EQ(p.InputBytes(Packet(1, 1, {})), 0) << "a stopped packetizer takes nothing more";
    EXPECT_FALSE(p.Pop());
    p.Clear();
    EXPECT_EQ(p.InputBytes(Packet(1, 1, {})), 1) << "Clear starts it again";
  }
  ProtocolPacketizer p(kMax);
  // 52 + 12 = 64 is still accepted, while 65 is refused above, which pins the limit as inclusive.
  EXPECT_EQ(p.InputBytes(Packet(1, 1, Bytes(kMax - 12, 0))), 1) << "a packet of exactly the cap";
  EXPECT_TRUE(p.error().empty());
}

TEST(LanTestPackagesTest, RecordsAreCutByTheirLittleEndianLengths) {
  const Bytes bytes = {2, 0, 9, 9, 9, 9, 9, 9, 'h', 'i',  // "hi"
                       1, 0, 0, 0, 0, 0, 0, 0, 'x',       // "x"
                       5, 0, 0, 0, 0, 0, 0, 0, 'y'};      // claims more than there is
  // Each record is an 8-byte header and its text. The length is the first two bytes, low byte
  // first, and counts the text only; the 9s show that the other six have no say in it. The third
  // record claims 5 bytes where 1 is left, so the cut ends there and keeps the two before it.
  const auto records = JFPackage::SplitPackages(bytes);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].h, "hi");
  EXPECT_EQ(records[1].h, "x");
  // With a length of 0 the record is not returned as an empty one; the cut stops, and the byte
  // behind it is left out.
  EXPECT_TRUE(JFPackage::SplitPackages({0, 0, 0, 0, 0, 0, 0, 0, 'z'}).empty())
      << "a length of 0 ends the cut";
  // The two length bytes 0xFF 0xFF read as a signed 16-bit value are -1, not 65535.
  EXPECT_TRUE(JFPackage::SplitPackages({0xFF, 0xFF, 0, 0, 0, 0, 0, 0}).empty()) << "so does a negative one";
}

}  // namespace
