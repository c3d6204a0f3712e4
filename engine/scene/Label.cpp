#include "engine/scene/Label.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kEllipsis = "…";

/// Valid UTF-8 whose only control character is the newline.
std::string printable(const std::string& text) {
    std::string valid = utf8::replace_invalid(text);
    std::erase(valid, '\r');
    std::ranges::replace_if(
        valid, [](unsigned char c) { return c < ' ' && c != '\n'; }, ' ');
    return valid;
}

bool startsWithClosingMark(std::string_view text) {
    constexpr std::string_view kMarks[] = {"，", "。", "、", "！", "？", "；", "：", "）", ",", ".", "!", "?", ")"};
    return std::ranges::any_of(kMarks, [&](std::string_view mark) { return text.starts_with(mark); });
}

/// Where a line ends: not inside a Latin word and not before a closing mark, unless there is no other place.
size_t lineEnd(const Font& font, const std::string& text, float width) {
    const size_t fitting = font.fittingBytes(text, width);
    if (fitting == text.size()) return fitting;
    const auto isLatin = [&](size_t at) { return std::isalnum(static_cast<unsigned char>(text[at])) != 0; };
    for (size_t end = fitting; end > 0; --end) {
        const bool insideCharacter = (text[end] & 0xC0) == 0x80;
        const bool insideWord = isLatin(end - 1) && isLatin(end);
        if (!insideCharacter && !insideWord && !startsWithClosingMark(std::string_view(text).substr(end))) return end;
    }
    return fitting;
}

std::vector<std::string> breakIntoLines(const Font& font, const std::string& text, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string rest; std::getline(paragraphs, rest);) {
        do {
            const size_t end = width > 0 ? lineEnd(font, rest, width) : rest.size();
            lines.push_back(rest.substr(0, end));
            rest.erase(0, rest.find_first_not_of(' ', end));
        } while (!rest.empty());
    }
    return lines;
}

std::string shortened(const Font& font, const std::string& line, float width) {
    if (width <= 0 || font.width(line) <= width) return line;
    return line.substr(0, font.fittingBytes(line, width - font.width(kEllipsis))) + kEllipsis;
}

/// Where something starts in a space with `slack` to spare. Both kinds of alignment run start, middle, end.
float offset(auto alignment, float slack) {
    return slack * static_cast<int>(alignment) / 2;
}

}  // namespace

Label::Label(const std::string& text, float fontSize, Color color, const std::string& fontName)
    : text_(text), fontSize_(fontSize), bold_(fontName.find("Bold") != std::string::npos) {
    setAnchor(kAnchorMiddle);
    setColor(color);
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    layOut();
}

float Label::widthOf(const std::string& line) const {
    return Font{fontSize_, bold_, outlined_}.width(line);
}

void Label::setBox(Size box) {
    box_ = box;
    layOut();
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    layOut();
}

void Label::setAlignment(Align horizontal, VerticalAlign vertical) {
    align_ = horizontal;
    verticalAlign_ = vertical;
}

void Label::setOutlined(bool outlined) {
    outlined_ = outlined;
    layOut();
}

Vec2 Label::endOfText() const {
    if (lines_.empty()) return {0, size().height / 2};
    const float lineHeight = Font{fontSize_, bold_, outlined_}.lineHeight();
    return {lines_.back()->size().width, size().height - (static_cast<float>(lines_.size()) - 0.5f) * lineHeight};
}

void Label::layOut() {
    const Font font{fontSize_, bold_, outlined_};
    Size size;
    lines_.clear();
    for (const std::string& line : breakIntoLines(font, printable(text_), box_.width)) {
        if (box_.height > 0 && !lines_.empty() && size.height + font.lineHeight() > box_.height) break;
        lines_.push_back(font.texture(shortened(font, line, maxWidth_)));
        size = {std::max(size.width, lines_.back()->size().width), size.height + font.lineHeight()};
    }
    setSize({box_.width > 0 ? box_.width : size.width, box_.height > 0 ? box_.height : size.height});
}

void Label::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    if (lines_.empty()) return;
    float y = size().height - offset(verticalAlign_, size().height - lines_.size() * lines_.front()->size().height);
    for (const auto& line : lines_) {
        y -= line->size().height;
        const Vec2 corner{offset(align_, size().width - line->size().width), y};
        renderer.draw(*line, toScreen, {corner, line->size()}, color(), opacity);
    }
}

}  // namespace engine
