#pragma once

#include "engine/scene/Layer.h"

/// The welcome (huanying) screen: it shows the health notice, restores the configuration and leads to the login.
class HuanYingStartLayer : public engine::Layer {
public:
    static engine::Scene* scence();
    HuanYingStartLayer();

    // A road to the guest login that the welcome screen never takes (HuanYingStartLayer_Unused.cpp).

    void Login_Use_Auto_Login_Type();
    /// Falls back on the guest login when the server has given no answer (fankui).
    void FD_ChangeToLoading_TooLongNoFankui();
    void PostRequestServerLoginTypeData();
    void SetDelayConnectServer(int connectionId, float seconds);
    void ConnectServerDelay();
    void NetEventPool();

private:
    /// The end of the wait.
    void FD_ChangeToLoading();
    /// Fades to the WeChat (Weixin) login.
    void Login_Use_Weixin_Login_Type();

    int delayedConnectionId_ = 0;
    int loginConnectionId_ = 0;
    bool serverAnswered_ = false;
};
