#include "account/login/DDZSelectTecentLoginManager.h"

#include <utility>

SelectTecentLogin_EventLisnter::~SelectTecentLogin_EventLisnter() {
    DDZSelectTecentLoginManager::GetInstance()->UnRegSelectTecentLogin_EventLisnter(this);
}

DDZSelectTecentLoginManager* DDZSelectTecentLoginManager::GetInstance() {
    // Never destroyed: a Java thread may still report while the process ends.
    static auto* instance = new DDZSelectTecentLoginManager;
    return instance;
}

void DDZSelectTecentLoginManager::On_WeixinQQ_Login_Event_Notify_All(const JavaNotifyData& result) {
    const std::lock_guard guard(lock_);
    kept_ = pending_ = result;
    kept_->openId.clear();
}

void DDZSelectTecentLoginManager::EventPoolMsg() {
    std::unique_lock guard(lock_);
    const std::optional<JavaNotifyData> result = std::exchange(pending_, std::nullopt);
    guard.unlock();
    if (result) listeners_.notify(&SelectTecentLogin_EventLisnter::On_WeixinQQ_Login_Event_Notify, *result);
}

std::optional<JavaNotifyData> DDZSelectTecentLoginManager::keptResult() {
    const std::lock_guard guard(lock_);
    return kept_;
}

void DDZSelectTecentLoginManager::Zhuxiao() {
    const std::lock_guard guard(lock_);
    // A result still pending at logout would log the next login screen straight back in.
    kept_ = pending_ = std::nullopt;
}
