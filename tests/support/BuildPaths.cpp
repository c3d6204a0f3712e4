/*
 * Turns the BUILD_ROOT that the build defines into a path.
 */
#include "tests/support/BuildPaths.h"

std::filesystem::path buildRoot() {
    return BUILD_ROOT;
}
