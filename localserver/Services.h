#pragma once

namespace localserver {

class Server;

/// Gives the server everything that the game needs of it. Throws std::system_error when the web port is taken.
void addAllServices(Server& server);

}  // namespace localserver
