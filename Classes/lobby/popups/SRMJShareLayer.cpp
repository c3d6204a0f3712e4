/*
 * Offers two ways to share the same link, name and slogan, which differ only in the scene string
 * handed to the platform call: "0" for a friend, "1" for the timeline.
 */
#include "lobby/popups/SRMJShareLayer.h"

#include "app/JNIDataHelper.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

void share(const char* weChatScene) {
    JNIDataHelper::SendShareFriendOrQuan(weChatScene, ZJHGLobalData::Get_Share_To_Firend_Url(),
                                         ZJHGLobalData::GetMainMajiangName(), "最好玩的麻将，邀请朋友一起来开黑啦!");
}

}  // namespace

SRMJShareLayer* SRMJShareLayer::create() {
    return make<SRMJShareLayer>();
}

SRMJShareLayer::SRMJShareLayer() {
    Node* layout = initLayer("share.csb");
    // Both handlers are static and use nothing of the layer, so no pointer to it is bound.
    layout->require<Button>("Button_friend")->onClick(&onMenuShareFriend);
    layout->require<Button>("Button_3")->onClick(&onMenuShareQuan);
}

void SRMJShareLayer::onMenuShareFriend() {
    share("0");
}

void SRMJShareLayer::onMenuShareQuan() {
    share("1");
}
