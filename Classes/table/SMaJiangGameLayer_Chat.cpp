// Typed chat, quick phrases and emoticons. The player's own show only when the service has relayed them.

#include "app/BackGroundSoundUtils.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "room/chat/ChatRecords.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

namespace {

constexpr Size kBubbleSize{340, 100};
// Leaves a margin inside the bubble of 22 on the left and right, (340 - 296) / 2, and 12 above and
// below, (100 - 76) / 2.
constexpr Size kBubbleTextSize{296, 76};
constexpr float kBubbleFontSize = 24;
constexpr float kSmallestFontSize = 14;

/// A long text is wrapped, and then made smaller, until it stays inside the bubble; a box wider than the bubble would
/// let it run out over the table.
Label* bubbleText(const std::string& text) {
    auto* label = make<Label>(text, kBubbleFontSize, kBlack);
    label->setAlignment(Align::Center, VerticalAlign::Center);
    label->setBox({kBubbleTextSize.width, 0});
    // The width is fixed and the height given as 0 while measuring, so the loop sees how tall the
    // wrapped text is. Sizes run 24, 22, 20, 18, 16, 14; at 14 it stops even if the text is still
    // too tall. The full box is set only afterwards, as it would otherwise hide the real height.
    while (label->size().height > kBubbleTextSize.height && label->fontSize() > kSmallestFontSize) {
        label->setFontSize(label->fontSize() - 2);
    }
    label->setBox(kBubbleTextSize);
    return label;
}

}  // namespace

void SMaJiangGameLayer::OnMenuChat() {
    addPopUp(ZJHGameChatMsgInputLayer::create(this), table_z::kChatInput);
}

void SMaJiangGameLayer::OnMsgChatSelResult(int kind, int id, const std::string& text) {
    // Everything that isn't typed travels as a kind and an id; the text is dropped, and each
    // receiver looks up its own words or picture by id.
    if (kind != chat_kind::kTyped) {
        const CMD_MJ_Client_Chat_Phrase request{kind, id};
        return send(request.kCommand, bytesOf(request));
    }
    CMD_MJ_Client_Chat_Text request;
    request.text.assign(text, request.kMaxTextBytes);
    send(request.kCommand, bytesOf(request));
}

void SMaJiangGameLayer::OnGameServerResponseChatData(uint32_t userId, int kind, int id, const std::string& text) {
    const MJNetChairInfo* seat = seatOfUser(userId);
    // A message from a user without a seat here is ignored, and so is a kind not listed below.
    if (!seat) return;
    switch (kind) {
        case chat_kind::kTyped: return showBubble(*seat, text);
        case chat_kind::kPhrase: return sayPhrase(*seat, id);
        case chat_kind::kEmoticon: return showEmoticon(*seat, id);
    }
}

MJNetChairInfo* SMaJiangGameLayer::seatOfUser(uint32_t userId) const {
    // Gives null when there is no table, so callers must check the result.
    return pNetTable ? pNetTable->GetChairInfoByUserId(userId) : nullptr;
}

SMaJiangGameLayer::BubblePlace SMaJiangGameLayer::GetChairGameChatPosAndType(const MJNetChairInfo& seat) const {
    const int slot = seat.GetRealIndex();
    // The right and top seats get the picture that points right. The position also depends on
    // whether a hand is in play, so it is worked out for each bubble.
    return {seat.GetChatPopupLayerPos(isHandInPlay()), slot == screen_slot::kRight || slot == screen_slot::kTop};
}

void SMaJiangGameLayer::showBubble(const MJNetChairInfo& seat, const std::string& text) {
    // One tag for each chair: a new bubble replaces the last one from the same chair and leaves
    // the other players' bubbles alone.
    const int tag = table_tag::kBubble + seat.GetChairID();
    removeChildByTag(tag);

    const BubblePlace place = GetChairGameChatPosAndType(seat);
    const char* picture = place.pointsRight ? "imges/gamechat/game_chat2.png" : "imges/gamechat/game_chat1.png";
    Node* bubble = addChildAt(make<Node>(), place.position, table_z::kChat, tag);
    bubble->addChildAt(make<NineSlice>(picture, kBubbleSize), {0, -5}, 70);
    bubble->addChild(bubbleText(text), 99);
    // The bubble removes itself after 3.2 seconds, so nobody has to keep a pointer to it.
    bubble->runAction(act::sequence({act::delay(3.0), act::fadeOut(0.2), act::removeSelf()}));
}

void SMaJiangGameLayer::sayPhrase(const MJNetChairInfo& seat, int id) {
    const ZJHGLobalData* phrases = ZJHGLobalData::GetInstace();
    const std::string text = phrases->GetSysDefineWordById(id, seat.getSex());
    // An id without words shows no bubble and plays no sound. The speaker's sex selects both the
    // words and the recording, so they must be asked for with the same value.
    if (text.empty()) return;
    showBubble(seat, text);
    BackGroundSoundUtils::GetInstance()->PlayEffect(phrases->GetSysDefineWordSoundFilename(id, seat.getSex()));
}

void SMaJiangGameLayer::showEmoticon(const MJNetChairInfo& seat, int id) {
    const std::string picture = ZJHGLobalData::GetSysDefineBiaoqingFilename(id);
    if (picture.empty()) return;
    // The emoticon stays for 3 seconds, 1.5 up and 1.5 back down, and the tag marks its chair as
    // busy for that time.
    const int tag = table_tag::kEmoticon + seat.GetChairID();
    // One that follows too soon only takes the last one away.
    if (Node* last = childByTag(tag)) return last->removeFromParent();

    addChildAt(make<Sprite>(picture), seat.GetBiaoqingPopupLayerPos(isHandInPlay()), table_z::kChat, tag)
        ->runAction(act::sequence({act::moveBy(1.5, {0, 15}), act::moveBy(1.5, {0, -15}), act::removeSelf()}));
    // The id is padded to two digits: 3 plays game_face_03.ogg. A request that only took the last
    // emoticon away never gets here and stays silent.
    BackGroundSoundUtils::GetInstance()->PlayEffect(format("music/gameface/game_face_%02d.ogg", id));
}
