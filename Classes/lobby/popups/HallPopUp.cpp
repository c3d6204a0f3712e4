/*
 * Loads a dimmed layout and wires its named close button so that pressing it removes the pop-up.
 */
#include "lobby/popups/HallPopUp.h"

#include "engine/ui/Button.h"

engine::Node* HallPopUp::initLayer(const std::string& layoutFile, const std::string& closeButton, uint8_t dimAlpha) {
    Node* layout = addDimmedLayout(layoutFile, dimAlpha);
    layout->require<engine::Button>(closeButton)->onClick([this] { onMenuClose(); });
    return layout;
}
