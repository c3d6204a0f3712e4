#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Text, white unless coloured. It takes the size of its text, which may be any bytes at all.
class Label : public Node {
public:
    /// Every font name stands for the one CJK font; a name with "Bold" in it gets its bold weight.
    static constexpr const char* kRegular = "Arial";
    static constexpr const char* kBold = "Helvetica-Bold";

    Label() : Label("", 24) {}
    Label(const std::string& text, float fontSize, Color color = kWhite, const std::string& fontName = kBold);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float fontSize);
    /// How wide one line of valid UTF-8 would be in this label.
    float widthOf(const std::string& line) const;
    /// The middle of the last line's right edge, for text that starts at the top left.
    Vec2 endOfText() const;

    /// Wraps the lines at the box's width and cuts off what passes its height. A side of 0 follows the text.
    void setBox(Size box);
    /// Keeps a long text, such as a nickname, within a width by showing only its start and "…". 0 is no limit.
    void setMaxWidth(float width);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    /// A thin dark edge that keeps light text legible on any ground.
    void setOutlined(bool outlined);

protected:
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;

private:
    void layOut();

    std::string text_;
    float fontSize_;
    bool bold_;
    bool outlined_ = false;
    Size box_;
    float maxWidth_ = 0;
    Align align_ = Align::Left;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    std::vector<std::shared_ptr<Texture>> lines_;
};

}  // namespace engine
