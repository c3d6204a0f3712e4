#pragma once

#include "account/login/LogonScreen.h"
#include "account/records/SavedRecords.h"

/// The guest login: logs on with the saved guest account, or else by device, and opens the hall. This edition keeps
/// the button that leads here hidden.
class DDZNewNetLoginLayer final : public LogonScreen {
public:
    static engine::Scene* scence();
    explicit DDZNewNetLoginLayer(bool delayedStart);

    int OnNetWorkEvent(const NetWorkEventData& event) override;
    void OnMainHallServerNotFind() override { OnTCPCloseEvent(); }
    /// Offline play (danji): logs the saved user in without the server. Nothing calls it at present.
    void OnMenuDanjiChag();
    /// Offline play has no label to show.
    void SetDanjiChangLabelShow() {}

private:
    void openConnection() override;
    void PostLoginServerRequest() override;
    void onConfirmedWithoutUser() override;
    void saveLogin(const CLoginedUserInfo& user) override;
    void openNextScreen() override;

    SavedLoginRecord savedLogin_;
    bool firstAttempt_ = true;
    bool linked_ = false;       ///< As the events tell it; the status stays "connected" after the peer closed.
    bool expectsShut_ = false;  ///< A retry has closed the last link, and that is no failure of the new attempt.
};
