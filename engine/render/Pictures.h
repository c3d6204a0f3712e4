#pragma once

#include <memory>
#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

class Texture;

/// Textures made of picture files.
namespace pictures {

/// Resources are PNG files with two pixels to the point. A missing one is logged and gives null.
std::shared_ptr<Texture> resource(const std::string& name);
/// A PNG or JPEG file from outside the game, one pixel to the point; null when it is missing, damaged or absurdly
/// large.
std::shared_ptr<Texture> file(const std::string& fullPath);

/// The picture scaled to fill the mask, and cut to its shape.
std::shared_ptr<Texture> masked(std::shared_ptr<Texture> picture, std::shared_ptr<Texture> mask);
/// The picture at another size, with corners of size `corner` left as they are.
std::shared_ptr<Texture> stretched(std::shared_ptr<Texture> picture, Size size, Size corner);

}  // namespace pictures
}  // namespace engine
