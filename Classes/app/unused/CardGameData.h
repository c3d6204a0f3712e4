#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
}

/// The part of the global configuration that serves the card games. No mahjong screen uses it, and the pictures that
/// it names are not shipped.
class CardGameData {
public:
    /// The base stake (danzhu).
    static int GetStaticDanzhuMoney() { return 100; }
    /// Whether a stake may still be raised (jiazhu).
    static bool canJiazhuNow(int stake) { return stake < 20 * GetStaticDanzhuMoney(); }
    /// The stake (duzhu) after the next raise.
    static int64_t GetNextDuzhuMonyCost(int stake);
    /// True for a stake that has no chip of its own, and so is written on a blank one.
    static bool IsShowDuzhuDigit(int stake);
    static std::string GetDuzhuImageIconFile(int stake);
    /// A title for a player's wealth.
    static std::string GetLevelDesc(int coins);

    /// The login reward (denglu jiangli): the largest set since it was last taken.
    void SetDengluJiangLi(int reward);
    int GetAndClearDengluJiangLi();

    /// The back and the face of a playing card (puke pai).
    static engine::Sprite* GetDarkedPukePaiTexture();
    static engine::Sprite* GetOpendPukePaiTexture(int suit, int rank);
    static std::string GetOpendPukePaiTextureFilename(int suit, int rank);

    static std::string GetHelpListFileName() { return "help.plist"; }
    /// A text of the help list, or "".
    static std::string GetLocalString(const std::string& key);

    /// As HH:MM:SS; a negative time is zero.
    static std::string FormatTimeSecStr(long seconds);
    static std::string FormatTickMinSecStr(long milliseconds) { return FormatTimeSecStr(milliseconds / 1000); }

    static int64_t getRealRand();
    /// The millisecond tick, for the fast (kuai) tables.
    static int32_t GetTickCount_KuaiPTai();
    static std::string GetDisplayVersion() { return "V1.0"; }

private:
    int loginReward_ = 0;
};
