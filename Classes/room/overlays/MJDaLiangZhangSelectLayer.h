#pragma once

#include "room/overlays/TileChoiceLayer.h"

/// Hears the pair choice.
class MJ_DaLiangZhang_Select_Event_Lisnter {
public:
    virtual void OnMj_DaLiangZhang_Select_Event_Cancel() = 0;
    /// The player discards two tiles of that kind.
    virtual void OnMj_DaLiangZhang_Select_Dachu_Data_List(int kind) = 0;

protected:
    ~MJ_DaLiangZhang_Select_Event_Lisnter() = default;
};

/// The choice of the pair for a discard of two tiles ("da liang zhang").
class MJDaLiangZhangSelectLayer : public TileChoiceLayer {
public:
    static MJDaLiangZhangSelectLayer* create();
    MJDaLiangZhangSelectLayer();

    void SetLisnter(MJ_DaLiangZhang_Select_Event_Lisnter* listener) { m_Lisnter = listener; }
    /// Replaces the options by these tile kinds.
    void ResetNormalValueListSelect(const std::vector<int>& kinds);

private:
    /// A pair was tapped.
    void OnMenuSelectDachu(int kind);
    void OnMenuCancel() override;

    MJ_DaLiangZhang_Select_Event_Lisnter* m_Lisnter = nullptr;
    /// The kinds on offer.
    std::vector<int> m_NormalValueList;
};
