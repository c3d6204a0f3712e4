/*
 * Gives dialog tests a table layer that counts the touches it gets and an open() that puts a
 * dialog above it.
 */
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
        // Added above the felt and then run for one frame, so that the caller gets a dialog that
        // is already on stage.
        table->addChildAt(dialog, position, 100);
        frame();
        return dialog;
    }

    void tapPicture(const std::string& picture) { tap(shownPicture(picture)); }

    const std::map<int, std::string> nicknames{
        {0, "阿明"}, {1, "潮州小妹"}, {2, "一个名字特别特别长的雀友"}, {3, "Lucky陈"}};
    engine::Node* table;
    int tableTouches = 0;
};
