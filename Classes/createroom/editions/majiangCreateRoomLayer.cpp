/*
 * Builds a create-room screen for one rule set in code, without a layout file. A table of rows
 * drives it: each entry names a title, its choices, the record field they set and the Row that
 * remembers the chosen index. The constructor loads the last saved choices before it builds the
 * rows, since addRow picks each row's starting choice from them. Confirming walks the same table
 * to turn the indexes back into values, asks for the room and saves the values for the next
 * opening.
 */
#include "createroom/editions/majiangCreateRoomLayer.h"

#include "account/DevuvMJManager.h"
#include "app/DebugLog.h"
#include "app/TDInvFileUtils.h"
#include "app/VisibleRect.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

using Paras = MJ_Room_Create_Basic_Paras;
using Screen = majiangCreateRoomLayer;

// Marks the room request, names the save file and is the check that a loaded record belongs to
// this screen.
constexpr int32_t kRuleSet = rule_set::kRedDragonWild;
/// This rule set does not use `Paras::kSelfDrawnWinsOnly`.
constexpr int32_t kSelfDrawnOnly = 0;

// Counts up from 0, so the gleam is at 6, just above the buttons at 5. The options stand at 10,
// still below the room-entry layer at 20.
enum ScreenZ { kDimmingZ, kBackgroundZ, kPanelZ, kOuterFloorZ, kInnerFloorZ, kButtonsZ, kGleamZ, kOptionsZ = 10 };
// These order the children inside their own parent, the title in the panel and the rows and
// separators in the options layer, so they do not compete with ScreenZ.
constexpr int kTitleZ = 8, kRowZ = 4, kSeparatorZ = 8;

constexpr Color kTextColor{124, 49, 0};
constexpr float kRowTitleX = 125, kCaptionOffset = 30, kConfirmY = 85;
constexpr int kGleamFrames = 6;
constexpr double kGleamFrameSeconds = 0.2;
constexpr char kConfirmPicture[] = "imges/majinag/createRoom/ui_cj_queding_1.png";
constexpr char kBackPicture[] = "imges/majinag/createRoom/ui_cj_back_1.png";
constexpr char kOptionPicture[] = "imges/majinag/createRoom/ui_cj_floor_3.png";
constexpr char kChosenPicture[] = "imges/majinag/createRoom/ui_cj_floor_4.png";

}  // namespace

// One row of options. The member pointers let addRow and onMenuConfirm treat all rows alike, so a
// new row needs an entry in kRows, a field, a Row and a click handler, but no change to either
// method.
struct majiangCreateRoomLayer::RowDescription {
    struct Choice {
        const char* caption;
        float x;
        // What goes into the record, as opposed to the choice's index, which the button carries as
        // its tag. For four players the index is 0 and the value 4.
        int32_t value;
    };

    const char* title;
    float y, fontSize;
    // Used both ways: addRow compares the saved record's field with the choices, and onMenuConfirm
    // writes the chosen value to it.
    int32_t Paras::*field;
    Row Screen::*row;
    // Called with the tapped button, whose tag is the index of the choice.
    void (Screen::*onClick)(const Node& sender);
    std::vector<Choice> choices;
};

// clang-format off
const std::vector<majiangCreateRoomLayer::RowDescription> majiangCreateRoomLayer::kRows = {
    {"局数:", 520, 28, &Paras::JuShu, &Screen::hands_, &Screen::onMenuJuShu,
     {{"8局(房卡X1)", 255, 8}, {"16局(房卡X2)", 475, 16}}},
    {"人数", 430, 28, &Paras::ManNum, &Screen::players_, &Screen::onMenuManNum,
     {{"4人", 255, 4}, {"3人", 415, 3}, {"2人", 575, 2}}},
    {"胡牌", 340, 28, &Paras::HupaiType, &Screen::winType_, &Screen::onMenuHupaiType,
     {{"自摸", 255, kSelfDrawnOnly}, {"吃胡", 415, Paras::kDiscardWinsAllowed}}},
    {"扎码数", 250, 30, &Paras::ZhuaNiaoCount, &Screen::birdTiles_, &Screen::onMenuZhaMa,
     {{"2个", 255, 2}, {"3个", 415, 3}, {"4个", 575, 4}, {"6个", 735, 6}, {"不扎码", 895, 0}}},
};
// clang-format on

Scene* majiangCreateRoomLayer::createScence() {
    return Scene::holding(make<majiangCreateRoomLayer>());
}

majiangCreateRoomLayer::majiangCreateRoomLayer() {
    DevuvMJManager::GetInstance()->EnsureConnectFindServer();
    // A record of another rule set is ignored, and `saved_` then keeps its initial state. This has
    // to come before initLayer, which reads `saved_` while it builds the rows.
    if (const Paras saved = InitLoadMJTypeDefaultSelect(kRuleSet); saved.SubGameType == kRuleSet) saved_ = saved;
    initLayer();
}

void majiangCreateRoomLayer::initLayer() {
    const Vec2 center = VisibleRect::center();
    addChild(make<ColorLayer>(Color{0, 0, 0, 128}), kDimmingZ);
    addChildAt(make<Sprite>("imges/majinag/mainHall/bg.jpg"), center, kBackgroundZ);

    auto* panel = addChildAt(make<Sprite>("imges/majinag/createRoom/ui_bg_cj_2.png"), VisibleRect::top(), kPanelZ);
    // Anchored at the middle of its top edge, so the panel hangs down from the top of the visible
    // area.
    panel->setAnchor({0.5, 1});
    auto* title = panel->addChildAt(make<Sprite>("imges/majinag/createRoom/ui_cj_title.png"), {center.x, 6}, kTitleZ);
    title->setAnchor({0.5, 0});

    addChildAt(make<Sprite>("imges/majinag/createRoom/ui_cj_floor_1.png"), {center.x, center.y - 36}, kOuterFloorZ);
    addChildAt(make<Sprite>("imges/majinag/createRoom/ui_cj_floor_2.png"), {center.x, center.y + 4}, kInnerFloorZ);
    addButtons();
    initCreateGameLayer();
}

void majiangCreateRoomLayer::addButtons() {
    const Vec2 confirmPosition{VisibleRect::center().x, kConfirmY};
    Node* menu = addChild(make<Node>(), kButtonsZ);
    menu->addChildAt(make<Button>(kBackPicture, kBackPicture), {40, VisibleRect::top().y - 40})->onClick([this] {
        onMenuReturn();
    });
    menu->addChildAt(make<Button>(kConfirmPicture, "imges/majinag/createRoom/ui_cj_queding_2.png"), confirmPosition)
        ->onClick([this] { onMenuConfirm(); });

    std::vector<std::string> frames;
    // The picture names count from 1, so the loop runs from 1 to kGleamFrames inclusive.
    for (int i = 1; i <= kGleamFrames; ++i) {
        frames.push_back(format("imges/majinag/createRoom/btn_cj_chuangjdh_%d.png", i));
    }
    // Stands exactly over the confirm button and starts from the same picture, so the button
    // itself seems to gleam. The two share `confirmPosition` and must move together.
    addChildAt(make<Sprite>(kConfirmPicture), confirmPosition, kGleamZ)
        ->runAction(act::forever(act::animate(frames, kGleamFrameSeconds)));
}

void majiangCreateRoomLayer::initCreateGameLayer() {
    optionsLayer_ = addChild(make<Layer>(), kOptionsZ);
    // The rows lie 90 apart, at 520, 430, 340 and 250. Each separator is 40 below one row and 50
    // above the next, so moving a row means moving these too.
    for (const float y : {480, 390, 300}) {
        auto* separator = make<Sprite>("imges/majinag/createRoom/ui_cj_floor_5.png");
        optionsLayer_->addChildAt(separator, {VisibleRect::center().x, y}, kSeparatorZ)->setScale(2.2, 1);
    }
    Node* menu = optionsLayer_->addChild(make<Node>(), kRowZ);
    for (const RowDescription& description : kRows) addRow(description, *menu);
}

void majiangCreateRoomLayer::addRow(const RowDescription& description, Node& menu) {
    const auto addLabel = [&](const char* text, float x) {
        auto* label = make<Label>(text, description.fontSize, kTextColor);
        // Anchored at the left edge, so `x` is where the text begins, whatever its length.
        optionsLayer_->addChildAt(label, {x, description.y}, kRowZ)->setAnchor({0, 0.5});
    };
    addLabel(description.title, kRowTitleX);

    Row& row = this->*description.row;
    // The first choice holds unless a saved value matches another one.
    int start = 0;
    for (int index = 0; const RowDescription::Choice& choice : description.choices) {
        // A choice at 255 gets its caption at 285, to the right of its button.
        addLabel(choice.caption, choice.x + kCaptionOffset);
        auto* button = make<Button>(kOptionPicture, kChosenPicture, kChosenPicture);
        // The handler and the button pointer are copied into the closure, because it runs long
        // after this loop's variables are gone.
        button->onClick([this, handler = description.onClick, button] { (this->*handler)(*button); });
        // The index becomes the button's tag, which Row::select compares with the chosen index.
        row.buttons.push_back(menu.addChildAt(button, {choice.x, description.y}, 0, index));
        // With 16 hands saved, the second choice matches and `start` becomes 1. The rule set is
        // tested first, since a 0 in an unset record could otherwise pass for a choice whose value
        // is 0.
        if (saved_.SubGameType == kRuleSet && saved_.*description.field == choice.value) start = index;
        ++index;
    }
    // Waits until the row has all its buttons, because select sets the state of each.
    row.select(start);
}

// Disables the chosen button and enables the others, so the choice in force cannot be tapped
// again. It relies on tags that equal the buttons' places in the row.
void majiangCreateRoomLayer::Row::select(int index) {
    chosen = index;
    for (Button* button : buttons) button->setEnabled(button->tag() != index);
}

void majiangCreateRoomLayer::onMenuConfirm() {
    // Logs the indexes, not the values: 1 for the players means three.
    log::debug(kLogTag, "%d %d %d", hands_.chosen, players_.chosen, birdTiles_.chosen);
    Paras values{.SubGameType = kRuleSet};
    for (const RowDescription& description : kRows) {
        // With index 1 in the players row, `choices[1].value` is 3 and ManNum becomes 3. The index
        // is not checked here; it holds because addRow selects a valid one for every row.
        values.*description.field = description.choices[(this->*description.row).chosen].value;
    }
    requestRoom(values);
    // Saved as soon as the request has been made, without waiting to learn whether a room came of
    // it.
    SavePreferMJTypeDefaultSelect(values);
}

std::string majiangCreateRoomLayer::GetMJTypeDefaultSelectSaveFilename(int ruleSet) {
    // One file for each rule set, so their saved choices do not overwrite each other.
    return format("mj_create_room_config_sel_%d.dat", ruleSet);
}

Paras majiangCreateRoomLayer::InitLoadMJTypeDefaultSelect(int ruleSet) {
    // If no record can be loaded, the caller gets a default one instead of an error, and has to
    // check SubGameType itself.
    return TDInvFileUtils::loadRecord<Paras>(GetMJTypeDefaultSelectSaveFilename(ruleSet)).value_or(Paras{});
}

void majiangCreateRoomLayer::SavePreferMJTypeDefaultSelect(const Paras& values) {
    // The file name comes from the record, so SubGameType must be set before saving or the next
    // load will look elsewhere.
    TDInvFileUtils::saveRecord(values, GetMJTypeDefaultSelectSaveFilename(values.SubGameType));
}

// Pages and buttons are matched by tag, not by position. A tag that no page carries hides every
// page and leaves every button without that tag enabled.
void majiangCreateRoomLayer::switchRoomLayer(int tag) {
    for (Button* button : tabButtons_) button->setEnabled(button->tag() != tag);
    for (Layer* page : pages_) {
        page->setVisible(page->tag() == tag);
        if (page->isVisible()) log::debug(kLogTag, "-----layer-----%d", tag);
    }
}
