#pragma once

#include <memory>
#include <string>

namespace engine {

class Texture;

/// The one CJK font, in a size and style. Texts are single lines of valid UTF-8.
struct Font {
    float size;
    bool bold;
    bool outlined;

    float lineHeight() const;
    float width(const std::string& text) const;
    /// How many bytes of the text fit in a width: whole characters, and at least one.
    size_t fittingBytes(const std::string& text, float width) const;
    /// The text in white, rasterised at whatever size it is shown.
    std::shared_ptr<Texture> texture(const std::string& text) const;
};

}  // namespace engine
