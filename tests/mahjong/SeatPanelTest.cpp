/*
 * Checks the player panels and empty-seat plates around a table, from waiting for players through
 * the deal to their leaving. sitDown() builds the scene and connects it to the table model; after
 * that, packets change the model and a refresh brings the panels into line. Taps on panels and
 * plates come back through one listener. The last two tests end the scene and the table in either
 * order, since each refers to the other.
 */
#include <filesystem>
#include <fstream>

#include "account/records/LoginRecords.h"
#include "account/user/CUserInfoManager.h"
#include "tests/mahjong/TableModelTest.h"
#include "tests/support/BuildPaths.h"

using namespace engine;
using namespace table_packets;
using namespace testing;

namespace {

constexpr const char* kEmptyPlate = "youxichang/ui_ysc_floor_4.png";
constexpr const char* kReadyMark = "youxichang/ready_tip.png";

struct Listener final : INetHouseChairSelectLayerEvent, MJNetEmptyChairLayer_Send_Yaoqing_Lisnter {
    void OnSelectChairLayer(int chair) override { tapped.push_back(chair); }
    void OnEmptyChair_Send_Yaoqing() override { ++invitations; }

    std::vector<int> tapped;
    int invitations = 0;
};

class SeatPanels : public TableModelTest {
protected:
    /// Sets the table up as its scene does.
    void sitDown(int ownChair, int chairCount) {
        // The own player is fed in before any panel exists, and the plates are handed over before
        // the panels are created. The plates are keyed from 1, whereas chairs in the packets count
        // from 0.
        layer->addChildAt(make<Sprite>("youxichang/table.png"), {640, 360});
        feed(enter(ownChair, chairCount));
        feed(user(ownChair, "一个很长很长的名字", seat_status::kReady, -12));
        std::map<int, CMJNetEmptyChairLayer*> emptySeats;
        for (int index = 1; index <= chairCount; ++index) {
            emptySeats[index] =
                layer->addChildAt(CMJNetEmptyChairLayer::create(), table().GetChairIDEmptySpritePos(index));
            emptySeats[index]->SetLisnter(listener.get());
        }
        table().SetChairIdDestEmptySpriteMap(emptySeats);
        table().SetDefaultChairDestLayerListner(listener.get());
        table().InitCreateAllChairLayer(layer);
    }

    void receive(const Packet& packet) {
        // Feeding a packet changes only the model, and the panels follow at the refresh. Tests
        // that need several changes before the panels react call feed() directly.
        feed(packet);
        table().RefreshNetChairUserLayers();
    }

    template <class Plate>
    std::vector<Vec2> placesOf() {
        std::vector<Vec2> places;
        for (Node* node : all<Plate>()) places.push_back(node->position());
        return places;
    }

    // Held by pointer so that a test can destroy it while the table still exists.
    std::unique_ptr<Listener> listener = std::make_unique<Listener>();
};

TEST_F(SeatPanels, PanelsAndEmptySeatsFollowThePlayers) {
    sitDown(2, 3);
    EXPECT_THAT(placesOf<CMJNetEmptyChairLayer>(), ElementsAre(IsAt(1050, 440), IsAt(230, 440)));
    receive(user(0, "  ", seat_status::kHandOver));
    EXPECT_THAT(placesOf<CMJNetEmptyChairLayer>(), ElementsAre(IsAt(230, 440)));
    EXPECT_THAT(placesOf<MJNetHouseChairLayer>(), ElementsAre(IsAt(1050, 440), IsAt(610, 95)));
    // The newcomer's name is blank, so the panel falls back to the user id.
    EXPECT_THAT(texts(), IsSupersetOf({"ID:1001", "-12"}));
    // Only the own player is ready; the newcomer's status earns no mark.
    EXPECT_THAT(sprites(kReadyMark), SizeIs(1));

    receive(packet(CMD_MJ_GameTable_User_Status{.chair = 0, .status = seat_status::kReady}));
    EXPECT_THAT(placeOf(sprites(kReadyMark).front()), IsAt(960, 440));
    screenshot("model_table_waiting");

    // The deal clears the ready marks and moves the panels from their waiting places to those used
    // during a hand.
    receive(deal(2, 3, {111}));
    EXPECT_THAT(sprites(kReadyMark), IsEmpty());
    EXPECT_THAT(placesOf<MJNetHouseChairLayer>(), ElementsAre(IsAt(1210, 550), IsAt(80, 180)));

    receive(packet(CMD_MJ_GameTable_User_Leave{kRoomIndex, kTableId, 0}));
    EXPECT_THAT(all<CMJNetEmptyChairLayer>(), SizeIs(2));
    // The chair's user id outlives the player's leaving.
    EXPECT_EQ(table().m_ChairUserIdMap.at(0), 1001);
    // From here on a leaving player's panel stays: chair 2 goes, yet one panel is still there.
    table().SetReaded_Server_Table_Exit_Jiesan();
    receive(packet(CMD_MJ_GameTable_User_Leave{kRoomIndex, kTableId, 2}));
    EXPECT_THAT(all<MJNetHouseChairLayer>(), SizeIs(1));
}

TEST_F(SeatPanels, APlayerWhosePanelComesAfterTheDealSitsAtTheHandsPlace) {
    sitDown(2, 3);
    // Fed without a refresh, so no panel exists for this player when the deal arrives. The status
    // packet afterwards is the first to create it, and it must go straight to its place for the
    // hand.
    feed({MJ_GameTable_USerItemInfo::kRefreshCommand, user(0, "小美").payload});
    feed(deal(2, 3, {111}));
    receive(packet(CMD_MJ_GameTable_User_Status{.chair = 0, .status = seat_status::kPlaying}));
    EXPECT_THAT(placesOf<MJNetHouseChairLayer>(), ElementsAre(IsAt(1210, 550), IsAt(80, 180)));
}

TEST_F(SeatPanels, TapsReportTheChairOrInvite) {
    sitDown(1, 2);
    table().Outer_TouchBegan({610, 95});
    // This point lies above the panel and must report nothing.
    table().Outer_TouchBegan({610, 300});
    EXPECT_THAT(listener->tapped, ElementsAre(1));
    tap(shownPicture(kEmptyPlate));
    EXPECT_EQ(listener->invitations, 1);
}

TEST_F(SeatPanels, ADownloadedAvatarReplacesTheDefaultOnceItIsReadable) {
    // The own player gets sex 1 because the test later expects no female.png at all, so that
    // picture may belong only to the other panel.
    CUserInfoManager::GetInstance()->onMainHallServerLoginUserBasicInfo({.userId = userIdAt(0), .sex = 1});
    sitDown(0, 2);
    receive(user(1, "小美"));
    const std::string url = "http://example.test/1002.png", file = dataFile("1002.png");
    const auto announce = [&] {
        CUserInfoManager::GetInstance()->SetMJ_Readed_UserId_FaceHead_Img_Url(userIdAt(1), url);
        CUserInfoManager::GetInstance()->On_AndroidNotifyDownloadFileSuccess(url, file);
        table().On_AndroidNotifyDownloadFileSuccess(url, file);
    };
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is announced. It cannot be read as a picture, and the default has to stay.
    std::ofstream(file) << "not a picture";
    announce();
    EXPECT_TRUE(shownPicture("youxichang/female.png"));

    // The unreadable file is already there, so the copy has to be allowed to replace it.
    std::filesystem::copy_file(buildRoot() / "res/youxichang/male.png", file,
                               std::filesystem::copy_options::overwrite_existing);
    announce();
    // Holding a reference keeps the sprite's address from being reused, so the comparison at the
    // end proves that a repeated announcement leaves the same sprite in place.
    const RefPtr<Sprite> avatar = shownPicture(file);
    ASSERT_TRUE(avatar);
    EXPECT_FALSE(shownPicture("youxichang/female.png"));
    announce();
    EXPECT_EQ(shownPicture(file), avatar.get());
}

TEST_F(SeatPanels, TheSceneMayDieBeforeTheTable) {
    sitDown(0, 2);
    feed(deal(0, 2, {111, 121}));
    seat(0).RecreateAllPukeLayers(layer);
    // A weak pointer does not keep the layer alive, so it becomes null only if the table holds no
    // reference to the old layer either.
    const WeakPtr<Node> oldLayer = layer.get();
    listener.reset();
    layer = show(make<Layer>());
    frame();
    EXPECT_EQ(oldLayer.get(), nullptr);

    receive(user(1, "小美"));
    // A panel stood here in the old scene, whose listener is gone, so the tap must not reach it.
    table().Outer_TouchBegan({80, 180});
    table().InitCreateAllChairLayer(layer);
    seat(0).RecreateAllPukeLayers(layer);
    EXPECT_THAT(all<MJNetHouseChairLayer>(), SizeIs(2));
    registry().DeleteTableInfo(&table());
    // Deleting the table also removes what it had placed on the new layer.
    EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(SeatPanels, TheTableMayDieBeforeTheScene) {
    sitDown(0, 2);
    registry().ClearAllTablInfo();
    frame();
    // The panel belongs to the scene and is still shown after its table is gone. Its methods must
    // cope with that and report no tap.
    auto* panel = shown<MJNetHouseChairLayer>();
    ASSERT_TRUE(panel);
    panel->Check_TouxiangShow();
    panel->Outer_TouchBegan(panel->position());
    EXPECT_THAT(listener->tapped, IsEmpty());
}

}  // namespace
