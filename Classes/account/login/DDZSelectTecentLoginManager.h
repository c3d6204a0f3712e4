#pragma once

#include <optional>
#include <string>

#include "net/ListenerSet.h"

/// The end of a WeChat authorisation, as the Java side reports it.
struct JavaNotifyData {
    int loginType = 0;  ///< 1 is WeChat.
    int ok = 0;
    std::string openId{};
    std::string unionId{};
    std::string nickname{};
    int sex = 0;  ///< 1 male, 0 female.
    std::string headImageUrl{};
    int extra = 0;
};

class SelectTecentLogin_EventLisnter {
public:
    virtual void On_WeixinQQ_Login_Event_Notify(const JavaNotifyData& result) = 0;

protected:
    /// Unregisters, so that a dead listener is never called.
    ~SelectTecentLogin_EventLisnter();
};

/// The login mailbox: carries the latest authorisation result from a Java thread to the engine's.
class DDZSelectTecentLoginManager {
public:
    static DDZSelectTecentLoginManager* GetInstance();

    /// Any thread. Replaces a result that has not been handed out yet.
    void On_WeixinQQ_Login_Event_Notify_All(const JavaNotifyData& result);
    /// Hands a pending result to the listeners.
    void EventPoolMsg();
    /// The latest result, handed out or not, without its open id.
    std::optional<JavaNotifyData> keptResult();
    /// Logout: forgets the result, a pending one too.
    void Zhuxiao();

    void RegSelectTecentLogin_EventLisnter(SelectTecentLogin_EventLisnter* listener) { listeners_.add(listener); }
    void UnRegSelectTecentLogin_EventLisnter(SelectTecentLogin_EventLisnter* listener) { listeners_.remove(listener); }

private:
    DDZSelectTecentLoginManager() = default;

    ListenerSet<SelectTecentLogin_EventLisnter> listeners_;
    MyThreadLock lock_;  ///< Guards both results.
    std::optional<JavaNotifyData> kept_, pending_;
};
