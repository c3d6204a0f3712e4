#include "app/unused/CardGameData.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/ZJHGLobalData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Format.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr std::array<int, 24> kChipValues = {100,     200,       400,       500,       1'000,     2'000,
                                             4'000,   5'000,     8'000,     10'000,    20'000,    40'000,
                                             50'000,  80'000,    100'000,   200'000,   400'000,   500'000,
                                             800'000, 1'000'000, 2'000'000, 4'000'000, 5'000'000, 10'000'000};

struct WealthTitle {
    int fromCoins;
    const char* title;
};

constexpr WealthTitle kWealthTitles[] = {
    {100'000'000, "亿万名流"}, {50'000'000, "富可敌国"}, {10'000'000, "富甲一方"},
    {5'000'000, "腰缠万贯"},   {1'000'000, "百万富翁"},  {500'000, "家境殷实"},
    {100'000, "小康之家"},     {50'000, "衣食无忧"},     {10'000, "略有积蓄"},
};

/// What lies between the first `open` and the `close` after it, or "".
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const size_t opening = text.find(open);
    if (opening == std::string::npos) return "";
    const size_t start = opening + open.size();
    const size_t end = text.find(close, start);
    return end == std::string::npos ? "" : text.substr(start, end - start);
}

}  // namespace

int64_t CardGameData::GetNextDuzhuMonyCost(int stake) {
    if (stake == 200) return 500;
    return stake == 2000 ? 5000 : int64_t{stake} * 2;
}

bool CardGameData::IsShowDuzhuDigit(int stake) {
    return !std::ranges::binary_search(kChipValues, stake);
}

std::string CardGameData::GetDuzhuImageIconFile(int stake) {
    if (IsShowDuzhuDigit(stake)) return "imges/gamehouse/game_chip_empty.png";
    const auto number = std::ranges::find(kChipValues, stake) - kChipValues.begin() + 1;
    return format("imges/gamehouse/game_chip%02d.png", static_cast<int>(number));
}

std::string CardGameData::GetLevelDesc(int coins) {
    for (const WealthTitle& level : kWealthTitles) {
        if (coins >= level.fromCoins) return level.title;
    }
    return "一贫如洗";
}

void CardGameData::SetDengluJiangLi(int reward) {
    loginReward_ = std::max(loginReward_, reward);
}

int CardGameData::GetAndClearDengluJiangLi() {
    return std::exchange(loginReward_, 0);
}

Sprite* CardGameData::GetDarkedPukePaiTexture() {
    return make<Sprite>("imges/pai/back.png");
}

Sprite* CardGameData::GetOpendPukePaiTexture(int suit, int rank) {
    return make<Sprite>(GetOpendPukePaiTextureFilename(suit, rank));
}

std::string CardGameData::GetOpendPukePaiTextureFilename(int suit, int rank) {
    return format("imges/pai/%d_%d.png", suit, rank);
}

std::string CardGameData::GetLocalString(const std::string& key) {
    static const std::string list = files::read(files::find(GetHelpListFileName())).value_or("");
    return between(between(list + "<key>", "<key>" + key + "</key>", "<key>"), "<string>", "</string>");
}

std::string CardGameData::FormatTimeSecStr(long seconds) {
    const int time = static_cast<int>(std::clamp<long>(seconds, 0, INT32_MAX));
    return format("%02d:%02d:%02d", time / 3600, time / 60 % 60, time % 60);
}

int64_t CardGameData::getRealRand() {
    return (Clock::wall() % std::chrono::seconds(1)).count() + std::rand();
}

int32_t CardGameData::GetTickCount_KuaiPTai() {
    return ZJHGLobalData::GetMyRavariTickCount();
}
