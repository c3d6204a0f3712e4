#pragma once

/// How a screen opens one that lies above it in the include order. Defined in startup/SceneRoutes.cpp.
namespace routes {}  // namespace routes
