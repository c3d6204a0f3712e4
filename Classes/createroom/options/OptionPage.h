#pragma once

#include <list>

#include "createroom/options/OptionGroup.h"

/// The options of one rule set on a create-room screen. Every page keeps its own choices.
class OptionPage {
public:
    /// Widget names repeat between pages, so they are looked up under `node` alone.
    OptionPage(engine::Node& node, const PageDescription& description);
    OptionPage(const OptionPage&) = delete;

    engine::Node& node() const { return node_; }
    /// The room that the present choices ask for.
    MJ_Room_Create_Basic_Paras values() const;

private:
    void clearOptionsThatLackWilds();

    engine::Node& node_;
    MJ_Room_Create_Basic_Paras fixed_;
    std::list<OptionGroup> groups_;
};
