#pragma once

#include <array>

#include "engine/scene/Node.h"

/// Works the compass of the table's layout: the winds, turned so that the dealer is East, and the light on the side
/// whose turn it is. Sides are screen slots.
class Compass {
public:
    explicit Compass(engine::Node& layout);

    void show(int dealerSlot);
    void hide();
    /// Blinks the light of that side alone; of none for any other number.
    void pointAt(int slot);

private:
    engine::Node* pCenterFangwei;                  ///< The dial.
    std::array<engine::Node*, 4> pDongnanxibei{};  ///< The four winds, once for each side that the dealer may sit on.
    engine::Node *pFengNan, *pFengDong, *pFengBei, *pFengXi;  ///< The lights: bottom, right, top and left.
};
