#pragma once

#include "widgets/ZFModelLayer.h"

/// A pop-up made of a layout with a close button.
class HallPopUp : public ZFModelLayer {
protected:
    /// Builds the pop-up over black of that alpha, and returns the layout.
    engine::Node* initLayer(const std::string& layoutFile, const std::string& closeButton = "btn_exit_1",
                            uint8_t dimAlpha = 128);
    void onMenuClose() { removeFromParent(); }
};
