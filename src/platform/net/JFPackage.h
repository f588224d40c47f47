#pragma once
// The record layouts of the developer's LAN test socket (JFSocket.h), and the cutting of what it
// receives into records: each an 8-byte header whose first two bytes are the record's length
// (little-endian), then that many bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace JFPackage {

struct WorldPackage {
  std::string h;
};

struct head {
  uint32_t nPackageSize = 0;
  uint32_t nMessageID = 0;
  int32_t nSessionID = 0;
};

struct MessageToServer {
  uint32_t id = 0;
  std::string nMessageID;
};

struct Mesg {
  head m_head;
  MessageToServer m_MessageToServer;
};

// The records one after another from the start, up to a length of 0 or less, or to a record
// that the bytes do not hold whole.
std::vector<WorldPackage> SplitPackages(const std::vector<uint8_t>& bytes);

}  // namespace JFPackage
