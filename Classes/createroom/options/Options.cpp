/*
 * Supplies the building blocks of the create-room pages: tables that name the widgets of each
 * layout family, and functions that pair those names with the values that their choices send. The
 * pairing goes by position, so moving a name within a table changes what its button means. The
 * specific builders rest on `radio`, `oneOf` and `flag`, and set further properties on the result.
 */
#include "createroom/options/Options.h"

namespace options {
namespace {

// Two of the tables below copy these names. Objects of one source file are initialised from top to
// bottom, so a table has to stand below whatever it copies from.
const Names kWildPageKinds{"guipai_wugui", "guipai_baibanzuogui", "guipai_fongzhongzuogui", "guipai_fangui"};
const Names kWildPageBoxes{"guipai_ckb_wuguijiabei", "guipai_ckb_siguihupai"};

/// Pairs the widgets with the values, as far as there are widgets.
Choices choicesOf(const Names& widgets, const std::vector<int32_t>& values) {
    Choices choices;
    // Surplus values are ignored, so two names against 0, 2 and 4 take 0 and 2. Surplus names make
    // `at` throw.
    for (size_t i = 0; i < widgets.size(); ++i) choices.push_back({widgets[i], values.at(i)});
    return choices;
}

// `Needs` lets OptionPage clear the box when the wild kind goes back to 0.
Option wildBox(const std::string& box, int32_t bit) {
    Option option = flag(&Paras::RuleWord2, box, bit);
    option.wilds = Option::Wilds::Needs;
    return option;
}

}  // namespace

const Widgets kPlainWidgets{
    .hands = {"cjfj_8ju", "cjfj_16ju", "cjfj_24ju", "cjfj_48ju"},
    .roomCards = "text_fangkashu",
    .winType = {"cjfj_zimo", "cjfj_chihu"},
    .birdTiles = {"cjfj_wuma", "cjfj_2ma", "cjfj_4ma", "cjfj_6ma", "cjfj_8ma"},
    .wildKind = kWildPageKinds,
    .wildBoxes = kWildPageBoxes,
};

const Widgets kWildPageWidgets{
    .hands = {"guipai_jushu_8", "guipai_jushu_16", "guipai_jushu_24", "guipai_jushu_48"},
    .roomCards = "text_fangkashu_guipai",
    .winType = {"guipai_zimo", "guipai_chihu"},
    .birdTiles = {"guipai_wuma", "guipai_2ma", "guipai_4ma", "guipai_6ma", "guipai_8ma"},
    .wildKind = kWildPageKinds,
    .wildBoxes = kWildPageBoxes,
};

const Widgets kPushDownWidgets{
    .hands = {"tuidaohu_8ju", "tuidaohu_16ju", "tuidaohu_24ju", "tuidaohu_48ju"},
    .roomCards = "text_fangkashu_tuidaohu",
    .winType = kWildPageWidgets.winType,
    .birdTiles = {"tuidaohu_wuma", "tuidaohu_2ma", "tuidaohu_4ma", "tuidaohu_6ma", "tuidaohu_8ma"},
    .wildKind = {"tuidaohu_wugui", "tuidaohu_baibanzuogui", "tuidaohu_fongzhongzuogui", "tuidaohu_fangui"},
    .wildBoxes = {"tuidaohu_wuguijiabei", "tuidaohu_siguihupai"},
};

const Widgets kConcealedWidgets{
    .hands = {"mq_8ju", "mq16ju", "mq_24ju", "mq_48ju"},
    .roomCards = kPushDownWidgets.roomCards,
    .winType = {"mq_zimo", "mq_chihu"},
    .birdTiles = kPushDownWidgets.birdTiles,
    .wildKind = kPushDownWidgets.wildKind,
    .wildBoxes = kPushDownWidgets.wildBoxes,
};

Option radio(Option::Field field, Choices choices) {
    return {Option::Kind::Radio, field, std::move(choices), 0};
}

Option oneOf(Option::Field field, Choices choices) {
    return {Option::Kind::OneOf, field, std::move(choices), 0};
}

// With a single choice, `AtMostOne` acts as a toggle: the group's value is the bit or 0.
Option flag(Option::Field field, const std::string& box, int32_t bit) {
    return {Option::Kind::AtMostOne, field, {{box, bit}}};
}

Option hands(const Widgets& widgets, const Prices& prices) {
    Option option = radio(&Paras::JuShu, choicesOf(widgets.hands, {8, 16, 24, 48}));
    // The prices decide how many buttons take part: with 2 and 4, the buttons for 8 and 16 hands
    // remain, captioned x2 and x4, and the other names are not looked up. More prices than widgets
    // would add choices without a widget name.
    option.choices.resize(prices.size());
    for (size_t i = 0; i < prices.size(); ++i) option.choices[i].caption = "x" + std::to_string(prices[i]);
    option.label = widgets.roomCards;
    return option;
}

Option players(const Names& buttons) {
    return radio(&Paras::ManNum, choicesOf(buttons, {4, 3, 2}));
}

Option winType(const Widgets& widgets) {
    return radio(&Paras::HupaiType,
                 choicesOf(widgets.winType, {Paras::kSelfDrawnWinsOnly, Paras::kDiscardWinsAllowed}));
}

// The argument of `startingOn` is a value, not an index: 2 tiles is the second choice.
Option birdTiles(const Widgets& widgets) {
    return radio(&Paras::ZhuaNiaoCount, choicesOf(widgets.birdTiles, {0, 2, 4, 6, 8})).startingOn(2);
}

// Rotation sends 0, so the rule word shows it by the absence of the bit.
Option dealerRule(const Names& boxes, int32_t winnerDealsBit) {
    return oneOf(&Paras::RuleWord1, choicesOf(boxes, {0, winnerDealsBit}));
}

// The boxes exclude each other, so at most one of the two values reaches the rule word.
Option honoursAndWinds(const Names& boxes) {
    return {Option::Kind::AtMostOne, &Paras::RuleWord1, choicesOf(boxes, {rule_flag::kNoHonours, rule_flag::kNoWinds})};
}

Option wildKind(const Widgets& widgets, Option::Kind kind) {
    // The kinds are numbers from 0 to 3 and fill the two lowest bits of the word. Flags that share
    // the word have to use higher bits.
    const Choices kinds = choicesOf(widgets.wildKind, {kNoWild, kWhiteDragonWild, kRedDragonWild, kTurnedUpWild});
    return {kind, &Paras::RuleWord2, kinds, 0, Option::Wilds::Decides};
}

// In `wildBoxes` the doubling box comes first and the four-wilds box last.
Option doubleWithoutWilds(const Widgets& widgets) {
    return wildBox(widgets.wildBoxes.front(), rule_flag::kDoubleWithoutWilds);
}

Option fourWildsWin(const Widgets& widgets) {
    return wildBox(widgets.wildBoxes.back(), rule_flag::kFourWildsWin);
}

}  // namespace options
