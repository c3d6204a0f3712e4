/*
 * Types into two kinds of text field inside a modal dialog and checks the text kept, the part
 * shown, the cursor and the focus. A test opens a field first, because open() also taps it and
 * typing without the focus goes nowhere. The chat field shows as much of its end as fits while
 * getInputText keeps the whole; the other can be given a box that shows its lines in full.
 */
#include "tests/support/GameTest.h"
#include "widgets/CursorTextField.h"
#include "widgets/HCursorTextField.h"
#include "widgets/ZFModelLayer.h"

using namespace engine;

namespace {

class TextFieldTest : public GameTest {
protected:
    TextFieldTest() { dialog->addChildAt(make<NineSlice>("common/panel.png", Size{640, 260}), {640, 360}); }

    template <class Field>
    Field* open(Field* field) {
        field->setAnchor({0, 0.5});
        field->setColor({169, 82, 5});
        dialog->addChildAt(field, {440, 360}, 12);
        tap(Vec2{450, 360});
        return field;
    }
    HCursorTextField* openChatField() {
        return open(HCursorTextField::textFieldWithPlaceHolder(dialog, "在此输入内容", Label::kBold, 40, {431, 80}));
    }

    /// In how many of 30 frames the blinking cursor darkens that point of a light ground.
    int framesWithCursorAt(Vec2 point) {
        int dark = 0;
        for (int i = 0; i < 30; ++i) {
            frame();
            draw();
            // The text's own blue is 5 and would count as dark too, so callers aim a point past
            // its end.
            if (pixel(point).b < 128) ++dark;
        }
        return dark;
    }

    ZFModelLayer* dialog = show(make<ZFModelLayer>());
};

template <class T>
concept TakesAPlainSize = requires(T& node, Size size) {
    node.setSize(size);
};
// Through a Node* a size is the label's; through the chat's field it would read as the touch area, so it won't build.
static_assert(TakesAPlainSize<Node> && !TakesAPlainSize<HCursorTextField>);

TEST_F(TextFieldTest, LongTextScrollsButIsKeptWhole) {
    HCursorTextField* field = openChatField();
    field->setInputWidth(410);
    std::string typed;
    for (int i = 0; i < 8; ++i) typed += "一二三四五六七八九十";
    // The 82 characters arrive without the line break, and the last ten show. After a Backspace
    // the window slides back by one, so 二 comes in at the left.
    type(typed + "\n百千");
    screenshot("text_field");
    EXPECT_EQ(field->text(), "三四五六七八九十百千");
    EXPECT_EQ(field->getInputText(), typed + "百千");

    press(Key::Backspace);
    EXPECT_EQ(field->text(), "二三四五六七八九十百");
}

TEST_F(TextFieldTest, TheCursorShowsOnTheChatsWhiteInputBox) {
    dialog->addChildAt(make<ColorLayer>(kWhite, Size{440, 70}), {435, 325}, 10);
    HCursorTextField* field = openChatField();
    type("大家好");
    screenshot("text_field_cursor");
    EXPECT_GT(framesWithCursorAt({440 + field->size().width + 1, 360}), 5) << "the cursor is lost on the white box";
}

TEST_F(TextFieldTest, ReopeningShowsTheEndThatFitsAndTheCursorFollowsTheField) {
    HCursorTextField* field = openChatField();
    field->setInputWidth(410);
    const std::string typed = "一二三四五六七八九十一二三四五六七八九十";
    type(typed);
    field->closeIME();
    tap(Vec2{450, 360});
    EXPECT_TRUE(field->isAttached());
    EXPECT_LE(field->size().width, 410);
    EXPECT_EQ(field->getInputText(), typed);

    float x = 300, y = 200;
    field->setPosition(x, y);
    type("!");
    EXPECT_THAT(all<ColorLayer>(dialog), testing::Contains(testing::Truly([&](ColorLayer* cursor) {
                    return cursor->position() == Vec2{x + field->size().width, y};
                })));

    field->closeIME();
    field->setSize(HCursorTextField::TouchArea{{10, 10}});
    tap(Vec2{x + 200, y});
    EXPECT_FALSE(field->isAttached()) << "the touch area has shrunk";
}

TEST_F(TextFieldTest, TheShownEndStaysInsideTheFieldWhileMixedTextIsDeleted) {
    dialog->addChildAt(make<ColorLayer>(kWhite, Size{420, 70}), {440, 325}, 10);
    HCursorTextField* field = openChatField();
    const std::string typed = "中文中文中文中文中文中文" + std::string(30, '1');
    type(typed);
    // The loop needs this to be a reference to the field's own string; a copy would never become
    // empty.
    const std::string& input = field->getInputText();
    while (!input.empty()) {
        ASSERT_TRUE(input.ends_with(field->text())) << field->text();
        EXPECT_LE(field->size().width, 400) << "runs out of the field with " << input.size() << " bytes left";
        if (input.size() == 40) screenshot("text_field_mixed_deleted");
        press(Key::Backspace);
    }
}

TEST_F(TextFieldTest, BackspaceEditsWholeCharactersAndClosesTheDialogOnlyWithoutTheFocus) {
    auto* field = open(CursorTextField::textFieldWithPlaceHolder(dialog, "意见", Label::kRegular, 25));
    type("aé😀");
    // The characters take 1, 2 and 4 bytes, yet each Backspace removes a whole one. The fourth
    // finds the field empty and must not close the dialog while the field has the focus.
    for (const char* left : {"aé", "a", "", ""}) {
        press(Key::Backspace);
        EXPECT_EQ(field->getInputText(), left);
    }
    EXPECT_TRUE(showsText("意见"));

    tap(Vec2{20, 20});
    // A short drag doesn't give the focus back: the typing is lost and the next Backspace goes to
    // the dialog.
    drag({450, 360}, {452, 360});
    type("lost");
    EXPECT_EQ(field->getInputText(), "");
    press(Key::Backspace);
    EXPECT_FALSE(shown<ZFModelLayer>());
}

TEST_F(TextFieldTest, AFieldWithABoxShowsAllItsLinesAndEndsAtTheBox) {
    auto* field = open(CursorTextField::textFieldWithPlaceHolder(dialog, "意见", Label::kRegular, 25));
    field->setBox({300, 170});
    // The default of 16 characters would cut off the 40 typed below.
    field->setInputMaxLength(100);
    const std::string longerThanTheInputWidth(40, 'm');
    type(longerThanTheInputWidth);
    EXPECT_EQ(field->text(), longerThanTheInputWidth);
    EXPECT_GT(framesWithCursorAt(field->toParent().apply(field->endOfText()) + Vec2{1, 0}), 5)
        << "the cursor is not at the end of the last line";

    // Anchored at its left middle, the box spans 440 to 740 across and 275 to 445 up, so this tap
    // is inside and the one at 750 outside.
    tap(Vec2{730, 430});
    EXPECT_TRUE(field->isAttached());
    tap(Vec2{750, 360});
    EXPECT_FALSE(field->isAttached());
}

TEST_F(TextFieldTest, EachLimitCountsInItsOwnUnit) {
    HCursorTextField* chat = openChatField();
    chat->setInputMaxLength(10);
    type("123456789中文");
    EXPECT_EQ(chat->getInputText(), "123456789中");
    chat->setInputMaxBytes(7);
    // Each of these characters is 3 bytes: two make 6, and a third would make 9, over the limit of
    // 7.
    chat->setInpuntText("中文字");
    EXPECT_EQ(chat->getInputText(), "中文");
    chat->removeFromParent();
    type("goes nowhere");

    auto* feedback = open(CursorTextField::textFieldWithPlaceHolder(dialog, "意见", Label::kRegular, 25));
    // é, nine numerals and six letters make 16; the two emoji between them are free, but neither
    // the g nor the emoji after it gets in.
    const std::string sixteen = "é一二三四五六七八九😀😀abcdef";
    type(sixteen + "g😀");
    EXPECT_EQ(feedback->getInputText(), sixteen) << "16 characters by default, emoji not counted";
}

}  // namespace
