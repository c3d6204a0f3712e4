/*
 * Builds a group for each described option and merges their values with the fixed ones into the
 * room to ask for. Each tap also runs the wild-tile check, which clears the dependent groups once
 * no deciding group has a value other than 0.
 */
#include "createroom/options/OptionPage.h"

#include <algorithm>

OptionPage::OptionPage(engine::Node& node, const PageDescription& description)
    : node_(node), fixed_(description.fixed) {
    for (const Option& option : description.options) {
        // The click handlers of a group hold its address, which a list keeps stable while it
        // grows.
        groups_.emplace_back(node, option, [this] { clearOptionsThatLackWilds(); });
    }
}

MJ_Room_Create_Basic_Paras OptionPage::values() const {
    MJ_Room_Create_Basic_Paras values = fixed_;
    for (const OptionGroup& group : groups_) {
        if (const Option::Field field = group.option().field) values.*field |= group.value();
    }
    return values;
}

void OptionPage::clearOptionsThatLackWilds() {
    const bool hasWilds = std::ranges::any_of(groups_, [](const OptionGroup& group) {
        return group.option().wilds == Option::Wilds::Decides && group.value() != 0;
    });
    if (hasWilds) return;
    for (OptionGroup& group : groups_) {
        if (group.option().wilds == Option::Wilds::Needs) group.select(Option::kNone);
    }
}
