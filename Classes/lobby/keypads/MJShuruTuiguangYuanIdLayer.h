#pragma once

#include "lobby/HallEventSink.h"
#include "lobby/LobbyRecords.h"
#include "lobby/keypads/NumberKeypad.h"

/// The keypad on which the player enters (shuru) the id of the promoter (tuiguangyuan) who invited them.
class MJShuruTuiguangYuanIdLayer : public NumberKeypad, public HallEventSink {
public:
    static MJShuruTuiguangYuanIdLayer* create();
    MJShuruTuiguangYuanIdLayer();

private:
    engine::Vec2 placeOfDigit(int index, int count) const override;
    /// Submits the id.
    void onMenuTijiaoTuiguanYuan();

    void OnTCPReadEvent(const NetWorkEventData& event) override;
    void OnTCPCloseEvent() override;
    void onBound(const CMD_MainHall_BindTuiguangYuanSuccess& answer);
    void onRefused(const CMD_MainHall_BindTuiguangYuanFailure& answer);

    void RemoveLoadingDlg();
    void tell(const std::string& text, float seconds);
};
