/*
 * Builds a popup with a dimmed background, a panel with a close button, a title and one line per
 * topic, all in the constructor.
 */
#include "lobby/unused/SRMJGouMaiFangKaLayer.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "room/DialogParts.h"

using namespace engine;

namespace {

constexpr char kPublicAccount[] = "蓝雀互娱";
constexpr const char* kTopics[] = {"房卡咨询", "代理招募", "投诉举报"};
constexpr int kLineZ = 6;

}  // namespace

SRMJGouMaiFangKaLayer* SRMJGouMaiFangKaLayer::create() {
    return make<SRMJGouMaiFangKaLayer>();
}

SRMJGouMaiFangKaLayer::SRMJGouMaiFangKaLayer() {
    addChild(make<ColorLayer>(Color{0, 0, 0, 100}));
    Sprite* panel = addChildAt(make<Sprite>("imges/majinag/fangka/ui_goumai_1.png"), VisibleRect::center());
    const Size size = panel->size();
    panel->addChildAt(imageButton("imges/majinag/joinRoom/ui_jiaru_exit_1.png",
                                  "imges/majinag/joinRoom/ui_jiaru_exit_2.png", [this] { onMenuClose(); }),
                      {size.width - 15, size.height - 15});
    Sprite* title = addChild(make<Sprite>("imges/majinag/fangka/ui_goumai_2.png"), 1);
    // For a centred sprite this puts the title's top edge 30 below the panel's: with heights of
    // 600 and 60 the offset is 240, and 240 + 30 = 300 - 30.
    title->setPosition(VisibleRect::center() + Vec2{0, (size.height - title->size().height) / 2 - 30});

    // The title is a child of the layer, not of the panel, so its position serves the lines too.
    Vec2 place = title->position() - Vec2{260, 70};
    for (const char* topic : kTopics) {
        addChildAt(leftLabel(format("%s: 请关注公众号【%s】", topic, kPublicAccount), 30), place, kLineZ)
            ->setColor({83, 50, 10});
        place.y -= 50;
    }
}
