#pragma once

#include "engine/scene/Layer.h"

/// The spinner shown while a reply is awaited. Nothing beneath it can be touched.
class ZJHCommonLoadingDlg : public engine::Layer {
public:
    /// The tag under which screens keep their spinner.
    static constexpr int kTag = 119;

    /// With `seconds` above 0 it removes itself after that time. There is only one look, whatever the kind.
    static ZJHCommonLoadingDlg* node(int kind = 2, int seconds = 0);
    explicit ZJHCommonLoadingDlg(int seconds);

    /// Removes the spinner.
    void RealLeave() { removeFromParent(); }
};
