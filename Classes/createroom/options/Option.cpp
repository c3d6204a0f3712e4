/*
 * Derives options and pages by copying: each method returns a changed copy and leaves its source
 * as it was, so screens can vary shared descriptions.
 */
#include "createroom/options/Option.h"

#include <algorithm>

Option Option::startingOn(int32_t value) const {
    Option changed = *this;
    const auto found = std::ranges::find(choices, value, &Choice::value);
    // A value that no choice sends gives `kNone`, so nothing starts chosen.
    changed.start = found == choices.end() ? kNone : static_cast<int>(found - choices.begin());
    return changed;
}

// A field that the new option writes must be cleared, because OptionPage ors the choice into it: a
// fixed 4 players with a chosen 3 would give 7.
PageDescription PageDescription::with(Option option) const {
    PageDescription longer = *this;
    // A value that the player chooses is no longer fixed.
    if (option.field != Option::kNotSent) longer.fixed.*option.field = 0;
    longer.options.push_back(std::move(option));
    return longer;
}
