#pragma once

#include "room/entry/TableEntry.h"
#include "widgets/ZFModelLayer.h"

/// What the two room-entry layers share: a spinner over the caller's screen, and a tip before they give up.
class RoomEntryLayer : public ZFModelLayer, public TableEntry {
protected:
    static constexpr int kSpinnerTag = 145;
    /// Below the spinner.
    static constexpr engine::Vec2 kLowTipPosition{640, 240};

    /// The join layer keeps its spinner untagged.
    explicit RoomEntryLayer(int spinnerTag = kSpinnerTag);

    /// A request that carries the user's id, account and password.
    template <class Request, class User>
    static Request signedRequest(const User& user) {
        Request request;
        request.userId = user.getUserID();
        request.account.assign(user.getUserName());
        request.password.assign(user.GetPassWord());
        return request;
    }

    void leaveWithTip(const std::string& text, engine::Vec2 position);
    void leaveAfter(double seconds);
    void RealLeave();

    void OnTCPCloseEvent() override;
    void onExit() override;
};
