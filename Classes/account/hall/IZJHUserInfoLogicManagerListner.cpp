#include "account/hall/IZJHUserInfoLogicManagerListner.h"

#include "account/hall/ZJHUserInfoLogicManager.h"

IZJHUserInfoLogicManagerListner::~IZJHUserInfoLogicManagerListner() {
    ZJHUserInfoLogicManager::GetInstance()->UnRegeistCommonEventSink(this);
}
