#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// The readable text of an http or https page, on a white sheet that scrolls. It runs no script and follows no link.
/// Its position is its middle.
class WebView : public ScrollView {
public:
    explicit WebView(Size size);

    void loadUrl(const std::string& url);

private:
    void show(const std::string& text);
};

}  // namespace engine
