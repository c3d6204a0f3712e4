/*
 * Measures and paints single lines of text with SDL_ttf, using one shared face for each weight.
 * Measuring works at density 1, so widths do not depend on the display, while painting derives its
 * density from the height asked for. The shared face is resized on demand, so a pointer from open
 * holds its size only until the next request for that weight.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-%s.ttc";
constexpr long kSimplifiedChineseFace = 2;
constexpr float kLineHeightInEms = 1.25;
/// Puts the middle of a Chinese character in the middle of its line.
constexpr float kBaselineInEms = 1.0;
constexpr float kOutlineWidth = 1.5;

/// One open face serves every size: each copy of this large font would cost megabytes.
class Face {
public:
    explicit Face(const char* weight) {
        const std::string path = format(kFontFile, weight);
        if (TTF_Init() == 0) font_ = TTF_OpenFontIndex(path.c_str(), points_, kSimplifiedChineseFace);
        if (!font_) {
            log::missing("font", path);
            return;
        }
        // Hinting would round the advances, and a text's width would then depend on the window's size.
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }

    TTF_Font* at(float size, float density) {
        // At 72 dpi a point is one pixel, so size 20 at density 2 becomes 20 points at 144 dpi, or
        // 40 pixels to the em.
        const int points = std::max<int>(1, std::lround(size)), dpi = std::max<int>(1, std::lround(72 * density));
        // Skipped when nothing changes, because a new size makes SDL_ttf drop its cached glyphs.
        if (font_ && (points != points_ || dpi != dpi_)) TTF_SetFontSizeDPI(font_, points_ = points, dpi, dpi_ = dpi);
        return font_;
    }

private:
    TTF_Font* font_ = nullptr;
    int points_ = 12, dpi_ = 72;
};

TTF_Font* open(const Font& font, float density = 1) {
    if (font.bold) {
        // Opened on the first bold text, so a program without any never loads this file.
        static Face bold("Bold");
        return bold.at(font.size, density);
    }
    static Face regular("Regular");
    return regular.at(font.size, density);
}

// Rounded up to whole units: an outlined text gets 2 on each side, which width, fittingBytes and
// paintLine must all count alike.
float margin(const Font& font) {
    return font.outlined ? std::ceil(kOutlineWidth) : 0;
}

// The shade multiplies white glyphs: 30 makes them nearly black for the outline, 255 leaves them
// white.
void stamp(SDL_Surface& glyphs, SDL_Surface& target, int x, int y, uint8_t shade) {
    SDL_Rect place{x, y, 0, 0};
    SDL_SetSurfaceColorMod(&glyphs, shade, shade, shade);
    SDL_BlitSurface(&glyphs, nullptr, &target, &place);
}

Surface paintLine(const Font& font, const std::string& text, int width, int height) {
    // Size 20 has a line height of 25, so a height of 50 pixels means density 2.
    const float density = height / font.lineHeight();
    TTF_Font* face = open(font, density);
    const Surface glyphs =
        face ? adoptSurface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255})) : nullptr;
    if (!glyphs) return blankSurface(width, height);

    const int x = std::lround(margin(font) * density);
    // SDL_ttf puts the baseline one ascent below the surface's top, so taking the ascent off lands
    // it at the wanted height: 40 pixels for size 20 at density 2.
    const int y = std::lround(font.size * kBaselineInEms * density) - TTF_FontAscent(face);
    // Rounding can make the text a little wider than its measure; one pixel of that is blank and can go.
    Surface line = blankSurface(std::max(width, glyphs->w + 2 * x - 1), height);
    if (font.outlined) {
        // At density 2 the outline reaches 3 pixels; at 0.5 it would truncate to 0, so it is held
        // at 1.
        const int reach = std::max<int>(1, kOutlineWidth * density);
        // Without blending, the clear pixels of each stamp would wipe out the ones before it.
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        for (const int dx : {-reach, 0, reach}) {
            for (const int dy : {-reach, 0, reach}) stamp(*glyphs, *line, x + dx, y + dy, 30);
        }
        // Last, so that the white text covers the dark copies.
        stamp(*glyphs, *line, x, y, 255);
    } else {
        paste(*glyphs, *line, x, y);
    }
    return resampled(std::move(line), width, height);
}

}  // namespace

float Font::lineHeight() const {
    return std::ceil(size * kLineHeightInEms);
}

float Font::width(const std::string& text) const {
    int pixels = 0;
    if (TTF_Font* face = open(*this)) TTF_SizeUTF8(face, text.c_str(), &pixels, nullptr);
    // An empty text, or a font that did not open, measures 0 with no margin added.
    return pixels > 0 ? pixels + 2 * margin(*this) : 0;
}

size_t Font::fittingBytes(const std::string& text, float width) const {
    int characters = 0;
    if (TTF_Font* face = open(*this)) {
        TTF_MeasureUTF8(face, text.c_str(), std::max(1.0f, width - 2 * margin(*this)), nullptr, &characters);
    }
    auto end = text.begin();
    // Steps over whole code points, and over one even when none fits, so a caller that breaks
    // lines always advances. Only an empty text gives 0.
    for (int i = std::max(characters, 1); i > 0 && end != text.end(); --i) utf8::unchecked::next(end);
    return end - text.begin();
}

std::shared_ptr<Texture> Font::texture(const std::string& text) const {
    // The style comes before the text in the key: size 20, bold and not outlined gives "text 20 1
    // 0 " and then the text. Font and text are captured by value because painting happens after
    // this call.
    return Texture::cached(format("text %g %d %d ", size, bold, outlined) + text, [&] {
        return std::make_shared<Texture>(Size{width(text), lineHeight()}, [font = *this, text](int width, int height) {
            return paintLine(font, text, width, height);
        });
    });
}

}  // namespace engine
