#include "app/SceneRoutes.h"

namespace routes {}  // namespace routes
