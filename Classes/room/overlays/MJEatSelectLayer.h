#pragma once

#include <map>

#include "mahjong/model/MJEatPukeData.h"
#include "room/overlays/TileChoiceLayer.h"

/// Hears the chow choice.
class MJEatSelect_Event_Lisnter {
public:
    virtual void OnMj_Eat_Select_Event_Cancel() = 0;
    virtual void OnMj_Eat_Select_Eat_Data_List(int claimedTile, const std::vector<int>& run) = 0;

protected:
    ~MJEatSelect_Event_Lisnter() = default;
};

/// The choice among the runs that a chow ("eat") could make.
class MJEatSelectLayer : public TileChoiceLayer {
public:
    static MJEatSelectLayer* create();
    MJEatSelectLayer();

    void SetEatSelect_Event_Lisnter(MJEatSelect_Event_Lisnter* listener) { m_Lisnter = listener; }
    /// Replaces the options.
    void ResetEatSelect(int claimedTile, const std::vector<MJEatPukeData>& runs);

private:
    void OnMenuSelectEat(int option);
    void OnMenuCancel() override;

    MJEatSelect_Event_Lisnter* m_Lisnter = nullptr;
    /// The runs by option.
    std::map<int, MJEatPukeData> m_EatPukeDataMap;
    /// The claimed tile.
    int m_EatValue = 0;
};
