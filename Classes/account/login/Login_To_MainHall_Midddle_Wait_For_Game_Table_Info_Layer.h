#pragma once

#include "account/CEMajiangLayer_Event_Lisnter.h"
#include "engine/scene/Layer.h"

/// The wait screen after a logon: has the room service asked whether the player still sits at a table. That leads to
/// the table, or else this screen opens the hall.
class Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer final : public engine::Layer,
                                                                       public CEMajiangLayer_Event_Lisnter {
public:
    static engine::Scene* scence();
    Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer();

    void OnCEMajiang_Exit_Event(int entered) override;
};
