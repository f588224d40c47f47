#pragma once
// One TCP connection of the network client: packets of a 12-byte header and a Protocol Buffers
// body (ProtocolPacketizer.h) go out and come in over an IPv4 socket.
//
// Threads. The owner calls everything on one thread (the main thread: NetworkInstance). The
// connection runs two threads of its own per socket: one connects and then receives, one sends
// the queued blocks one at a time, in queue order, so sends never interleave. What they share
// with the owner (the state, the send queue, the complete packets, the errors) is atomic or
// locked. Errors found on those threads are queued and raised as ErrorOccured by Update, on the
// owner's thread, as MessageReceived and Closed are. A block queued before the connection is up
// goes out as soon as it is. The threads hold the socket's shared parts themselves, so Close
// never waits for them (a host name lookup cannot be interrupted): it wakes them, cuts the
// socket and lets them end on their own.
//
// Bounds. A packet longer than the setting "Network.MaxPacketBytes" (default 1 MiB) or shorter
// than its header closes the connection with an error. The receiving thread stops reading
// while the packets waiting for Update exceed eight such packets, so a peer that sends faster
// than the game reads is held back by TCP itself; the send queue takes at most as much, and a
// block beyond it is refused with an error.
#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/net/BlowfishCipher.h"
#include "platform/net/SocketState.h"
#include "platform/net/StreamReader.h"
#include "platform/net/StreamWriter.h"

namespace Project::Net {

class TCPConnectionAsync;

// What a connection hands its handlers: a message, or the text of an error.
struct PacketObject {
  std::shared_ptr<const google::protobuf::Message> message;
  std::string error;
};
// (message or error, session id, connection)
using PacketObjectHandler = engine::Event<const PacketObject&, int32_t, TCPConnectionAsync&>;

class TCPConnectionAsync {
 public:
  static constexpr size_t kQueuedPackets = 8;  // the bounds above, in packets of the largest size

  // Without a socket: Closed until BeginConnect.
  TCPConnectionAsync();
  // Over a connected socket (an accepted peer): Connected and receiving at once. Compression and
  // encryption are not part of the protocol; the flags are taken and not used.
  TCPConnectionAsync(int32_t id, int socket, bool compress, bool encrypt);
  ~TCPConnectionAsync();
  TCPConnectionAsync(const TCPConnectionAsync&) = delete;
  TCPConnectionAsync& operator=(const TCPConnectionAsync&) = delete;

  PacketObjectHandler MessageReceived;
  PacketObjectHandler ErrorOccured;
  engine::Event<> Closed;
  int32_t id = 0;

  // Closes what is open, then connects to a host name or IPv4 address in the background.
  void BeginConnect(const std::string& address, int port);
  // Nothing when Closed; otherwise the socket goes, the packets in and out are dropped and
  // Closed is raised.
  void Close();
  // Once a frame: raises the errors found since the last update; when Connected, delivers every
  // complete packet (a body that does not decode, or a protocol id without a type, drops that
  // packet only) and then the pushed messages; when Closing, closes.
  void Update();

  // The message as a packet with its type's protocol id (0 for a type without one).
  void SentProtocol(int32_t sessionID, const google::protobuf::Message& message);
  void SendBytes(std::vector<uint8_t> bytes);
  // A message delivered by the next Update as if received, with session id -1.
  void PushMessage(std::shared_ptr<const google::protobuf::Message> message);
  void PrintError(const std::string& message);

  BlowfishCipher::Iv GetIV() const { return cipher_.iv(); }
  void SetupKey(const BlowfishCipher::Iv& iv) { cipher_.SetIv(iv); }

  Zelt::Net::StreamWriter& writer() { return writer_; }
  Zelt::Net::StreamReader& reader() { return reader_; }
  Zelt::Net::SocketState state() const;
  // The socket's descriptor, or -1.
  int socket() const;
  bool isSending() const;
  // Blocks waiting to be sent.
  size_t queuedBlocks() const;

  struct Link;  // what the connection's threads share with it

 private:
  void Start(bool connect, const std::string& address, int port);
  void DeliverPackets();

  std::shared_ptr<Link> link_;
  BlowfishCipher cipher_;
  Zelt::Net::StreamWriter writer_;
  Zelt::Net::StreamReader reader_;
  std::vector<std::shared_ptr<const google::protobuf::Message>> pushed_;
  int32_t maxPacketBytes_;
};

}  // namespace Project::Net
