/*
 * Fetches a page, reduces its HTML to plain text and puts that text in one label on a scrolling
 * sheet. `loadUrl` shows a waiting text first; a successful response then goes through
 * `readableText`, where foreign elements are renamed, Gumbo builds a tree and `textBelow` walks
 * it. The waiting text, the result and the failure text all go through `show`, which replaces what
 * the content held.
 */
#include "engine/ui/WebView.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/HttpClient.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

// Parsing and laying out hold up the frame, so only the start of a huge page is shown.
constexpr size_t kLongestPage = 128 * 1024;
constexpr size_t kLongestText = 12 * 1024;
constexpr float kMargin = 20;
constexpr Color kInk{40, 40, 40};

constexpr GumboTag kUnseen[] = {GUMBO_TAG_HEAD, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_IFRAME};
constexpr GumboTag kOnOwnLine[] = {GUMBO_TAG_P,  GUMBO_TAG_DIV, GUMBO_TAG_BR,  GUMBO_TAG_HR,      GUMBO_TAG_LI,
                                   GUMBO_TAG_TR, GUMBO_TAG_H1,  GUMBO_TAG_H2,  GUMBO_TAG_H3,      GUMBO_TAG_H4,
                                   GUMBO_TAG_H5, GUMBO_TAG_H6,  GUMBO_TAG_PRE, GUMBO_TAG_SECTION, GUMBO_TAG_BLOCKQUOTE};

/// Any run of white space counts as one blank.
void appendWords(std::string& text, std::string_view words) {
    for (const char character : words) {
        if (!std::strchr(" \t\r\n", character)) {
            text += character;
        } else if (!text.empty() && text.back() != ' ' && text.back() != '\n') {
            text += ' ';
        }
    }
}

void endLine(std::string& text) {
    // Takes back a blank at the end of the line and adds no second break, so nested blocks leave
    // no empty lines.
    if (text.ends_with(' ')) text.pop_back();
    if (!text.empty() && text.back() != '\n') text += '\n';
}

/// Without recursion, since a page may nest as deeply as it likes.
std::string textBelow(const GumboNode* root) {
    // A null on the stack marks the end of a block: it is pushed before the block's children and
    // so popped after them.
    constexpr const GumboNode* kLineEnd = nullptr;
    std::string text;
    std::vector<const GumboNode*> pending{root};
    // The length is checked between nodes, so one long text can pass the limit; the final `substr`
    // cuts it back.
    while (!pending.empty() && text.size() < kLongestText) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (node == kLineEnd) {
            endLine(text);
        } else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
            appendWords(text, node->v.text.text);
        } else if (node->type == GUMBO_NODE_ELEMENT && !std::ranges::count(kUnseen, node->v.element.tag)) {
            const GumboElement& element = node->v.element;
            if (std::ranges::count(kOnOwnLine, element.tag)) {
                endLine(text);
                pending.push_back(kLineEnd);
            }
            if (element.tag == GUMBO_TAG_TD || element.tag == GUMBO_TAG_TH) appendWords(text, " ");
            // Pushed last to first, because the stack returns the latest first: children a, b go
            // in as b, a and come out as a, b.
            for (unsigned i = element.children.length; i > 0; --i) {
                pending.push_back(static_cast<const GumboNode*>(element.children.data[i - 1]));
            }
        }
    }
    if (text.ends_with('\n')) text.pop_back();
    return text.substr(0, kLongestText);
}

/// The parser aborts on some malformed SVG and MathML, so those elements become unknown ones.
std::string withoutForeignElements(std::string html) {
    for (size_t at = 0; (at = html.find('<', at)) != std::string::npos;) {
        if (html[++at] == '/') ++at;
        // "svg" becomes "xvg" and "math" becomes "xath" in opening and closing tags alike, so the
        // pairs still match and the length stays the same.
        if (!strncasecmp(&html[at], "svg", 3) || !strncasecmp(&html[at], "math", 4)) html[at] = 'x';
    }
    return html;
}

std::string readableText(const std::string& body) {
    const std::string html = withoutForeignElements(body.substr(0, kLongestPage));
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* page = gumbo_parse_with_options(&options, html.data(), html.size());
    const std::string text = textBelow(page->root);
    gumbo_destroy_output(&options, page);
    return text;
}

}  // namespace

WebView::WebView(Size size) : ScrollView(size) {
    setAnchor(kAnchorMiddle);
    // A child of the view and not of its content, so the sheet stays when `show` clears the
    // content.
    addChild(make<ColorLayer>(kWhite, size), -1);
}

void WebView::loadUrl(const std::string& url) {
    show("正在加载…");
    // The view may be gone before the response comes, so the callback holds it weakly and then
    // does nothing.
    HttpClient::get(url, [view = WeakPtr<WebView>(this)](const HttpResponse& response) {
        if (view) view->show(response.succeeded() ? readableText(response.body) : "网页无法打开");
    });
}

void WebView::show(const std::string& text) {
    content()->removeAllChildren();
    Label* label = content()->addChildAt(make<Label>("", 26, kInk, Label::kRegular), {kMargin, kMargin});
    label->setAnchor({0, 0});
    label->setBox({size().width - 2 * kMargin, 0});
    label->setText(text);
    setContentHeight(label->size().height + 2 * kMargin);
}

}  // namespace engine
