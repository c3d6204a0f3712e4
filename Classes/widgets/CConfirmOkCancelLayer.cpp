/*
 * Asks a question and hands the answer, with the caller's tag, to a single listener. The
 * constructor wires the buttons and sets a default question; the listener has to be set
 * afterwards, or OK does nothing.
 */
#include "widgets/CConfirmOkCancelLayer.h"

#include "engine/Engine.h"

using namespace engine;

CConfirmOkCancelLayer* CConfirmOkCancelLayer::create(int /*kind*/) {
    return make<CConfirmOkCancelLayer>();
}

CConfirmOkCancelLayer::CConfirmOkCancelLayer() {
    Node* layout = addDimmedLayout("jiesanfangjian.csb", 100);
    question_ = layout->require<Label>("Text_1");
    SetTopTipText("你确定要退出房间?");
    layout->require<Button>("Button_ok")->onClick([this] { OnMenuItemConfirm(); });
    layout->require<Button>("Button_cancel")->onClick([this] { OnMenuItemCancel(); });
}

void CConfirmOkCancelLayer::SetTopTipText(const std::string& text) {
    question_->setText(text);
}

void CConfirmOkCancelLayer::SetLisnter(ConfirmOkCancelDlgEventListner* listener, unsigned long tag) {
    // Only the pointer is kept, so the listener must outlive the dialog or be replaced with null
    // first.
    listener_ = listener;
    answerTag_ = tag;
}

void CConfirmOkCancelLayer::onKeyReleased(Key) {
    removeFromParent();
}

void CConfirmOkCancelLayer::OnMenuItemConfirm() {
    if (listener_) listener_->OnConfirmOkCancel(1, answerTag_);
}

void CConfirmOkCancelLayer::OnMenuItemCancel() {
    // The listener hears the answer before the dialog leaves its parent. Without a listener,
    // Cancel still closes it.
    if (listener_) listener_->OnConfirmOkCancel(0, answerTag_);
    removeFromParent();
}
