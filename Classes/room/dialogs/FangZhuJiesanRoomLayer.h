#pragma once

#include "widgets/ZFModelLayer.h"

/// Hears the owner's confirmation.
class FangKaZhuDongJiesan_Event_Lisnter {
public:
    /// The owner dissolves the room.
    virtual void OnFangZhu_Zhudong_Jiesan_Room_Event() = 0;

protected:
    ~FangKaZhuDongJiesan_Event_Lisnter() = default;
};

/// Asks the room's owner ("fangzhu") whether to dissolve ("jiesan") it.
class FangZhuJiesanRoomLayer : public ZFModelLayer {
public:
    static FangZhuJiesanRoomLayer* create();
    FangZhuJiesanRoomLayer();

    void SetLisnter(FangKaZhuDongJiesan_Event_Lisnter* listener) { m_Lisnter = listener; }

private:
    void OnMenuConfirm();
    void OnMenuCcancel() { removeFromParent(); }

    FangKaZhuDongJiesan_Event_Lisnter* m_Lisnter = nullptr;
};
