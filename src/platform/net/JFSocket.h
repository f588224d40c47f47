#pragma once
// The developer's LAN test socket: one TCP connection to a machine on the developer's network
// (the settings "JFSocket.Host" and "JFSocket.Port", defaults in "config/network"), made with
// at most 5 s of waiting, that logs whatever the machine sends and sends it text. It exists only
// with the debug switch on: otherwise GetInstance answers nothing and no socket is opened.
//
// Its receiving thread only logs. Sends come from the main thread; closing cuts the socket (the
// receiving thread then ends), and the descriptor is closed when the instance is released.
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/net/JFPackage.h"

class JFSocket {
 public:
  static constexpr int kWaitMilliseconds = 5000;
  static constexpr size_t kReceiveBytes = 4096;

  // The one instance, connected on first use; nullptr unless the debug switch is on.
  static JFSocket* GetInstance();
  // Closes and forgets the instance (the end of the program, a test).
  static void Release();
  ~JFSocket();

  void SendMessage(const std::string& text);
  // The structure's bytes are worked out and counted; the four characters "1234" go out as a
  // test of the line. A structure that is not plain bytes is refused.
  template <class T>
  void SendMessage(const T& structure) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::vector<unsigned char> bytes(sizeof(T));
      std::memcpy(bytes.data(), &structure, sizeof(T));
      SendStructure(bytes.size());
    } else {
      LogStructError("the structure is not plain bytes");
    }
  }
  void Closed();

  bool connected() const { return connected_; }
  std::vector<JFPackage::WorldPackage> worldPackages() const;

 private:
  JFSocket(const std::string& host, int port);
  void ReceiveLoop();
  void SendStructure(size_t byteCount);
  static void LogStructError(const std::string& error);
  // Sends every byte within the wait; false (the socket then closed) when the wait ran out.
  enum class SendResult { Sent, TimedOut, Failed };
  SendResult SendAll(const char* data, size_t size);

  int fd_ = -1;
  std::atomic<bool> connected_{false};
  std::thread receiver_;
  mutable std::mutex mutex_;
  std::vector<JFPackage::WorldPackage> worldPackages_;
  static inline std::unique_ptr<JFSocket> instance_;
};
