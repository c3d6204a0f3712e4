#pragma once

#include <map>

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "widgets/ZFModelLayer.h"

/// Hears the player's answer in the dissolve vote.
class Jiesan_Room_Self_Layer_Event_Lisnter {
public:
    /// The player agrees.
    virtual void OnSelf_Tongyi_Jiesan_Room() = 0;
    virtual void OnSelf_Refuse_Jiesan_Room() = 0;

protected:
    ~Jiesan_Room_Self_Layer_Event_Lisnter() = default;
};

/// The vote on a request ("shenqing") to dissolve ("jiesan") the room. It never closes by itself or by the back key.
class ShenqingJiesan_Room_Self_Layer : public ZFModelLayer {
public:
    /// The maps are by chair; an answer is non-zero once that player has agreed. `askerChair` is -1 for no seat.
    static ShenqingJiesan_Room_Self_Layer* create(const std::map<int, std::string>& nicknames, int ownChair,
                                                  const std::map<int, int>& answers, int askerUserId,
                                                  const std::string& askerNickname, int totalSeconds, int secondsLeft,
                                                  int askerChair);

    /// Replaces the answers.
    void SetNewChairIdTongyiMap(const std::map<int, int>& answers);
    void SetLisnter(Jiesan_Room_Self_Layer_Event_Lisnter* listener) { m_Lisnter = listener; }

private:
    void build(const std::string& askerNickname);
    /// Shows the answers.
    void RefreshShowTTfMap();
    std::string answerText(int chair, const std::string& nickname) const;
    /// Shows the seconds left.
    void SetTimerProgress();
    /// The agree button.
    void OnMenuTongyiJiesan();
    void OnMenuRefuse();
    void awaitAnswer();

    std::map<int, std::string> m_ChairNickNameMap;
    int m_SelfChairID = 0;
    /// Who has agreed.
    std::map<int, int> m_ChairTongyiMap;
    /// Who asked.
    int m_ShenqingUserID = 0;
    int m_ShenqingChairID = -1;
    int m_TotalSeconds = 0;
    /// As of `m_CreateTimeSec`.
    int m_LeftSeconds = 0;
    int64_t m_CreateTimeSec = 0;
    engine::Node* m_TipLineLayer = nullptr;
    engine::Button* m_AgreeBtn = nullptr;
    engine::Button* m_RefuseBtn = nullptr;
    engine::Label* m_LeftTimeText = nullptr;
    Jiesan_Room_Self_Layer_Event_Lisnter* m_Lisnter = nullptr;
};
