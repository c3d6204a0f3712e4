#pragma once

#include <list>

#include "createroom/CreateRoomLayer.h"
#include "createroom/options/OptionPage.h"

namespace engine {
class Button;
class CheckBox;
}  // namespace engine

/// A create-room screen made from a layout: a tab and a page of options for each rule set. A subclass adds its pages
/// and then shows tab 1. Nothing is saved between openings.
class TabbedCreateRoomLayer : public CreateRoomLayer {
public:
    /// Tabs count from 1. A number that no page has leaves the screen as it looks, with nothing to confirm.
    virtual void ShowSelectTab(int tab);

protected:
    explicit TabbedCreateRoomLayer(const std::string& layoutFile);

    engine::Node& layout() const { return *layout_; }
    /// The page of the next tab number.
    void addPage(const std::string& tabButton, const std::string& pageNode, const PageDescription& description);
    void addTabButton(const std::string& name, int tab);

private:
    void onMenuSelectMJType(int tab) { ShowSelectTab(tab); }
    void onMenuConfirm();
    const OptionPage* currentPage() const;

    engine::Node* layout_;
    engine::CheckBox* autoPlay_;
    std::list<OptionPage> pages_;
    std::vector<engine::Button*> tabButtons_;  ///< Each tagged with its tab.
    int currentTab_ = 0;
};
