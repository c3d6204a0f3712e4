#include "lobby/shop/MJShangchengLayer.h"

#include "engine/Engine.h"
#include "lobby/shop/ChongZhiConfirmMiddleDlg.h"
#include "lobby/shop/TradeRecords.h"

using namespace engine;

namespace {

constexpr int kPurchaseZ = 80;

}  // namespace

MJShangchengLayer* MJShangchengLayer::create() {
    return make<MJShangchengLayer>();
}

MJShangchengLayer::MJShangchengLayer() {
    Node* layout = initLayer("goumaifangka.csb", "Button_2");
    layout->require<Button>("Button_6")->onClick([this] { onMenuGoumai1(); });
    layout->require<Button>("Button_3")->onClick([this] { onMenuGoumai2(); });
    layout->require<Button>("Button_4")->onClick([this] { onMenuGoumai3(); });
    layout->require<Button>("Button_5")->onClick([this] { onMenuGoumai4(); });
    listen();
}

void MJShangchengLayer::onMenuGoumai_Zuanshi(int item) {
    addChild(ChongZhiConfirmMiddleDlg::create(kRoomCardGroup, item), kPurchaseZ)->StartAutoPay();
}
