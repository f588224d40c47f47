#pragma once
// The states of a connection. Closing: it failed or is ending, and the next update closes it.
#include <cstdint>

namespace Zelt::Net {

enum class SocketState : int32_t { Closing = 0, Closed = 1, Connecting = 2, Connected = 3, Running = 4 };

}  // namespace Zelt::Net
