#pragma once

#include <map>
#include <string>

#include "engine/ui/Button.h"
#include "widgets/MyTableView.h"
#include "widgets/ZFModelLayer.h"

class HCursorTextField;

/// Hears what the player chose to say.
class ZJHGameChatMsgInputLayerResultListenr {
public:
    /// `kind` is a `chat_kind`. Typed text has the id 0; a phrase or an emoticon has no text.
    virtual void OnMsgChatSelResult(int kind, int id, const std::string& text) = 0;

protected:
    ~ZJHGameChatMsgInputLayerResultListenr() = default;
};

/// The pop-up in which a player picks a quick phrase or an emoticon, or types a text. It reports one choice and closes.
class ZJHGameChatMsgInputLayer final : public ZFModelLayer, IMYTableViewEvent {
public:
    enum Tab { kNoTab, kPhrases, kEmoticons };

    static ZJHGameChatMsgInputLayer* create(ZJHGameChatMsgInputLayerResultListenr* listener);
    explicit ZJHGameChatMsgInputLayer(ZJHGameChatMsgInputLayerResultListenr* listener);

    void SwitchToTab(Tab tab);

private:
    /// The common phrases (changyong words), one to a row.
    struct PhraseRows final : engine::TableDataSource {
        PhraseRows();
        engine::Size cellSize() const override;
        int cellCount() const override;
        void fillCell(engine::TableCell& cell, int row) override;

        std::map<int, std::string> mapChangYongWord;
    };

    /// The emoticons (biaoqing), four to a row.
    struct EmoticonRows final : engine::TableDataSource {
        EmoticonRows();
        engine::Size cellSize() const override;
        int cellCount() const override;
        void fillCell(engine::TableCell& cell, int row) override;

        std::map<int, std::string> mapBiaoqingFile;
    };

    void addInput();
    void addTabs();
    MyTableView* addTable(engine::TableDataSource& rows, engine::Rect area);

    bool TouchBegan(const engine::Touch& touch);
    void MyTableCellTouched(engine::TableView& table, engine::TableCell& cell, engine::Vec2 point) override;
    void OnUserChangToChangYongyu() { SwitchToTab(kPhrases); }  ///< The phrase tab's button.
    void OnUserChangToBiaoqing() { SwitchToTab(kEmoticons); }   ///< The emoticon tab's button.
    void OnUserSendWord();
    void choose(int kind, int id, const std::string& text = "");

    ZJHGameChatMsgInputLayerResultListenr* const pResultListenr;
    PhraseRows phrases_;
    EmoticonRows emoticons_;
    Tab nCurTab = kNoTab;

    engine::Node* pBgFrame = nullptr;
    engine::Node* pInputLayer = nullptr;
    HCursorTextField* pTextField = nullptr;
    MyTableView* pChangYongTable = nullptr;   ///< The phrase list.
    MyTableView* pBiaoqingTable = nullptr;    ///< The emoticon grid.
    engine::Button* pBtnChangYong = nullptr;  ///< The phrase tab.
    engine::Button* pBtnBiaoqing = nullptr;   ///< The emoticon tab.
};
