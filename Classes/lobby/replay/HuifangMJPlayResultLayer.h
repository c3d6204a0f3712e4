#pragma once

#include <memory>

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "lobby/records/HistoryClient.h"
#include "lobby/replay/ReplayAnswers.h"

class HuiFangMJTable;
class MJNetChairInfo;

/// The replay ("huifang") of one past hand, a step a tap or a step a second. Its scene is pushed over the records.
class HuifangMJPlayResultLayer : public engine::Layer, private HistoryClient, private ReplayAnswers::Listener {
public:
    static engine::Scene* scence(const PastRoom& room, const PastHand& hand);
    HuifangMJPlayResultLayer(const PastRoom& room, const PastHand& hand);
    ~HuifangMJPlayResultLayer() override;

    /// Null until the whole hand has arrived.
    const HuiFangMJTable* table() const { return table_.get(); }

    /// The replay has no step back and no restart: no button calls these.
    void onMenuBackwards() {}
    void onMenuReplay() {}
    void onMenuReturn() {}

private:
    using Seat = MJNetChairInfo;
    struct ClaimStyle;

    /// The seats put their tiles between 2 and 61, their panels at 25 and 40.
    enum Z {
        kFeltZ = 2,
        kHandNumberZ = 6,
        kRoomNumberZ = 8,
        kBoardZ = 10,
        kMovingTileZ = 20,
        kKongIconZ = 20,
        kSpinnerZ = 40,
        kBackButtonZ = 41,  ///< Above the spinner, which stays for good when the service does not answer.
        kEndLabelZ = 58,
        kDiscardMarkerZ = 65,
        kIconZ = 80,
        kPlaybackBarZ = 100,
    };

    // The screen and its buttons

    /// The playback bar.
    void initMenu();
    /// Returns to the list of hands.
    void onMenuBackToMainHall();
    void onMenuAutoPlay() { setAutoPlay(true); }
    void onMenuPause() { setAutoPlay(false); }
    void setAutoPlay(bool on);
    /// The tick of automatic play.
    void SetTimerStep();

    // Loading

    /// Asks for the hand.
    void PostGetAllNeedPlayInfo();
    void OnTCPLinkEvent() override { PostGetAllNeedPlayInfo(); }
    /// The answers come through `ReplayAnswers`, which tells them apart from those to replays that were left.
    void OnTCPReadEvent(const NetWorkEventData&) override {}
    void OnReplayAnswer(const NetWorkEventData& event) override { OnGameJiumo_Game_Service(event); }
    /// A packet of the answer.
    void OnGameJiumo_Game_Service(const NetWorkEventData& event);
    void onHeader(const CMD_Jiumo_Huifang_Header& header);
    void onStep(const ReplayStep& step) { steps_.push_back(step); }
    void onEnd();
    void RemoveLoadingdlg();
    /// Builds the table from the records and the header.
    void InitLoadAllInfo();
    /// Draws its panels and hands.
    void ReShowScneces();
    /// The entries of one of the header's lists that are tiles.
    static std::vector<int> tilesIn(std::span<const int32_t> entries);

    // Steps (HuifangMJPlayResultLayer_Steps.cpp). A seat changes at once; its sprites follow when the animation ends.

    /// Takes the next step, unless one is still running.
    void onMenuForwards();
    /// The step to be played ("bofang") next; null after the last.
    const ReplayStep* GetCurrentBofangDetail() const;
    void play(const ReplayStep& step);
    /// Runs a step's animation, which must end the wait with `FD_CurrentActionEnd`.
    void animate(engine::Actions animation);
    void FD_CurrentActionEnd() { idle_ = true; }
    engine::ActionPtr call(void (HuifangMJPlayResultLayer::*function)(Seat&), Seat& seat);

    /// A discard, and its end.
    void OnUserCommonDapaiChuPai_Event(Seat& seat, int tile);
    void FD_Dapai_Chupai_End(Seat& seat);
    /// A pung, a chow and a kong.
    void On_PengPai_Action(Seat& seat, Seat& source, const ReplayStep& step);
    void On_Eat_Action(Seat& seat, Seat& source, const ReplayStep& step);
    void On_GangPai_Action(Seat& seat, Seat& source, int tile);
    void showClaim(const ClaimStyle& style, Seat& seat, Seat& source, int tile);
    /// The end of all three.
    void endClaim(Seat& seat);
    /// A draw.
    void On_System_Fapai(Seat& seat, int tile);
    /// A win.
    void OnUserHupaiAction(Seat& seat);
    /// The bird tiles.
    void On_ZhuaNiao();
    /// The face picture of a bird tile.
    static std::string getStr(int tile);
    void showEnd();
    /// Redraws a seat's discards, or its hand.
    void AdjuestChairOutsidePuke(Seat& seat);
    void AdjuestInHandMjPuke(Seat& seat);

    const PastRoom room_;
    const PastHand hand_;
    CMD_Jiumo_Huifang_Header header_;
    std::vector<ReplayStep> steps_;
    bool tableBuilt_ = false;
    size_t nextStep_ = 0;
    bool idle_ = true;
    bool autoPlay_ = false;
    /// Built once, at the first complete answer, so that an animation may hold its seats.
    std::unique_ptr<HuiFangMJTable> table_;

    engine::Node* board_ = nullptr;  ///< Holds the bird tiles.
    engine::Node* discardMarker_ = nullptr;
    engine::Button *pauseButton_ = nullptr, *playButton_ = nullptr, *forwardButton_ = nullptr;
};
