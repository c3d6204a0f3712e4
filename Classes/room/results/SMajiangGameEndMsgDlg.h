#pragma once

#include <map>

#include "mahjong/model/All_Shou_Valuex_List_Data.h"
#include "mahjong/model/USerGameEndAll_Hupai_Gang_Tip_Info.h"
#include "widgets/ZFModelLayer.h"

class MJNetTablePersonPukePai;
namespace engine {
class Sprite;
class Warmup;
}  // namespace engine

/// Hears the hand result dialog.
class MJ_Game_End_Msg_Dlg_Event_Lisnter {
public:
    /// The dialog has left the stage, whatever removed it.
    virtual void OnMJ__Game_End_Msg_Dlg_Exit() = 0;
    virtual void OnMJ__Game_End_Msg_Dlg_New_Game() = 0;
    virtual void OnMJ__Game_End_Msg_Dlg_Back_ToManihall() = 0;
    /// The player wants to see the room's totals ("zhanji").
    virtual void OnMJ__Game_End_Msg_Dlg_CheckZJ(bool roomFinished) = 0;

protected:
    ~MJ_Game_End_Msg_Dlg_Event_Lisnter() = default;
};

/// What the hand result dialog shows. A chair that a map lacks reads as 0 or an empty text.
struct HandResult {
    enum class Ending { Won = 1, Drawn = 2 };

    Ending ending = Ending::Won;
    int ownChair = 0;
    int markedChair = -1;
    bool roomFinished = false;
    std::vector<int> birds;
    std::map<int, int> birdHits;  ///< Its keys are the birds that hit.

    // By chair

    std::map<int, All_Shou_Valuex_List_Data> tiles;  ///< One row for each entry.
    std::map<int, std::string> nicknames;
    std::map<int, int> scores;
    std::map<int, int> winningTiles;
    std::map<int, USerGameEndAll_Hupai_Gang_Tip_Info> summaries;
};

/// The result of one hand: every seat's tiles and score, and the bird tiles. It takes no input while it is hidden.
class SMajiangGameEndMsgDlg : public ZFModelLayer {
public:
    static SMajiangGameEndMsgDlg* create(MJ_Game_End_Msg_Dlg_Event_Lisnter* listener);
    explicit SMajiangGameEndMsgDlg(MJ_Game_End_Msg_Dlg_Event_Lisnter* listener);

    /// By chair. Comes before InitData, whose head pictures need it.
    void setMJNetChairSexMap(const std::map<int, int>& sexes, const std::map<int, std::string>& headImageUrls,
                             const std::map<int, int>& userIds);
    /// Builds the dialog.
    void InitData(const HandResult& result);
    /// The same from its parts. `endKind` is a `HandResult::Ending`; the winners are not read.
    void InitData(int endKind, int ownChair, int markedChair, std::vector<int> birds, std::map<int, int> birdHits,
                  std::vector<int> winners, std::map<int, All_Shou_Valuex_List_Data> tiles,
                  std::map<int, std::string> nicknames, std::map<int, int> scores, bool roomFinished,
                  std::map<int, int> winningTiles, std::map<int, USerGameEndAll_Hupai_Gang_Tip_Info> summaries);
    /// Makes ready the pictures that any result shows, so that showing one is quick.
    static void prepare(engine::Warmup& warmup);

    void onKeyReleased(engine::Key key) override;

private:
    ~SMajiangGameEndMsgDlg() override;
    void onExit() override;

    void addFrame();
    void addRow(const HandResult& result, int chair, engine::Vec2 anchor);
    void addPlayer(const HandResult& result, int chair, engine::Vec2 anchor);
    void addTileGroups(const All_Shou_Valuex_List_Data& seatTiles, int winningTile, float y);
    void addBirds(const HandResult& result);
    void addButtons();
    MJNetTablePersonPukePai& addTile(int tile, engine::Vec2 position);
    engine::Sprite* GetChairFaceImgSprite(int chair) const;
    /// Where a row's head picture stands.
    static engine::Vec2 GetChairNickNamePostion(int row, int rowCount);

    /// The button for the room's totals.
    void OnMenuCheakZhanji();
    void OnMenuNewGame();
    void OnMenuExitToMainhall();

    MJ_Game_End_Msg_Dlg_Event_Lisnter* m_EventLisnter;
    HandResult::Ending m_EndType = HandResult::Ending::Won;
    /// The tiles on show.
    std::vector<std::unique_ptr<MJNetTablePersonPukePai>> m_PukePaiList;
    std::map<int, int> m_ChairUserIdMap;
    std::map<int, int> m_ChairSexMap;
    std::map<int, std::string> m_ChairHeadImgUrlMap;
    bool m_IsRoomFinished = false;
    /// The winning tile of each winner's chair.
    std::map<int, int> m_ChairHupaiValueMap;
};
