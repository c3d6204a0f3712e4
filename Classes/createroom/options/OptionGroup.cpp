/*
 * Turns the description of one option into working widgets: the constructor looks them up, tags
 * each with the index of its choice and shows the starting choice. A tap then goes through `onTap`
 * to `select`, which redraws the whole group, and last to the owner's callback. `select` itself
 * does not call back, so the owner can change groups from inside that callback without a loop.
 */
#include "createroom/options/OptionGroup.h"

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

using namespace engine;

OptionGroup::OptionGroup(Node& page, Option option, std::function<void()> changed)
    : option_(std::move(option)), changed_(std::move(changed)) {
    for (const Option::Choice& choice : option_.choices) {
        Widget* widget = option_.kind == Option::Kind::Radio ? static_cast<Widget*>(page.require<Button>(choice.widget))
                                                             : page.require<CheckBox>(choice.widget);
        widget->setTag(static_cast<int>(widgets_.size()));
        widget->onClick([this, widget] { onTap(widget->tag()); });
        widgets_.push_back(widget);
    }
    if (!option_.label.empty()) label_ = page.require<Label>(option_.label);
    select(option_.start);
}

int32_t OptionGroup::value() const {
    return chosen_ == Option::kNone ? 0 : option_.choices[chosen_].value;
}

void OptionGroup::select(int index) {
    chosen_ = index;
    for (Widget* widget : widgets_) {
        if (auto* box = dynamic_cast<CheckBox*>(widget)) {
            box->setSelected(widget->tag() == index);
        } else {
            widget->setEnabled(widget->tag() != index);
        }
    }
    if (label_ && index != Option::kNone) label_->setText(option_.choices[index].caption);
}

void OptionGroup::onTap(int index) {
    // Under `OneOf` a tap on the ticked box selects the same index again, which sets its tick
    // anew.
    const bool clears = option_.kind == Option::Kind::AtMostOne && index == chosen_;
    select(clears ? Option::kNone : index);
    changed_();
}
