#pragma once

#include <filesystem>

/// The project's build folder, which holds res/ and screens/.
std::filesystem::path buildRoot();
