#pragma once

#include <string>
#include <vector>

#include "mahjong/records/RoomOptionRecords.h"

/// One thing that a create-room page lets the player decide: its widgets, and what each of them sends.
struct Option {
    enum class Kind {
        Radio,      ///< Buttons. The chosen one is the disabled one.
        OneOf,      ///< Check boxes of which exactly one is ticked.
        AtMostOne,  ///< Check boxes that may all be clear: a flag, or an exclusive pair.
    };
    enum class Wilds {
        Unrelated,
        Decides,  ///< Its value 0 means that the room has no wild tile.
        Needs,    ///< Stays clear while the room has no wild tile.
    };
    struct Choice {
        std::string widget;
        int32_t value = 0;
        std::string caption{};
    };
    using Field = int32_t MJ_Room_Create_Basic_Paras::*;

    static constexpr int kNone = -1;
    /// For an option that the player may set but the protocol has no place for.
    static constexpr Field kNotSent = nullptr;

    Kind kind = Kind::Radio;
    /// The chosen value is or-ed into it, so that several options can share a rule word.
    Field field = kNotSent;
    std::vector<Choice> choices;
    /// The index of the choice that a new screen shows.
    int start = kNone;
    Wilds wilds = Wilds::Unrelated;
    /// The label, if any, that shows the caption of the choice.
    std::string label{};

    /// The same option, starting on the choice that sends `value`.
    Option startingOn(int32_t value) const;
    /// The same flag, starting ticked.
    Option ticked() const { return startingOn(choices.front().value); }
};

/// What a page offers and sends.
struct PageDescription {
    /// The values that do not depend on a choice; those that do are 0 here.
    MJ_Room_Create_Basic_Paras fixed;
    std::vector<Option> options;

    /// The same page with one more option.
    PageDescription with(Option option) const;
};
