// Nothing calls this at present: the create-room screens pass the options whole.

#include "room/entry/CEMaJiangRoomLayer.h"

// Packs the loose numbers into one record and hands it to the overload that takes the options, so
// the layer creates a room and does not re-enter one. All parameters are int, so two swapped
// arguments still compile; callers must keep to this order.
CEMaJiangRoomLayer* CEMaJiangRoomLayer::create(int subGameType, int hands, int players, int birds, int winType,
                                               int ruleWord1, int ruleWord2, int ruleWord3, int reserved1,
                                               int reserved2, int reserved3, int reserved4, int autoPlayOnTimeout) {
    // Designated initializers must follow the order in which the record declares its members.
    return create(MJ_Room_Create_Basic_Paras{.SubGameType = subGameType,
                                             .JuShu = hands,
                                             .ManNum = players,
                                             .ZhuaNiaoCount = birds,
                                             .HupaiType = winType,
                                             .RuleWord1 = ruleWord1,
                                             .RuleWord2 = ruleWord2,
                                             .RuleWord3 = ruleWord3,
                                             .reserved = {reserved1, reserved2, reserved3, reserved4},
                                             .ChaoshiTuoguan = autoPlayOnTimeout});
}
