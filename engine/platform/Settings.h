#pragma once

#include <string>

/// A small key-value store in the writable folder. Every change is on disk when its call returns, so there is
/// nothing to flush. Engine thread only.
namespace engine::settings {

/// "" when there is no such key.
std::string getString(const std::string& key);
void setString(const std::string& key, const std::string& value);

/// False when there is no such key.
bool getBool(const std::string& key);
void setBool(const std::string& key, bool value);

}  // namespace engine::settings
