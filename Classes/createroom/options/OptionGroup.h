#pragma once

#include <functional>

#include "createroom/options/Option.h"

namespace engine {
class Label;
class Node;
class Widget;
}  // namespace engine

/// The widgets of one option, and which of them is chosen.
class OptionGroup {
public:
    /// Finds the widgets under `page`, which must outlive the group. `changed` is called after every tap.
    OptionGroup(engine::Node& page, Option option, std::function<void()> changed);
    OptionGroup(const OptionGroup&) = delete;

    const Option& option() const { return option_; }
    /// 0 while nothing is chosen.
    int32_t value() const;
    /// An index of the option's choices, or `Option::kNone`.
    void select(int index);

private:
    void onTap(int index);

    Option option_;
    std::function<void()> changed_;
    std::vector<engine::Widget*> widgets_;
    engine::Label* label_ = nullptr;
    int chosen_ = Option::kNone;
};
