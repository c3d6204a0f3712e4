#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/logic/MJGameLogicManager.h"
#include "mahjong/logic/MeldRecords.h"
#include "mahjong/model/All_Shou_Valuex_List_Data.h"
#include "mahjong/model/MJEatPukeData.h"
#include "mahjong/model/ScreenSlot.h"
#include "mahjong/records/TableRecords.h"
#include "mahjong/view/MJNetTablePersonPukePai.h"

class MJNetChairInfo;
class MJNetTableInfo;

/// Hears what the player does with the own hand.
class MJNetChairSelectPukeChangeEventListner : public virtual engine::Watchable {
public:
    /// The player asks to discard the tile at that position of the seat's hand list.
    virtual bool OnMJChairSelectPuke_ChupaiEvent(MJNetChairInfo* seat, int position) = 0;
    /// May the player discard now?
    virtual bool OnMJChairSelectPuke_Chair_Current_Can_Out_MJ_Puke() = 0;
    /// The raised tile is now this one; -1 for none.
    virtual void OnMJChairSelectPuke_Change_Show_Select_Self_Top_Valuex(int tile) = 0;
};

/// One seat of a table: who sits there, its tiles, where they lie on the screen and the sprites that show them.
/// Changing a tile list redraws nothing; the caller rebuilds the sprites when its animation is over.
class MJNetChairInfo : public virtual engine::Watchable {
public:
    using TileIds = std::vector<int>;
    using TileSet = std::map<int, int>;  ///< The keys are the members.
    using TileSprite = std::unique_ptr<MJNetTablePersonPukePai>;
    using Vec2 = engine::Vec2;

    /// The table must outlive the seat.
    MJNetChairInfo(MJNetTableInfo* table, int chair) : table_(*table), chair_(chair) {}

    /// Forgets the hand that was played. The hand's tile ids stay until the next deal replaces them.
    void ClearInfo();

    // The user

    void SetReadedUserItemInfo(const MJ_GameTable_USerItemInfo& record) { user_ = record; }
    const MJ_GameTable_USerItemInfo& user() const { return user_; }
    int GetChairID() const { return chair_; }
    uint32_t getUserID() const { return user_.userId; }
    std::string getNickName() const { return user_.nickname.str(); }
    /// 0 female, anything else male.
    uint8_t getSex() const { return user_.sex; }
    /// The score.
    int getMoney() const { return user_.money; }
    int GetDisplayMoney() const { return user_.money; }
    void setUserMoney(int score) { user_.money = score; }
    /// A `seat_status`.
    uint8_t getCbStatus() const { return user_.status; }
    void setUserStatus(uint8_t status) { user_.status = status; }
    std::string GetIP() const;
    const std::string& GetHeadImgUrl() const { return headUrl_; }
    void SetHeadImgUrl(std::string url) { headUrl_ = std::move(url); }
    /// The default avatar picture.
    std::string GetTouxiang() const;

    // The hand

    /// Replaces the hand and its count, in display order.
    void ResetInHandPukeValueList(const TileIds& tiles);
    /// Display order: wild tiles first, then ascending.
    TileIds OrderPukeValueList(TileIds tiles) const;
    /// Puts the hand back in display order after a discard.
    void ReOrderInhand_ValueList_On_Chupai_End();
    /// Appends a drawn tile unless it is held already. The hand count stays.
    void Add_Dipai_System_Puke_Value(int tile);
    /// The same for several.
    void Add_Dipai_System_Puke_Value_List(const TileIds& tiles);
    void RemoveInhandValueList(const TileIds& tiles);
    /// Takes a tile out of the hand and hands over its sprite, if it has one.
    TileSprite FindRemovePukeAndValueInfo(int tile);
    /// Moves a tile to the end of the hand.
    void ReOreder_InHandValueList_Set_Valuex_In_Right(int tile);
    /// How many backs another player's hand shows.
    void SetInHandPukeCount(int count);
    int GetLeftInhandPukeCount() const { return handCount_; }
    /// The hand's tile ids, in display order.
    TileIds GetInHandPukeValueList() const { return hand_; }
    /// The tile at a position of the hand, or 0.
    int GetUniqueValueXByInhandPukeIndex(int position) const;
    /// The seat holds a drawn tile, which is shown apart, and must discard.
    void SetHasNeedDachuMJPuke(bool holding) { holdsDrawnTile_ = holding; }
    /// The discard animation is over.
    void FD_Dapai_Chupai_End() { holdsDrawnTile_ = false; }
    /// The seat has won and reveals its hand.
    void SetHupaiInfo(int winKind, int, int, const TileIds& revealed);
    /// The first hand tile of a kind, or -1.
    int Find_One_Inhand_Normalvalue_RealValue(int kind) const;
    /// Up to `count` hand tiles of a kind.
    TileSet Find_ValueX_Map_By_Normavalue_count(int kind, int count) const;
    /// Is it a red dragon?
    static bool IsHonzhongValuex(int tile) { return tiles::isId(tile) && tiles::kindOf(tile) == tiles::kRedDragon; }
    /// The kind of a tile id.
    static int GetMJNormalValue(int tile) { return tiles::kindOf(tile); }
    static bool SameValueAs(int a, int b) { return tiles::kindOf(a) == tiles::kindOf(b); }

    // Discards

    const TileIds& discards() const { return discards_; }
    /// Appends a discard unless it lies there already, and returns the place of the last one.
    Vec2 AddPukeValue_To_Dachu_Outside_Value_List(int tile);
    /// Takes a claimed discard away and hands over its sprite, if it has one.
    TileSprite FindRemove_OutedSide_Puke_And_Remove_Value(int tile);
    /// The same, leaving the sprite.
    void FindRemove_OutedSide_Value(int tile);
    /// Replaces the discards.
    void SetReadedChairID_Outside_ValueList(const TileIds& tiles) { discards_ = tiles; }
    /// The tiles of the seat that everybody sees: its melds and discards.
    TileSet GetAllInisideOutside_ValueX_Map() const;

    // Exposed melds and flower groups

    const std::vector<MJInsideOnShouPukeData>& melds() const { return melds_; }
    const std::vector<MJInsideOnShouPukeData>& flowers() const { return flowers_; }
    /// Updates the meld of that index, which keeps its source chair, or adds it. Returns the tiles new to it.
    TileIds AddInsidePukeData(int index, int type, int flag, const TileIds& tiles, int fromChair);
    /// Adds a meld under the next index.
    void AddNewInsidePukeData(int type, int flag, const TileIds& tiles, int fromChair);
    /// Updates or adds a flower group. Returns the tiles new to it.
    TileIds Add_Need_Buhua_Inside_Data(int index, int type, const TileIds& tiles);
    /// Replaces or adds the meld (a wind kong) of the group's index.
    void SetReadedChairID_PerFengGang_Info(const MJInsideOnShouPukeData& group);
    /// Replaces or adds the flower group of the group's index.
    void SetReadedChairID_BuhuaPai_Info(const MJInsideOnShouPukeData& group);
    /// Replaces every meld.
    void SetReadedChairID_Inside_ValueList(const std::vector<MJ_Game_InsideOnShouPukeData>& records);
    /// Forgets every meld.
    void ClearPrevInsideValueDataList() { melds_.clear(); }
    /// Which tile of a meld to mark as taken from that chair: 0 to 2, or -1.
    int GetShow_PengGang_From_Chair_Index(int fromChair) const;
    /// The melds and the hand, for the hand-end views.
    All_Shou_Valuex_List_Data Get_Inhand_Per_Chair_All_Shou_Valuex_List() const;

    // Choices and hints

    /// The tiles of a kong with `tile`; `meldIndex` gets the index of the pung that it extends, or 0.
    TileIds FindNeedGangAllValueList(int tile, int& meldIndex) const;
    /// Appends the ways to chow a tile; true when the list has any.
    bool CheckInHandValueCanEat(int tile, std::vector<MJEatPukeData>& choices) const;
    /// The same for an honour.
    bool CheckInHandValueCanEat_Feng(int tile, std::vector<MJEatPukeData>& choices) const;
    /// The kinds held at least twice: the choices of the two-tile discard.
    std::vector<int> Get_Can_DaLiangZhang_NormalValueList() const;
    /// A point above each hand tile whose discard leaves a ready hand.
    std::vector<Vec2> Caculate_InHandPuke_Can_Out_Tingpai_PointList() const;
    /// The tiles that the hand would wait for after discarding `tile`.
    std::vector<MJLeftCanHupaiData> Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(int tile) const;
    /// Cuts a list of more than six waiting tiles to the first six that can still come.
    std::vector<MJLeftCanHupaiData> FindTop_6_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
        std::vector<MJLeftCanHupaiData> waiting, int = 0) const;
    /// The copies of a kind that this seat has not seen.
    int GetNormaValue_Self_Look_Left_Count(int kind) const;
    /// Does the drawn tile make a wild-flying win?
    bool CheckInhandHupai_Is_JingFei(int tile) const;

    // Places on the screen. Without a screen slot they are the origin.

    /// Finds the screen slot and the seat's centre.
    void InitPosInfo(int ownChair, int chairCount, bool gameStarted);
    /// The `screen_slot`.
    int GetRealIndex() const { return slot_; }
    /// Is this the local user's seat?
    bool ISelf() const { return slot_ == screen_slot::kBottom; }
    Vec2 centre() const { return centre_; }
    /// A position of the hand; `gap` sets the last one apart.
    Vec2 GetTablePukeIndexStartPostion(int position, bool gap) const;
    /// Where a drawn tile lands.
    Vec2 GetNewAddSystemDipaiDisplayPos() const;
    /// Where its slide starts.
    Vec2 GetNewAddSystemDipaiDisplayPos_Start1() const;
    /// A discard.
    Vec2 GetOutsidePuke_Value_Position(int number) const;
    /// The next discard.
    Vec2 GetOutSideDachu_Puke_New_Position() const;
    /// The pointer over the latest discard.
    Vec2 GetLast_Out_Side_Chupai_dapai_Puke_Position() const;
    /// A discard's z order.
    int GetOutsidePuke_Need_Zorder(int number) const;
    /// A tile of a meld.
    Vec2 GetInSide_Puke_Position(int meldNumber, int tileNumber) const;
    /// The next meld.
    Vec2 GetInSide_Add_Puke_New_Position() const;
    /// A flower tile.
    Vec2 Get_Need_Buhua_Value_Position(int number) const;
    /// The effect of a claim or a win.
    Vec2 GetAction_Center_Pt() const;
    /// The enlarged tile that was just discarded.
    Vec2 GetChpaiDaTipShowPosition() const;
    /// The dealer mark.
    Vec2 GetZhuangjia_Flag_Show_Pt() const;
    /// The voice-message icon.
    Vec2 GetVoiceDiaplayPostion() const;
    /// The player card.
    Vec2 getUserInfoLayerPos() const;
    /// The chat bubble.
    Vec2 GetChatPopupLayerPos(bool gameStarted) const;
    /// The emoticon.
    Vec2 GetBiaoqingPopupLayerPos(bool gameStarted) const;
    /// How far a raised tile stands above the hand.
    static constexpr int GetSelectedPukeAddHeight() { return 55; }

    // Sprites. Each rebuild replaces the sprites of its group with new ones in `layer`.

    /// The hand. `faceUp` reveals another player's; a `drawnTile` above 0 goes to the end.
    void RegenerateInHandPukeLayer(engine::Node* layer, bool faceUp, int drawnTile);
    /// Makes ready the pictures of the other players' hands as a hand's end reveals them.
    static void prepareRevealedHands(engine::Warmup& warmup);
    /// The discards.
    void ReCreateAllOutsidePuke(engine::Node* layer);
    /// The melds, and the hand that stands beside them.
    void ReCreateAllInsidePuke(engine::Node* layer);
    /// The flowers.
    void ReCreateAll_Buhua_Puke(engine::Node* layer);
    /// All four groups.
    void RecreateAllPukeLayers(engine::Node* layer);
    /// For the replay: the hand face up, the melds small and face up but for a concealed kong's fourth tile, no
    /// flowers.
    void RecreateAllPukeLayers_Huifang(engine::Node* layer);
    /// Dims the discards and meld tiles of the same kind as `tile`, and no others.
    void Change_Show_Out_Puke_Same_NormalValue_Puke(int tile);
    /// Removes the sprites of the hand.
    void ClearPrevNetPukeListLayer() { handSprites_.clear(); }
    /// Removes the sprites of the discards.
    void ClearAllOutsidePuke() { discardSprites_.clear(); }
    /// Removes the sprites of the melds.
    void ClearAllInSidePuke() { meldSprites_.clear(); }
    /// Removes the sprites of the flowers.
    void ClearAll_Buhua_Puke() { flowerSprites_.clear(); }

    // Touches on the own hand, in the coordinates of the sprites' layer

    void SetMJNetChairSelectPukeChangeEventListner(MJNetChairSelectPukeChangeEventListner* listener) {
        listener_ = listener;
    }
    void TouchBegan(Vec2 point);
    void TouchMoved(Vec2 point);
    void TouchEnded(Vec2 point);
    void TouchCancelled(Vec2 point);
    /// Is the point on that hand tile, or in the empty place beneath it?
    bool JudePtTouchBeginSelectPuke(int position, Vec2 point) const;
    /// Enlarges the raised tile and brings it to the front.
    void RefreshSelectedPukeDisplayStatus();
    /// Lifts the raised tile, lowers the others and tells the listener.
    void RefreshSelectedInTopPukeHeightPos();

private:
    using Sprites = std::map<int, TileSprite>;
    using HitTest = bool (MJNetTablePersonPukePai::*)(Vec2) const;
    static constexpr int kNothingRaised = -1;

    /// The finger on the hand.
    struct Touch {
        Vec2 begin, grab;
        bool grabbed = false;  ///< This touch has raised a tile.
        bool active = false;   ///< Its moves and its end count.
    };

    static TileSprite takeSprite(Sprites& sprites, int tile);
    TileIds handWithout(int tile) const;
    bool hasWon() const { return winKind_ > 0; }
    int claimedTileNumber(int fromChair, int chairCount) const;
    Vec2 anchor(bool gameStarted) const;
    /// Of a hidden hand only the count is known; laid out by a tile list left from the last hand, the gap for a drawn
    /// tile would fall among its backs.
    int shownHandSize() const { return ISelf() || faceUp_ ? std::ssize(hand_) : handCount_; }

    void drawOwnHand(engine::Node* layer);
    void drawRevealedHand(engine::Node* layer);
    void drawHiddenHand(engine::Node* layer);
    void drawMeld(engine::Node* layer, int meldNumber);
    Vec2 handSlot(int position) const { return GetTablePukeIndexStartPostion(position, holdsDrawnTile_); }

    MJNetTablePersonPukePai* handSprite(int position) const;
    bool mayDiscard() const;
    bool raiseTileAt(Vec2 point, HitTest hit);
    void requestDiscard();
    void refreshRaise();
    void reportRaisedTile();

    MJNetTableInfo& table_;
    const int chair_;
    engine::WeakPtr<MJNetChairSelectPukeChangeEventListner> listener_;

    MJ_GameTable_USerItemInfo user_;
    std::string headUrl_;
    int slot_ = screen_slot::kNone;
    Vec2 centre_;

    TileIds hand_, discards_;
    int handCount_ = 0;
    bool holdsDrawnTile_ = false;
    bool faceUp_ = false;  ///< The hand was last drawn revealed.
    int winKind_ = 0;
    std::vector<MJInsideOnShouPukeData> melds_, flowers_;

    Sprites handSprites_, discardSprites_, meldSprites_, flowerSprites_;
    /// Where each hand sprite was drawn. A claim moves the hand's slots at once, but the sprites only when rebuilt.
    std::map<int, Vec2> handHomes_;
    int raised_ = kNothingRaised;
    Touch touch_;
};
