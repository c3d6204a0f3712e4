/*
 * Fills the card once, when it is built, from the logged-in player's record and the address that
 * the hall's manager holds for that id. Later changes to the room cards do not show until the card
 * is opened again.
 */
#include "lobby/popups/SRMJUserInfoLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "engine/Engine.h"
#include "lobby/LobbyPlayer.h"
#include "widgets/UserIconSprite.h"

using namespace engine;

namespace {

constexpr int kAvatarZ = 9;

void addAvatar(Node& layout) {
    // Without a downloaded picture, the default face is placed in the middle of a frame instead,
    // so the card still has a portrait.
    if (UserIconSprite* avatar = makeDownloadedAvatar()) {
        layout.addChildAt(avatar, {430, 378}, kAvatarZ)->setEnabled(false);
    } else {
        Sprite* frame = layout.addChildAt(make<Sprite>(kAvatarFramePicture), {430, 390}, kAvatarZ);
        frame->addChildAt(make<Sprite>(defaultFacePicture()), frame->size().middle(), kAvatarZ);
    }
}

}  // namespace

SRMJUserInfoLayer* SRMJUserInfoLayer::create() {
    return make<SRMJUserInfoLayer>();
}

SRMJUserInfoLayer::SRMJUserInfoLayer() {
    // The black beneath is 150, a little darker than the default of 128.
    Node* layout = initLayer("person.csb", "btn_exit_1", 150);
    const CLoginedUserInfo& player = lobbyPlayer();
    const std::string address = ZJHUserInfoLogicManager::GetInstance()->GetServerResponsedIPByUser(player.getUserID());
    layout->require<Label>("Text_per_user")->setText(player.getNickName());
    // Unsigned as on the wire: an id from 2^31 up would show as a negative number, unlike the hall's.
    layout->require<Label>("Text_per_ID")->setText(format("ID:%u", player.getUserID()));
    layout->require<Label>("Text_per_IP")->setText(format("IP:%s", address.c_str()));
    layout->require<Label>("Text_per_IP_0")->setText(format("%d", player.GetJifenPai()));
    addAvatar(*layout);
}
