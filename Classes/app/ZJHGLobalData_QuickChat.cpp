#include "app/ZJHGLobalData.h"
#include "engine/platform/Format.h"

using engine::format;

// Men and women say the same words; only the voices differ. assets/sounds speaks these texts.
const ZJHGLobalData::Phrases& ZJHGLobalData::GetSysDefineChangYongWordMap(int /*sex*/) const {
    static const Phrases kChaoshan = {
        {1, "各位雀友好,你们钱带够了没"},  {2, "快一点可以吗?老人麻将啊!"}, {3, "我去,打错牌了"},
        {4, "钱都是你们在赢,我不用胡了?"}, {5, "真倒霉!老是我放炮!"},       {6, "不好意思,老婆在催了,我先走了"},
        {7, "网络慢啦!不爽可以来打我"},    {8, "又糊了,实在不好意思了"},    {9, "连庄啊!要不要加注?"},
        {10, "你是妹妹还是哥哥呀"},
    };
    static const Phrases kMandarin = {
        {1, "大家好，很高兴见到各位"},
        {2, "快点出牌噢"},
        {3, "你的牌打得太好啦"},
        {4, "你太牛了"},
        {5, "哈哈，手气真好"},
        {6, "这个吃的好"},
        {7, "今天真高兴"},
        {8, "你放炮我不胡"},
        {9, "你家是里开银行的吧"},
        {10, "不好意思，我有事要先走一步了"},
        {11, "怎么又断线了啊，网络怎么这么差啊"},
    };
    return mandarinPhrases ? kMandarin : kChaoshan;
}

std::string ZJHGLobalData::GetSysDefineWordById(int id, int sex) const {
    const Phrases& phrases = GetSysDefineChangYongWordMap(sex);
    const auto phrase = phrases.find(id);
    return phrase == phrases.end() ? "" : phrase->second;
}

std::string ZJHGLobalData::GetSysDefineWordSoundFilename(int id, int sex) const {
    if (mandarinPhrases) {
        return sex == 1 ? format("music/common_chat_system_define_male/fix_msg_%d.mp3", id)
                        : format("music/common_chat_system_define_female/fix_msg_%d.mp3", id);
    }
    return sex != 0 ? format("music/common_chat_system_define_chaoshan_man/chat%d.mp3", id)
                    : format("music/common_chat_system_define_chaoshan_women/chat%d.mp3", id);
}

std::string ZJHGLobalData::GetSysDefineBiaoqingFilename(int number) {
    constexpr int kEmoticons = 16;
    return number >= 1 && number <= kEmoticons ? format("imges/biaoqing/ui_banzi_ltb%d.png", number) : "";
}
