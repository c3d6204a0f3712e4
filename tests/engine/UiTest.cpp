/*
 * Loads controls from a JSON layout, works them with a simulated finger and checks what they
 * report, then turns to labels, screen captures and picture files. load() writes the JSON to a
 * data file and shows the result, so layouts take the path through the disk. Nodes are then found
 * by name and type from the root. The later tests feed in broken text, layouts and pictures, which
 * must end in an empty or null result and not in a crash.
 */
#include <SDL_image.h>

#include "engine/platform/Files.h"
#include "engine/render/Surface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/support/GameTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Positions count from the parent, with y upwards. The list shows 300 of its 1000 units, at first
// the top ones from 700 to 1000, so "first" at 940 is in view and "last" at 60 is not.
constexpr const char* kLayout = R"({"children": [
  {"type": "image", "picture": "common/backdrop.png", "at": [640, 360]},
  {"type": "frame", "picture": "common/panel.png", "size": [1100, 620], "at": [640, 360], "children": [
    {"type": "button", "name": "ok", "picture": "common/button_jade.png", "text": "确定", "at": [200, 100]},
    {"type": "checkbox", "name": "box", "picture": "common/check_off.png", "mark": "common/check_on.png", "at": [420, 100],
     "children": [{"type": "text", "name": "caption", "text": "自动托管", "color": "#5b3216", "anchor": [0, 0.5], "at": [50, 22]}]},
    {"type": "slider", "name": "volume", "picture": "common/slider_track.png", "fill": "common/slider_fill.png",
     "thumb": "common/slider_thumb.png", "percent": 30, "at": [820, 100]},
    {"type": "text", "text": "描边 Outlined 0123", "fontSize": 40, "outlined": true, "color": "#ffd54a", "at": [300, 520]},
    {"type": "text", "name": "story", "fontSize": 28, "bold": false, "color": "#5b3216", "box": [420, 0], "at": [300, 340],
     "text": "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。Words stay whole when they are wrapped."},
    {"type": "scroll", "name": "list", "size": [400, 300], "contentHeight": 1000, "at": [620, 220], "children": [
      {"type": "button", "name": "last", "picture": "common/ok.png", "at": [200, 60]},
      {"type": "button", "name": "first", "picture": "common/cancel.png", "at": [200, 940]}]}]}]})";

class UiTest : public GameTest {
protected:
    Node* load(const std::string& json) {
        files::write(dataFile("layout"), json);
        return show(loadLayout(dataFile("layout")));
    }
};

TEST_F(UiTest, AButtonClicksOnlyWhenTheFingerComesUpOnItWhileItIsOffered) {
    Button* button = load(kLayout)->require<Button>("ok");
    screenshot("engine_controls");
    int clicks = 0;
    button->onClick([&] { ++clicks; });
    const Vec2 middle = button->boundsOnScreen().middle();

    // This tap is the one click counted. The gestures after it leave the button, come from
    // outside, end while it is hidden, or meet it disabled.
    tap(middle);
    drag(middle, {0, 0});
    drag({0, 0}, middle);
    finger().touchBegan(middle);
    button->setVisible(false);
    finger().touchEnded(middle);
    button->setVisible(true);
    button->setEnabled(false);
    tap(middle);
    EXPECT_EQ(clicks, 1);
    // The press cut short by hiding must not leave the button drawn as held down.
    EXPECT_FALSE(button->looksPressed());
}

TEST_F(UiTest, CheckBoxAndSliderFollowTheFinger) {
    Node* root = load(kLayout);
    // The caption is a child of the box, and a tap on it must switch the box as well.
    tap("caption");
    EXPECT_TRUE(root->require<CheckBox>("box")->isSelected());
    tap("box");
    EXPECT_FALSE(root->require<CheckBox>("box")->isSelected());

    std::vector<int> reported;
    Slider* slider = root->require<Slider>("volume");
    slider->onChange([&](int percent) { reported.push_back(percent); });
    const Vec2 middle = slider->boundsOnScreen().middle();
    // Touching the middle moves the value from 30 to 50 before the finger travels. The end lies
    // far beyond the track and is held at 100.
    drag(middle, middle + Vec2{1000, 0});
    EXPECT_THAT(reported, testing::ElementsAre(50, 75, 100));
}

TEST_F(UiTest, WhatIsScrolledOutOfViewCannotBeTouched) {
    Node* root = load(kLayout);
    int clicks = 0;
    root->require<Button>("first")->onClick([&] { ++clicks; });
    ScrollView* list = root->require<ScrollView>("list");
    const Vec2 edge = list->boundsOnScreen().origin + Vec2{20, 20};

    tap("first");
    // Scrolling by 120 moves the visible part to 580 to 880, which takes "first" out of view. The
    // next tap is aimed at its new place outside the list and must not count.
    drag(edge, edge + Vec2{0, 120});
    EXPECT_FLOAT_EQ(list->scroll(), 120);
    tap("first");
    EXPECT_EQ(clicks, 1);
    drag(edge, edge + Vec2{0, 5000});
    // The limit is the content height less the visible height: 1000 - 300 = 700.
    EXPECT_FLOAT_EQ(list->scroll(), 700);
}

TEST_F(UiTest, LabelsWrapShortenAndSurviveAnyBytes) {
    Label* label = show(make<Label>("一二三四五六七八九十", 20));
    EXPECT_NEAR(label->size().width, 200, 2);
    // Four characters of 20 fit into 85, so ten need three lines of 25, which makes 75. A box
    // height of 0 lets the label grow downwards with its text.
    label->setBox({85, 0});
    EXPECT_EQ(label->size(), Size(85, 75));
    label->setBox({});
    // Without a box the text is shortened instead, here to about the width of four characters.
    label->setMaxWidth(90);
    EXPECT_NEAR(label->size().width, 80, 2);

    label->setBox({1, 0});
    // A cut-off UTF-8 sequence, a stray \xFF and a NUL, which the explicit length of 16 keeps in
    // the string. The box is narrower than any character, so wrapping must move on even when
    // nothing fits.
    label->setText(std::string("\xE4\xB8 \xFF\0😀\n\n，x", 16));
    draw();
    label->setBox({});
    label->setText("");
    EXPECT_EQ(label->size(), Size());
}

TEST_F(UiTest, MissingResourcesAreNamedAndHarmless) {
    allowMissingResources();
    // Neither the text given as a position nor the bare 7 among the children may stop the loading.
    // require() still returns a button that can be called, though it is not part of what is shown.
    load(R"({"children": [{"type": "image", "picture": "nowhere.png", "at": "junk"}, 7]})")
        ->require<Button>("absent")
        ->setVisible(true);
    draw();
    EXPECT_EQ(shown<Button>(), nullptr);
    // Unreadable JSON gives an empty root, not a null one.
    EXPECT_TRUE(load("{broken")->children().empty());
    EXPECT_THAT(logText(), AllOf(HasSubstr("picture: nowhere.png"), HasSubstr("node: absent"), HasSubstr("layout: /")));
}

TEST_F(UiTest, ACaptureIsAPictureOfTheScreenAndJunkIsNoPicture) {
    show(make<ColorLayer>(Color{10, 200, 30}));
    std::string saved;
    Director::instance().captureScreen("shot.png", [&](bool ok, const std::string& path) { saved = ok ? path : ""; });
    // The capture is delivered during this frame. Until then `saved` is empty, and it stays so on
    // failure.
    frame();
    ASSERT_EQ(saved, dataFile("shot.png"));
    EXPECT_EQ(show(Sprite::fromFile(saved))->size(), Size(1280, 720));
    draw();
    EXPECT_EQ(pixel({5, 5}), (Color{10, 200, 30}));

    const std::string png = *files::read(saved);
    // Nothing, a web page, a PNG cut off after 60 bytes, and one whose byte 16, the highest of the
    // width in its header, makes it claim over two billion pixels across.
    for (const std::string& junk :
         {std::string(), std::string("<html>"), png.substr(0, 60), png.substr(0, 16) + "\x7f" + png.substr(17)}) {
        files::write(saved, junk);
        EXPECT_EQ(Sprite::fromFile(saved), nullptr);
    }
}

TEST_F(UiTest, ASmallFileThatDeclaresAHugePictureIsNotDecoded) {
    const std::string path = dataFile("face");
    ASSERT_EQ(IMG_SaveJPG(blankSurface(300, 20).get(), path.c_str(), 90), 0);
    // Shows that the small file loads as it is, so the refusal below comes from the altered size.
    const Sprite* honest = Sprite::fromFile(path);
    ASSERT_NE(honest, nullptr);
    EXPECT_EQ(honest->size(), Size(300, 20));

    std::string jpeg = *files::read(path);
    // FF C0 opens the JPEG frame header. Two bytes of marker, two of length and one of precision
    // precede height and width, hence the 5. Both become 0x1FFF, 8191 pixels, while the file stays
    // as small as before.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x1F\xFF\x1F\xFF");
    for (const std::string& bomb : {jpeg, std::string(R"(<svg width="8000" height="8000"></svg>)")}) {
        files::write(path, bomb);
        EXPECT_EQ(Sprite::fromFile(path), nullptr);
    }
}

}  // namespace
