/*
 * Runs the tabs of a create-room screen: it keeps the option pages in the order they were added,
 * and a tab number is a place in that order. Choosing a tab shows its page and disables its
 * buttons. Confirming reads the shown page's values, adds the auto-play box, which belongs to the
 * whole screen, and asks for the room.
 */
#include "createroom/TabbedCreateRoomLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 5;

}  // namespace

TabbedCreateRoomLayer::TabbedCreateRoomLayer(const std::string& layoutFile)
    : layout_(addChild(loadLayout(layoutFile), kLayoutZ)),
      autoPlay_(layout_->require<CheckBox>("CheckBox_chaoshituoguan")) {
    layout_->require<Button>("btn_close")->onClick([this] { onMenuReturn(); });
    layout_->require<Button>("btn_create_confirm")->onClick([this] { onMenuConfirm(); });
    autoPlay_->setSelected(false);
    autoPlay_->setVisible(true);
}

void TabbedCreateRoomLayer::addPage(const std::string& tabButton, const std::string& pageNode,
                                    const PageDescription& description) {
    pages_.emplace_back(*layout_->require(pageNode), description);
    // The size is read after the page went in, so the first page gets tab 1.
    addTabButton(tabButton, static_cast<int>(pages_.size()));
}

void TabbedCreateRoomLayer::addTabButton(const std::string& name, int tab) {
    auto* button = layout_->require<Button>(name);
    button->setTag(tab);
    button->onClick([this, tab] { onMenuSelectMJType(tab); });
    tabButtons_.push_back(button);
}

const OptionPage* TabbedCreateRoomLayer::currentPage() const {
    // `currentTab_` is 0 until a tab is first chosen, which counts as no page.
    if (currentTab_ < 1 || currentTab_ > std::ssize(pages_)) return nullptr;
    return &*std::next(pages_.begin(), currentTab_ - 1);
}

void TabbedCreateRoomLayer::ShowSelectTab(int tab) {
    // Stored before the check, so after an unknown number onMenuConfirm finds no page and does
    // nothing.
    currentTab_ = tab;
    const OptionPage* current = currentPage();
    if (!current) return;
    for (const OptionPage& page : pages_) page.node().setVisible(&page == current);
    // Several buttons may carry one tag, and all of them are disabled with their tab.
    for (Button* button : tabButtons_) button->setEnabled(button->tag() != tab);
}

void TabbedCreateRoomLayer::onMenuConfirm() {
    const OptionPage* page = currentPage();
    if (!page) return;
    MJ_Room_Create_Basic_Paras values = page->values();
    values.ChaoshiTuoguan = autoPlay_->isSelected();
    requestRoom(values);
}
