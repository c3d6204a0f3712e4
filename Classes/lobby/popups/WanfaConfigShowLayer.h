#pragma once

#include <map>

#include "engine/platform/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "lobby/popups/HallPopUp.h"
#include "net/HttpUtils.h"

/// The rules (wanfa): three tabs, each a long picture from the web host. The pictures are kept, so that they show at
/// once the next time and only those with a new address are fetched again. Tabs count from 1.
class WanfaConfigShowLayer : public HallPopUp {
public:
    static WanfaConfigShowLayer* create();
    WanfaConfigShowLayer();

private:
    struct Tab {
        engine::Button* button = nullptr;
        engine::ScrollView* page = nullptr;
        bool hasPicture = false;
        /// Remembered only when its picture has come.
        std::string awaitedUrl;
    };

    void InitCreateAllChildLayers(engine::Node& buttons);
    /// Shows the tab's saved picture. False when there is none that can be read.
    bool LoadImagePic(int tab);
    void ShowTabIndex(int tab);
    void OnChangeTab(const engine::Button& sender) { ShowTabIndex(sender.tag()); }

    void onGetHelpConfigCallBack(const HttpEventData& event);
    void refreshPicture(int tab, const std::string& url);
    void onGetHelpDownloadCallBack(const HttpEventData& event);

    std::map<int, Tab> tabs_;
    engine::NotificationCenter::Subscription configAnswers_, pictureAnswers_;
};
