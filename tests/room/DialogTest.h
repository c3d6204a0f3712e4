#pragma once

#include <map>

#include "tests/support/GameTest.h"

/// Dialogs over the table's felt, which counts the touches that reach it.
class DialogTest : public GameTest {
public:
    DialogTest() {
        table = show(engine::make<engine::Layer>());
        table->addChildAt(engine::make<engine::Sprite>("youxichang/table.png"), {640, 360});
        table->setTouchListener({.began = [this](const engine::Touch&) { return ++tableTouches > 0; }});
    }

    template <class Dialog>
    Dialog* open(Dialog* dialog, engine::Vec2 position = {}) {
        table->addChildAt(dialog, position, 100);
        frame();
        return dialog;
    }

    void tapPicture(const std::string& picture) { tap(shownPicture(picture)); }

    /// Where the topmost label with that text is anchored; (-1, -1) when none is shown.
    engine::Vec2 placeOf(const std::string& text) const {
        engine::Vec2 place{-1, -1};
        for (const engine::Label* label : all<engine::Label>()) {
            if (label->text() == text) place = label->parent()->toScreen().apply(label->position());
        }
        return place;
    }

    /// The middles of the shown sprites with that picture, in drawing order.
    std::vector<engine::Vec2> placesOfPicture(const std::string& picture) const {
        std::vector<engine::Vec2> places;
        for (const engine::Sprite* sprite : all<engine::Sprite>()) {
            if (sprite->picture() == picture) places.push_back(sprite->parent()->toScreen().apply(sprite->position()));
        }
        return places;
    }

    const std::map<int, std::string> nicknames{{0, "阿明"}, {1, "潮州小妹"}, {2, "一个名字特别特别长的雀友"}, {3, "Lucky陈"}};
    engine::Node* table;
    int tableTouches = 0;
};
