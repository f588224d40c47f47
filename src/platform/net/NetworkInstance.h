#pragma once
// The component that owns the game's one network connection: enabling it connects to `address`
// and `port` (the settings "Network.Address" and "Network.Port", defaults in "config/network"),
// disabling it closes the connection, and the connection closing disables it, so its enabled
// flag is the connection's switch. Received messages go out through receiveHandler. Nothing in
// the game enables one yet; it stands ready for the score service. Main thread.
#include <google/protobuf/message.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/net/TCPConnectionAsync.h"

namespace Project::Net {

class NetworkInstance : public engine::Component {
 public:
  static constexpr int32_t DefaultSessionId = -1;
  static constexpr const char* kClosed = "Closed";
  static constexpr const char* kConnected = "Connected";

  static NetworkInstance* instance() { return instance_.get(); }

  int32_t SessionId = DefaultSessionId;
  engine::Event<const google::protobuf::Message&> receiveHandler;
  std::string address;
  int port = 0;

  bool connected() const;
  void Connect();
  // False, and nothing sent, unless connected.
  bool SendProtocol(int32_t sessionID, const google::protobuf::Message& message);
  // The first IPv4 address of this host's name, or "".
  static std::string GetIPAddress();
  TCPConnectionAsync* connection() const { return connection_.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // From the next frame: once the connect has ended, a failed connection is closed and the
  // component turns itself off.
  engine::Task WatchConnect();

  std::unique_ptr<TCPConnectionAsync> connection_;
  std::vector<engine::Subscription> subscriptions_;
  static inline engine::Ref<NetworkInstance> instance_;
};

}  // namespace Project::Net
