#include "app/startup/HuanYingStartLayer.h"

#include "account/DownloadFileInfoManager.h"
#include "account/login/DDZSelectTecentLoginLayer.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr char kHealthNotice[] =
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。";
constexpr int kNoticeZ = 100;
constexpr double kWelcomeSeconds = 3.0;
constexpr double kFadeSeconds = 1.0;

}  // namespace

Scene* HuanYingStartLayer::scence() {
    return Scene::holding(make<HuanYingStartLayer>());
}

HuanYingStartLayer::HuanYingStartLayer() {
    addChild(loadLayout("huanyingyemian.csb"));
    addChildAt(make<Label>(kHealthNotice, 20, kBlack, Label::kRegular), {650, 50}, kNoticeZ)
        ->setAlignment(Align::Center);
    runAction(act::sequence({act::delay(kWelcomeSeconds), act::call([this] { FD_ChangeToLoading(); })}));

    ZJHGLobalData::GetInstace()->InitRead_Server_Config_Login_Type_Data();
    ZJHGLobalData::GetInstace()->InitLoadAppSecretInfo();
    DownloadFileInfoManager::GetInstance()->DownloadAppSecretLocal();
}

void HuanYingStartLayer::FD_ChangeToLoading() {
    Login_Use_Weixin_Login_Type();
}

void HuanYingStartLayer::Login_Use_Weixin_Login_Type() {
    Director::instance().replaceScene(DDZSelectTecentLoginLayer::scence(), kFadeSeconds);
}
