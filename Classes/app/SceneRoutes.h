#pragma once

#include <string>

class CEMajiangLayer_Event_Lisnter;
namespace engine {
class Node;
}

/// How a screen opens one that lies above it in the include order. Defined in startup/SceneRoutes.cpp.
namespace routes {

/// Replaces the running scene by the table of the room that the service at this address has seated the player in.
void openTable(const std::string& host, int port, const std::string& roomNumber);

/// Replaces the running scene by the hall. With `reenterRoom` the hall first asks whether the player is still seated.
void openHall(bool reenterRoom, bool restartMusic, float fadeSeconds = 0);

/// A room-entry layer without its spinner: it opens the table at which the player still sits, or else goes.
engine::Node* makeUnseenRoomReentry(CEMajiangLayer_Event_Lisnter& listener);

}  // namespace routes
