/*
 * Ties one connection to the component's life: Awake builds it and subscribes to its events,
 * enabling starts a connect, Update drives it and disabling closes it. A lost connection reaches
 * the component through the Closed event, while WatchConnect deals with a connect that fails.
 */
#include "platform/net/NetworkInstance.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "core/logging/Logger.h"
#include "platform/NetworkSettings.h"
#include "platform/net/ProtocolConfig.h"

namespace Project::Net {
using Zelt::Net::SocketState;

void NetworkInstance::Awake() {
  instance_ = engine::Ref<NetworkInstance>(this);
  ProtocolConfig::Init();
  // An address or port set before Awake wins over the settings; empty and 0 count as not set.
  if (address.empty()) address = platform::NetworkSetting("Network.Address", "netAddress");
  if (port == 0) port = platform::NetworkSettingInt("Network.Port", "netPort", 0);
  connection_ = std::make_unique<TCPConnectionAsync>();
  subscriptions_.push_back(connection_->MessageReceived.Subscribe(
      [this](const PacketObject& packet, int32_t, TCPConnectionAsync&) {
        // A packet that did not decode carries no message and goes no further than this.
        if (packet.message) receiveHandler.Raise(*packet.message);
      }));
  subscriptions_.push_back(connection_->Closed.Subscribe([this] {
    core::Logger::Log(std::string("network: ") + kClosed);
    SetEnabled(false);
  }));
}

void NetworkInstance::OnEnable() {
  Connect();
}

bool NetworkInstance::connected() const {
  return connection_ && connection_->state() == SocketState::Connected;
}

void NetworkInstance::Connect() {
  if (connected()) return;
  // Ends a watch left from an earlier attempt, so two tasks do not follow the same connection.
  StopAllTasks();
  if (!connection_) {
    SetEnabled(false);
    return;
  }
  connection_->BeginConnect(address, port);
  StartTask(WatchConnect());
}

engine::Task NetworkInstance::WatchConnect() {
  co_await engine::Frames(1);
  while (connection_->state() == SocketState::Connecting) co_await engine::Frames(1);
  if (connection_->state() == SocketState::Connected) {
    core::Logger::Log(std::string("network: ") + kConnected);
    co_return;
  }
  connection_->Update();  // closes it
  SetEnabled(false);
}

void NetworkInstance::Update() {
  if (connection_) connection_->Update();
}

void NetworkInstance::OnDisable() {
  StopAllTasks();
  if (connection_) connection_->Close();
}

void NetworkInstance::OnDestroy() {
  // The handlers capture this, so the subscriptions go before the connection that raises the
  // events.
  subscriptions_.clear();
  connection_.reset();
  // A component that woke later may have taken the reference over; it is cleared only by its
  // current holder.
  if (instance_.get() == this) instance_.reset();
}

bool NetworkInstance::SendProtocol(int32_t sessionID, const google::protobuf::Message& message) {
  if (!connected()) return false;
  // The true that follows says the message was handed to the connection, not that it arrived.
  connection_->SentProtocol(sessionID, message);
  return true;
}

std::string NetworkInstance::GetIPAddress() {
  char name[256] = {};
  // One byte is held back so that a name cut to fit still ends in a zero.
  if (::gethostname(name, sizeof name - 1) != 0) return "";
  addrinfo hints{};
  // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return "";
  char text[INET_ADDRSTRLEN] = {};
  const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  const bool ok = ::inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text) != nullptr;
  ::freeaddrinfo(found);
  return ok ? text : "";
}

}  // namespace Project::Net
