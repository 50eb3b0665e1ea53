#pragma once
// The sockets of each kind, one unit each (they are the heaviest of the tree to compile); WebSocket
// picks one by the address's scheme.

#include "engine/net/WebSocket.h"

#include <memory>

namespace engine::net {

std::unique_ptr<WebSocket> CreatePlainWebSocket(); // ws
std::unique_ptr<WebSocket> CreateTlsWebSocket();   // wss

} // namespace engine::net
