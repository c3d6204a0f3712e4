#include "app/SceneRoutes.h"

namespace routes {

void openHall(bool /*reenterRoom*/, bool /*restartMusic*/, float /*fadeSeconds*/) {
    // TODO(wire): replace the running scene by MaJiangHallLayer::scene(reenterRoom, restartMusic), fading when asked
}

}  // namespace routes
