#pragma once

#include "widgets/ZFModelLayer.h"

namespace engine {
class Label;
}

class ConfirmOkCancelDlgEventListner {
public:
    /// `result` is 1 for OK and 0 for Cancel; `tag` is the one given with the listener.
    virtual void OnConfirmOkCancel(int result, unsigned long tag) = 0;

protected:
    ~ConfirmOkCancelDlgEventListner() = default;
};

/// The OK/Cancel question. After OK it stays, and the listener decides what follows.
class CConfirmOkCancelLayer : public ZFModelLayer {
public:
    /// There is only one form of the dialog, whatever the kind.
    static CConfirmOkCancelLayer* create(int kind = 0);
    CConfirmOkCancelLayer();

    /// Sets the question.
    void SetTopTipText(const std::string& text);
    /// Sets who hears the answer.
    void SetLisnter(ConfirmOkCancelDlgEventListner* listener, unsigned long tag);

    /// Closes at once and gives no answer.
    void onKeyReleased(engine::Key key) override;

private:
    void OnMenuItemConfirm();
    void OnMenuItemCancel();

    engine::Label* question_;
    ConfirmOkCancelDlgEventListner* listener_ = nullptr;
    unsigned long answerTag_ = 0;
};
