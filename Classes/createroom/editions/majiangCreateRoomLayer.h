#pragma once

#include "createroom/CreateRoomLayer.h"

namespace engine {
class Button;
}

/// The create-room screen of red-dragon mahjong, built without a layout. It starts from the choice that was last
/// confirmed. No screen opens it.
class majiangCreateRoomLayer : public CreateRoomLayer {
public:
    static engine::Scene* createScence();
    majiangCreateRoomLayer();

    /// The file that keeps the last choice for a rule set.
    static std::string GetMJTypeDefaultSelectSaveFilename(int ruleSet);
    /// All zeros when the file is missing or short.
    static MJ_Room_Create_Basic_Paras InitLoadMJTypeDefaultSelect(int ruleSet);
    static void SavePreferMJTypeDefaultSelect(const MJ_Room_Create_Basic_Paras& values);

    // For tabs, which this screen does not have.
    void onMenuCreateRooms(const engine::Node& sender) { switchRoomLayer(sender.tag()); }
    void switchRoomLayer(int tag);

private:
    struct RowDescription;
    struct Row {
        std::vector<engine::Button*> buttons;  ///< Each tagged with its index.
        int chosen = 0;

        void select(int index);
    };

    void initLayer();
    void addButtons();
    void initCreateGameLayer();
    void addRow(const RowDescription& description, engine::Node& menu);
    void onMenuConfirm();

    // The option buttons, each of which chooses its own tag in its row.
    void onMenuJuShu(const Node& sender) { selectJushu(sender.tag()); }
    void onMenuManNum(const Node& sender) { selectManNum(sender.tag()); }
    void onMenuHupaiType(const Node& sender) { selectHupaiType(sender.tag()); }
    void onMenuZhaMa(const Node& sender) { selectZhaMa(sender.tag()); }

    void selectJushu(int index) { hands_.select(index); }        ///< The number of hands.
    void selectManNum(int index) { players_.select(index); }     ///< The number of players.
    void selectHupaiType(int index) { winType_.select(index); }  ///< How a hand may be won.
    void selectZhaMa(int index) { birdTiles_.select(index); }    ///< The number of bird tiles.

    static const std::vector<RowDescription> kRows;

    std::vector<engine::Button*> tabButtons_;
    std::vector<engine::Layer*> pages_;
    engine::Layer* optionsLayer_ = nullptr;
    Row hands_, players_, winType_, birdTiles_;
    MJ_Room_Create_Basic_Paras saved_;
};
