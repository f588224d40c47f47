// The connection and its owner on real sockets, against a peer of the test's own on a loopback
// port the system picks: packets out and in, in any split, what a bad packet drops, what a
// hostile length or a vanished peer closes, a block queued before the connection was up; the
// owner's enabled flag as the connection's switch; the HTTP wrapper's own time-out on a clock;
// the cipher's key text, a setting; the LAN test socket, which exists only with the debug switch.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "core/logging/DebugMode.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/JFSocket.h"
#include "platform/net/NetworkInstance.h"
#include "platform/net/ProtocolConfig.h"
#include "platform/net/StreamWriter.h"
#include "platform/net/TCPConnectionAsync.h"
#include "platform/net/proto/account.pb.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TcpPeer.h"

namespace {
using Bytes = std::vector<uint8_t>;
using Project::Net::PacketObject;
using Project::Net::TCPConnectionAsync;
using Zelt::Net::SocketState;

// Builds a packet as the wire has it: three big-endian int32 fields, then the body. The length
// counts the whole packet, its own four bytes included, hence the 12. A length of 0 or more is
// written as given, whatever the body holds, which lets a test lie about it; a negative one means
// "work it out".
Bytes Packet(int32_t protocol, int32_t session, const Bytes& body, int32_t length = -1) {
  Zelt::Net::StreamWriter w;
  w.WriteInt32(length >= 0 ? length : static_cast<int32_t>(body.size()) + 12);
  w.WriteInt32(protocol);
  w.WriteInt32(session);
  w.WriteBytes(body);
  return *w.Flush();
}

// Runs the owner's updates until the condition holds (false when it does not within 5 s).
template <class Step, class Pred>
bool Until(Step step, Pred pred) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The condition is tested before the first step, so one that already holds runs no update at
  // all.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    step();
    // The pause leaves time for the socket and its threads; without it the loop would spin on one
    // core until the data came.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Records what a connection raises, in order. The handlers capture this object's address, so it
// must not be moved or copied while they are subscribed.
struct Seen {
  std::vector<std::pair<int32_t, int32_t>> messages;  // (percent, session)
  std::vector<std::string> errors;
  int closed = 0;
  std::vector<engine::Subscription> subscriptions;

  void Watch(TCPConnectionAsync& c) {
    subscriptions.push_back(
        c.MessageReceived.Subscribe([this](const PacketObject& p, int32_t session, TCPConnectionAsync&) {
          // The cast gives null for any other message type, which is then recorded as percent -1
          // instead of being dropped, so an unexpected message still upsets the comparison.
          const auto* noti = dynamic_cast<const Quabb::game::MessageUploadScoreNoti*>(p.message.get());
          messages.push_back({noti ? noti->percent() : -1, session});
        }));
    subscriptions.push_back(c.ErrorOccured.Subscribe(
        [this](const PacketObject& p, int32_t, TCPConnectionAsync&) { errors.push_back(p.error); }));
    subscriptions.push_back(c.Closed.Subscribe([this] { ++closed; }));
  }
};

class NetConnectionTest : public ::testing::Test {
 protected:
  // Ids are looked up by message type when sending and by number when receiving, so the table is
  // set up before any test sends a packet.
  void SetUp() override { Project::Net::ProtocolConfig::Init(); }
  // BeginConnect returns before the connection is up. The peer has to accept first, then updates
  // run until the state says Connected; if the accept fails, the && skips the wait.
  bool Connect() {
    connection.BeginConnect("127.0.0.1", peer.port());
    return peer.Accept() &&
           Until([&] { connection.Update(); }, [&] { return connection.state() == SocketState::Connected; });
  }
  // Events reach the subscribers through Update, so waiting for one means calling Update until it
  // shows.
  bool Pump(std::function<bool()> pred) {
    return Until([&] { connection.Update(); }, pred);
  }

  testsupport::TcpPeer peer;
  TCPConnectionAsync connection;
  Seen seen;
};

TEST_F(NetConnectionTest, MessagesGoOutAndComeInWholeHoweverTheyAreSplit) {
  seen.Watch(connection);
  Quabb::game::MessageUploadScoreReq upload;
  upload.set_mac("ab");
  upload.set_newscore(300);
  connection.SentProtocol(-1, upload);  // queued while not yet connected
  ASSERT_TRUE(Connect());
  // 19 is the 12-byte header plus 7 bytes of body. 0x1103 is protocol id 4355, four 0xFF are
  // session -1, 0x12 2 introduces the two bytes of mac, and 0x18 0xAC 0x02 is newscore 300 as a
  // varint (0x2C + 2 * 128).
  EXPECT_EQ(peer.Receive(19), (Bytes{0, 0, 0, 19, 0, 0, 0x11, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x12, 2, 'a', 'b',
                                     0x18, 0xAC, 0x02}))
      << "a block queued before the connection was up goes out once it is";

  const Bytes answer = Packet(4356, 7, {0x10, 42});  // percent 42 for session 7
  // Three of the four length bytes: the receiver can't yet know how long the packet is and has to
  // hold on to them.
  ASSERT_TRUE(peer.Send(Bytes(answer.begin(), answer.begin() + 3)));
  // Gives the three bytes time to arrive, so that the update has a fragment to deal with and not
  // just an empty socket.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  connection.Update();
  EXPECT_TRUE(seen.messages.empty()) << "half a length field is no packet";
  Bytes rest(answer.begin() + 3, answer.end());
  // Protocol id 9999 has no message type, and the body 0x12 0x05 announces five bytes that aren't
  // there. A good packet follows both, so it arrives only if the bad ones were skipped by exactly
  // their own length.
  for (const Bytes& p : {Packet(4356, 8, {0x10, 43}), Packet(9999, 9, {}), Packet(4356, 10, {0x12, 0x05}),
                         Packet(4356, 11, {0x10, 44})})
    rest.insert(rest.end(), p.begin(), p.end());
  ASSERT_TRUE(peer.Send(rest));
  ASSERT_TRUE(Pump([&] { return seen.messages.size() >= 3; }));
  EXPECT_EQ(seen.messages, (std::vector<std::pair<int32_t, int32_t>>{{42, 7}, {43, 8}, {44, 11}}))
      << "an unknown protocol id and a body that does not decode drop those packets only";
  EXPECT_EQ(connection.state(), SocketState::Connected);

  auto pushed = std::make_shared<Quabb::game::MessageUploadScoreNoti>();
  pushed->set_percent(5);
  // No bytes pass through the socket here: the message is handed in directly and comes out at the
  // next update, in the same event as received ones.
  connection.PushMessage(pushed);
  connection.Update();
  EXPECT_EQ(seen.messages.back(), (std::pair<int32_t, int32_t>{5, -1}))
      << "a pushed message comes with session -1";
  EXPECT_TRUE(seen.errors.empty());
  EXPECT_EQ(seen.closed, 0);
}

TEST_F(NetConnectionTest, AHostileLengthAndAVanishedPeerCloseTheConnection) {
  seen.Watch(connection);
  ASSERT_TRUE(Connect());
  // 11 is one less than the header alone, so no packet can have it. It can't be skipped like an
  // unknown id, because the start of the next packet is then unknown; the whole connection goes.
  ASSERT_TRUE(peer.Send(Packet(4356, 1, {}, 11)));
  ASSERT_TRUE(Pump([&] { return seen.closed == 1; }));
  ASSERT_EQ(seen.errors.size(), 1u);
  EXPECT_NE(seen.errors[0].find("packet length of 11"), std::string::npos) << seen.errors[0];
  EXPECT_EQ(connection.state(), SocketState::Closed);
  EXPECT_TRUE(peer.ClientClosed());
  connection.Close();
  EXPECT_EQ(seen.closed, 1) << "closing a closed connection raises nothing";

  // The peer lets go of its old client before it accepts the next one.
  peer.CloseClient();
  ASSERT_TRUE(Connect()) << "the same connection connects again";
  peer.CloseClient();  // the peer goes away without a word
  ASSERT_TRUE(Pump([&] { return seen.closed == 2; }));
  // The count is still the one from the bad length: an end of stream raises Closed without
  // ErrorOccured.
  EXPECT_EQ(seen.errors.size(), 1u) << "an orderly end is no error";
}

TEST_F(NetConnectionTest, AFailedConnectReportsAnErrorAndCloses) {
  seen.Watch(connection);
  int port = 0;
  {
    // The inner scope ends the listener but keeps its number, which gives a port where a connect
    // is refused.
    testsupport::TcpPeer gone;  // a port that nobody listens on once it is gone
    port = gone.port();
  }
  connection.BeginConnect("127.0.0.1", port);
  ASSERT_TRUE(Pump([&] { return seen.closed == 1; }));
  EXPECT_EQ(seen.errors.size(), 1u);
  // Port 0 is turned down with a message of its own, yet it is reported like a refused connect: an
  // error and a close, both seen while pumping updates. The same connection object is used again
  // after its first failure.
  connection.BeginConnect("127.0.0.1", 0);
  ASSERT_TRUE(Pump([&] { return seen.closed == 2; }));
  EXPECT_NE(seen.errors.back().find("is not a port"), std::string::npos);
}

TEST_F(NetConnectionTest, ClosingDropsWhatWasWaitingToBeSent) {
  seen.Watch(connection);
  // Nothing is connected yet, so the block can only be queued.
  connection.SendBytes(Packet(1, 1, {}));
  // A connect that cannot come up: whether its thread has already given up (Closing) or not
  // (Connecting), the block waits, and nothing can take it off the queue before Close does.
  connection.BeginConnect("127.0.0.1", 0);
  EXPECT_EQ(connection.queuedBlocks(), 1u) << "a connection not yet up keeps what was queued";
  // Close works on a connection that never came up, too: it raises Closed once and empties the
  // queue, so old blocks can't leak into the next connection.
  connection.Close();
  EXPECT_EQ(seen.closed, 1);
  EXPECT_EQ(connection.queuedBlocks(), 0u);
  EXPECT_EQ(connection.state(), SocketState::Closed);

  connection.SendBytes(Packet(2, 2, {}));
  ASSERT_TRUE(Connect());
  // Asks for 24 bytes, room for two 12-byte packets, so the dropped block would show up if it were
  // still sent. Only the second packet may come back.
  EXPECT_EQ(peer.Receive(24, 200), Packet(2, 2, {})) << "the dropped block never goes out, the next one does";
}

TEST(NetworkInstanceTest, ItsEnabledFlagIsTheConnectionsSwitch) {
  engine::Engine engine{engine::EngineOptions{.render = false}};
  testsupport::TcpPeer peer;
  auto* object = engine::GameObject::Create("Network");
  // The object is switched off before the component is added, because enabling connects at once
  // and the address and port must be set by then.
  object->SetActive(false);
  auto* network = object->AddComponent<Project::Net::NetworkInstance>();
  network->address = "127.0.0.1";
  network->port = peer.port();
  Quabb::game::MessageUploadScoreReq upload;
  // Unlike the connection below it, which queues, the component refuses a message while it isn't
  // connected and says so by returning false.
  EXPECT_FALSE(network->SendProtocol(-1, upload)) << "nothing is sent before the connection is up";

  int received = 0;
  auto subscription =
      network->receiveHandler.Subscribe([&](const google::protobuf::Message&) { ++received; });
  object->SetActive(true);  // enabling connects
  EXPECT_EQ(Project::Net::NetworkInstance::instance(), network);
  ASSERT_TRUE(peer.Accept());
  ASSERT_TRUE(Until([&] { engine.Step(); }, [&] { return network->connected(); }));
  EXPECT_TRUE(network->SendProtocol(3, upload));
  // With no field set the body is empty, so the packet is its 12-byte header, here with session 3.
  EXPECT_EQ(peer.Receive(12), (Bytes{0, 0, 0, 12, 0, 0, 0x11, 0x03, 0, 0, 0, 3}));
  ASSERT_TRUE(peer.Send(Packet(4356, 1, {})));
  ASSERT_TRUE(Until([&] { engine.Step(); }, [&] { return received == 1; }));

  peer.CloseClient();  // the connection closing turns the component off
  ASSERT_TRUE(Until([&] { engine.Step(); }, [&] { return !network->enabled(); }));
  EXPECT_FALSE(network->connected());

  // Changed while the component is off; the next enabling uses the new port, and 0 makes that
  // connect fail.
  network->port = 0;  // a connect that fails turns it off again
  network->SetEnabled(true);
  ASSERT_TRUE(Until([&] { engine.Step(); }, [&] { return !network->enabled(); }));
  engine::GameObject::Destroy(object);
  // The instance is looked at only after a further step, which lets the destruction take its
  // course.
  engine.Step();
  EXPECT_EQ(Project::Net::NetworkInstance::instance(), nullptr);
}

TEST(HttpRequestTest, ItsOwnTimeOutCountsOnTheClock) {
  // This server takes the request and never answers, so only the time-out can finish it.
  testsupport::LoopbackServer held("never", /*answer=*/false);
  engine::Time::Reset();
  Zelt::Net::HttpRequest request;
  request.url = held.url("/slow");
  request.timeout = 2;
  int responses = 0;
  auto subscription = request.Responsed.Subscribe([&] { ++responses; });
  request.OnRequest();
  // Seven frames of 0.25 s make 1.75 s, short of the 2 s limit. The next one reaches exactly 2,
  // which already counts as timed out; 0.25 adds up without rounding error. Only the engine's
  // clock advances, so the test waits for no real time.
  for (int i = 0; i < 7; ++i) engine::Time::AdvanceFrame(0.25);
  EXPECT_FALSE(request.isDone()) << "1.75 s in";
  engine::Time::AdvanceFrame(0.25);
  EXPECT_TRUE(request.isDone()) << "2 s in";
  request.OnResponse();
  EXPECT_TRUE(request.isError());
  EXPECT_EQ(request.text(), "timeout");
  EXPECT_EQ(responses, 1);

  testsupport::LoopbackServer answering("the reply");
  testsupport::LoopbackServer missing("gone", true, "404 Not Found");
  const struct {
    const char* name;
    std::string url;
    bool error;
    // An error status leaves the text empty even though that server sends a body.
    std::string text;
  } cases[] = {{"a reply", answering.url("/"), false, "the reply"},
               {"an error status", missing.url("/"), true, ""},
               {"not http", "file:///etc/passwd", true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Zelt::Net::HttpRequest r;
    r.url = c.url;
    r.OnRequest();
    // The engine's clock stands still in this loop, so a request gets done by its own outcome and
    // not by its time-out.
    ASSERT_TRUE(Until([] {}, [&] { return r.isDone(); }));
    r.OnResponse();
    EXPECT_EQ(r.isError(), c.error);
    EXPECT_EQ(r.text(), c.text);
  }
  // The timed-out request still carries its url and its error, so both checks below see a real
  // change.
  request.OnDestroy();
  EXPECT_EQ(request.url, "");
  EXPECT_FALSE(request.isError());
}

TEST(BlowfishCipherTest, TheKeyTextIsASettingAndTheVectorIsEachConnectionsOwn) {
  // Read before the setting is written, as the value to return to; the key falls back to it once
  // the setting is deleted.
  const std::string packaged = Project::Net::BlowfishCipher::ConfiguredKey();
  EXPECT_EQ(packaged.size(), 11u) << "the packaged key text";
  engine::Settings::SetString("Network.CipherKey", "another-key");
  EXPECT_EQ(Project::Net::BlowfishCipher::ConfiguredKey(), "another-key");
  engine::Settings::DeleteKey("Network.CipherKey");
  EXPECT_EQ(Project::Net::BlowfishCipher::ConfiguredKey(), packaged);

  TCPConnectionAsync one, other;
  EXPECT_NE(one.GetIV(), other.GetIV()) << "drawn at random";
  // The vector passed in replaces the one drawn, which is how two connections come to share the
  // same one.
  one.SetupKey(other.GetIV());
  EXPECT_EQ(one.GetIV(), other.GetIV());
}

TEST(JFSocketTest, TheLanTestSocketRunsOnlyWithTheDebugSwitch) {
  testsupport::TcpPeer peer;
  // Host and port have to be in the settings before GetInstance first creates the socket.
  engine::Settings::SetString("JFSocket.Host", "127.0.0.1");
  engine::Settings::SetInt("JFSocket.Port", peer.port());
  // Both debug switches are global to the process, so their old values are kept here and put back
  // at the end.
  const bool debug = Ulvat::DebugMode::active();
  Ulvat::DebugMode::SetIsDebug(false);
  EXPECT_EQ(JFSocket::GetInstance(), nullptr);

  testsupport::LogCapture log;
  const bool logging = Ulvat::DebugMode::activeLog();
  Ulvat::DebugMode::SetIsLog(true);
  Ulvat::DebugMode::SetIsDebug(true);
  JFSocket* socket = JFSocket::GetInstance();
  ASSERT_NE(socket, nullptr);
  ASSERT_TRUE(peer.Accept());
  EXPECT_TRUE(socket->connected());
  socket->SendMessage(std::string("hi"));
  EXPECT_EQ(peer.Receive(2), (Bytes{'h', 'i'}));
  // Two int32 fields make 8 bytes, the length looked for in the log. The bytes on the wire are not
  // the structure's own but the fixed text "1234".
  struct Plain {
    int32_t a = 1, b = 2;
  };
  socket->SendMessage(Plain{});
  EXPECT_EQ(peer.Receive(4), (Bytes{'1', '2', '3', '4'})) << "a structure sends the line's test text";
  EXPECT_TRUE(log.Contains("data len 8"));
  socket->SendMessage(JFPackage::WorldPackage{"not plain"});
  EXPECT_TRUE(log.Contains("StructToBytes->")) << "a structure that is not plain bytes is refused";
  ASSERT_TRUE(peer.Send({'y', 'o'}));
  // The step is empty: incoming data is read and logged without the test driving the socket.
  EXPECT_TRUE(Until([] {}, [&] { return log.Contains("yo"); })) << "what arrives is logged";
  socket->Closed();
  EXPECT_FALSE(socket->connected());
  EXPECT_TRUE(peer.ClientClosed());
  JFSocket::Release();
  Ulvat::DebugMode::SetIsDebug(debug);
  Ulvat::DebugMode::SetIsLog(logging);
  engine::Settings::DeleteKey("JFSocket.Host");
  engine::Settings::DeleteKey("JFSocket.Port");
}

}  // namespace
