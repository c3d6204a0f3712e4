#include "lobby/popups/WanfaConfigShowLayer.h"

#include <rapidjson/document.h>

#include "app/DebugLog.h"
#include "app/LaunchSettings.h"
#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "lobby/LobbyRecords.h"

using namespace engine;

namespace {

constexpr char kConfigTag[] = "HTTP_SELF_HELPCONFIG";
constexpr const char* kTabButtons[kRulesPictureCount] = {"Button_csmj", "Button_tdh", "Button_tdh_0"};
constexpr int kEdition = 2;
constexpr int kPageZ = 20;
constexpr int kPageTag = 11;
constexpr int kPictureTag = 10086;

std::string urlKey(int tab) {
    return format("help_url%d_%d", kEdition, tab);
}

std::string pathKey(int tab) {
    return format("help_save_path%d_%d", kEdition, tab);
}

}  // namespace

WanfaConfigShowLayer* WanfaConfigShowLayer::create() {
    return make<WanfaConfigShowLayer>();
}

WanfaConfigShowLayer::WanfaConfigShowLayer() {
    // The panel covers the hall nearly whole, so it needs no black under it.
    Node* layout = addChild(loadLayout("rule.csb"), 1);
    layout->require<Button>("button_exit")->onClick([this] { onMenuClose(); });
    layout->require("Node_chaoshan")->setVisible(true);
    layout->require("Node_jieshi")->setVisible(false);
    layout->require("Node_xunwu")->setVisible(false);
    InitCreateAllChildLayers(*layout->require("Node_chaoshan"));
    ShowTabIndex(1);

    configAnswers_ = NotificationCenter::subscribe<HttpEventData>(
        kConfigTag, [this](const HttpEventData& event) { onGetHelpConfigCallBack(event); });
    pictureAnswers_ = NotificationCenter::subscribe<HttpEventData>(
        HttpUtils::kHelpPictureSaved, [this](const HttpEventData& event) { onGetHelpDownloadCallBack(event); });
    HttpUtils::getInstance()->requestHttp(LaunchSettings::current().webUrl(kRulesConfigPath), kConfigTag);
}

void WanfaConfigShowLayer::InitCreateAllChildLayers(Node& buttons) {
    for (int number = 1; number <= kRulesPictureCount; ++number) {
        Tab& tab = tabs_[number];
        tab.button = buttons.require<Button>(kTabButtons[number - 1]);
        tab.button->setTag(number);
        tab.button->onClick([this, &tab] { OnChangeTab(*tab.button); });
        tab.page = addChildAt(make<ScrollView>(Size{910, 480}), {710, 330}, kPageZ, kPageTag);
        tab.page->setAnchor(kAnchorMiddle);
        LoadImagePic(number);
    }
}

bool WanfaConfigShowLayer::LoadImagePic(int tab) {
    const std::string path = settings::getString(pathKey(tab));
    Sprite* picture = path.empty() ? nullptr : Sprite::fromFile(path);
    tabs_[tab].hasPicture = picture != nullptr;
    if (!picture) return false;
    ScrollView& page = *tabs_[tab].page;
    page.content()->removeAllChildren();
    page.content()->addChild(picture, 0, kPictureTag)->setAnchor({0, 0});
    page.setContentHeight(picture->size().height);
    return true;
}

void WanfaConfigShowLayer::ShowTabIndex(int tab) {
    for (const auto& [number, each] : tabs_) {
        each.page->setVisible(number == tab);
        each.button->setEnabled(number != tab);
    }
}

void WanfaConfigShowLayer::onGetHelpConfigCallBack(const HttpEventData& event) {
    if (event.result != 1) return;
    rapidjson::Document config;
    // Iterative, because a deeply nested answer would overflow the stack.
    if (config.Parse<rapidjson::kParseIterativeFlag>(event.text.c_str()).HasParseError()) {
        return log::debug(kLogTag, "GetJsonParseError=%d\n", config.GetParseError());
    }
    // Read as an object or a text, an answer of another shape would trip the parser's checks and stop the game.
    if (!config.IsObject()) return;
    for (int tab = 1; tab <= kRulesPictureCount; ++tab) {
        const std::string name = format("help%d", tab);
        if (config.HasMember(name.c_str()) && config[name.c_str()].IsString())
            refreshPicture(tab, config[name.c_str()].GetString());
    }
}

void WanfaConfigShowLayer::refreshPicture(int tab, const std::string& url) {
    // A saved file that is no picture, as when the host served something else at that address, is fetched again.
    if (tabs_[tab].hasPicture && url == settings::getString(urlKey(tab))) return;
    tabs_[tab].awaitedUrl = url;
    HttpUtils::create()->downLoadHelpPic(url, HttpUtils::intToString(tab));
}

void WanfaConfigShowLayer::onGetHelpDownloadCallBack(const HttpEventData& event) {
    const int tab = HttpUtils::stringToInt(event.tag);
    if (event.result != 1 || !tabs_.contains(tab)) return;
    settings::setString(pathKey(tab), event.text);
    // Kept before its picture came, an address whose download failed would leave the old picture for good.
    if (LoadImagePic(tab)) settings::setString(urlKey(tab), tabs_[tab].awaitedUrl);
}
