/*
 * Reads a JSON layout and builds its tree of nodes. loadLayout parses the file and hands the top
 * object to addChildren, which has makeNode pick a maker by type for each entry, applies the keys
 * that all nodes share, and descends into the entry's own children. Description refers to a JSON
 * value without copying it, so the parsed document must outlive the whole walk, as the local in
 * loadLayout does. An absent or mistyped key falls back to a default and does not stop the load.
 */
#include "engine/ui/LayoutLoader.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <map>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

/// One node of a layout. A key that is absent, or of another type, gives the fallback.
class Description {
public:
    explicit Description(const rapidjson::Value& value) : value_(value) {}

    std::string text(const char* key, const char* fallback = "") const {
        return at(key).IsString() ? at(key).GetString() : fallback;
    }
    float number(const char* key, float fallback = 0) const {
        return at(key).IsNumber() ? at(key).GetFloat() : fallback;
    }
    bool flag(const char* key, bool fallback) const { return at(key).IsBool() ? at(key).GetBool() : fallback; }

    template <class Pair>
    Pair pair(const char* key, Pair fallback = {}) const {
        const rapidjson::Value& list = at(key);
        // It takes exactly two numbers, or the fallback as a whole: [10] and [10, "a"] are both
        // refused.
        if (!list.IsArray() || list.Size() != 2 || !list[0].IsNumber() || !list[1].IsNumber()) return fallback;
        return {list[0].GetFloat(), list[1].GetFloat()};
    }

    Color color(const char* key, Color fallback) const {
        Color c;
        // Three pairs of digits are enough: "#ff8000" reads as 255, 128, 0 and leaves alpha as
        // Color sets it. An absent key gives an empty text, for which sscanf returns EOF, which is
        // below 3, so the fallback is used.
        return std::sscanf(text(key).c_str(), "#%2hhx%2hhx%2hhx%2hhx", &c.r, &c.g, &c.b, &c.a) >= 3 ? c : fallback;
    }

    /// An alignment, which is at the start unless the key says "center" or the word for the far end.
    template <class Alignment>
    Alignment alignment(const char* key, const char* farEnd) const {
        // Align and VerticalAlign must both number their values 0, 1, 2 from start to far end for
        // this cast to hold. Another word, such as "middle", counts as the start.
        return static_cast<Alignment>(text(key) == "center" ? 1 : text(key) == farEnd ? 2 : 0);
    }

    std::vector<Description> children() const {
        if (!at("children").IsArray()) return {};
        std::vector<Description> list;
        for (const rapidjson::Value& child : at("children").GetArray()) list.emplace_back(child);
        return list;
    }

private:
    // A missing key gives a null value, which fails the type tests of the callers and so leads
    // them to their fallbacks.
    const rapidjson::Value& at(const char* key) const {
        // Static, since a reference to it is returned.
        static const rapidjson::Value kAbsent;
        // RapidJSON requires an object for a member lookup, so that is tested first.
        return value_.IsObject() && value_.HasMember(key) ? value_[key] : kAbsent;
    }

    const rapidjson::Value& value_;
};

Node* makeText(const Description& d) {
    auto* label =
        make<Label>("", d.number("fontSize", 24), kWhite, d.flag("bold", true) ? Label::kBold : Label::kRegular);
    label->setBox(d.pair<Size>("box"));
    label->setMaxWidth(d.number("maxWidth"));
    label->setOutlined(d.flag("outlined", false));
    label->setAlignment(d.alignment<Align>("align", "right"), d.alignment<VerticalAlign>("verticalAlign", "bottom"));
    label->setText(d.text("text"));
    return label;
}

Node* makeButton(const Description& d) {
    auto* button = make<Button>(d.text("picture"), d.text("pressed"), d.text("disabled"));
    // Without the key it keeps the size that the normal picture gave. This has to precede title(),
    // which places the label in the middle of the current size.
    button->setSize(d.pair("size", button->size()));
    button->setEnabled(d.flag("enabled", true));
    // Calling title() would make a label, so a button without text is left without one.
    if (!d.text("text").empty()) {
        button->title()->setFontSize(d.number("fontSize", 28));
        button->title()->setColor(d.color("textColor", kWhite));
        button->title()->setText(d.text("text"));
    }
    return button;
}

Node* makeCheckBox(const Description& d) {
    auto* box = make<CheckBox>(d.text("picture"), d.text("mark"));
    box->setSelected(d.flag("selected", false));
    box->setEnabled(d.flag("enabled", true));
    return box;
}

Node* makeSlider(const Description& d) {
    auto* slider = make<Slider>(d.text("picture"), d.text("fill"), d.text("thumb"));
    slider->setPercent(d.number("percent"));
    return slider;
}

Node* makeScrollView(const Description& d) {
    // The size goes to the constructor because the clip window is set there; the later setSize in
    // addChildren does not touch that window.
    auto* view = make<ScrollView>(d.pair<Size>("size"));
    // By default the content is as tall as the view, which leaves nothing to scroll.
    view->setContentHeight(d.number("contentHeight", view->size().height));
    return view;
}

Node* makeNode(const Description& d) {
    // A frame starts with no size, since addChildren applies "size" right after the node is made.
    static const std::map<std::string, Node* (*)(const Description&)> kMakers = {
        {"node", [](const Description&) { return make<Node>(); }},
        {"color", [](const Description&) -> Node* { return make<ColorLayer>(); }},
        {"image", [](const Description& d) -> Node* { return make<Sprite>(d.text("picture")); }},
        {"frame",
         [](const Description& d) -> Node* { return make<NineSlice>(d.text("picture"), Size{}, d.number("inset")); }},
        {"text", makeText},
        {"button", makeButton},
        {"checkbox", makeCheckBox},
        {"slider", makeSlider},
        {"scroll", makeScrollView},
    };
    // An absent type means "node". An unknown one is logged and still gives a plain node, so that
    // its children are built too.
    const auto maker = kMakers.find(d.text("type", "node"));
    if (maker != kMakers.end()) return maker->second(d);
    log::missing("layout node type", d.text("type"));
    return make<Node>();
}

void addChildren(Node& parent, const Description& description) {
    for (const Description& d : description.children()) {
        Node* node = parent.addChildAt(makeNode(d), d.pair<Vec2>("at"), d.number("z"), d.number("tag", Node::kNoTag));
        node->setName(d.text("name"));
        // Here and for the size and color, the fallback is the node's present value, so an absent
        // key keeps what its class or maker set, such as the size of a sprite's picture.
        node->setAnchor(d.pair("anchor", node->anchor()));
        node->setSize(d.pair("size", node->size()));
        node->setScale(d.number("scale", 1));
        node->setRotation(d.number("rotation"));
        node->setVisible(d.flag("visible", true));
        node->setColor(d.color("color", node->color()));
        node->setOpacity(d.number("opacity", 255));

        const auto* view = dynamic_cast<ScrollView*>(node);
        // Children added to the view itself would stay put while its content scrolls.
        addChildren(view ? *view->content() : *node, d);
    }
}

}  // namespace

Node* loadLayout(const std::string& fileName) {
    Node* root = make<Layer>();
    rapidjson::Document document;
    // A file that cannot be read becomes an empty text, which RapidJSON reports as a parse error,
    // so one branch serves both missing and damaged files.
    if (document.Parse(files::read(files::find(fileName)).value_or("").c_str()).HasParseError()) {
        log::missing("layout", fileName);
    } else {
        addChildren(*root, Description(document));
    }
    return root;
}

}  // namespace engine
