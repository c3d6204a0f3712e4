#pragma once

#include <cstdint>
#include <string>

struct CMD_DDZ_MainHall_LogonSuccess;

/// A user who has logged on from this device.
class CLoginedUserInfo {
public:
    explicit CLoginedUserInfo(uint32_t userId) : userId_(userId) {}

    /// Takes over what a logon reply carries. Room cards, picture, contact and subsidies stay as they are.
    void applyLogonReply(const CMD_DDZ_MainHall_LogonSuccess& reply);

    uint32_t getUserID() const { return userId_; }
    /// The account name.
    const std::string& getUserName() const { return account_; }
    void SetAccount(const std::string& account) { account_ = account; }
    /// The password that the login server issued. Never log it.
    const std::string& GetPassWord() const { return password_; }
    void setPassword(const std::string& password) { password_ = password; }
    const std::string& getNickName() const { return nickname_; }
    void SetNickName(const std::string& nickname) { nickname_ = nickname; }
    /// The nickname, or the account when there is none.
    const std::string& GetDisplayNickName() const { return nickname_.empty() ? account_ : nickname_; }
    /// 0 is female, anything else male.
    int32_t getSex() const { return sex_; }
    void SetSex(int32_t sex) { sex_ = sex; }
    /// The personal signature line.
    const std::string& getUnderLine() const { return underwrite_; }
    void SetUnderLine(const std::string& underwrite) { underwrite_ = underwrite; }
    /// The contact text of the user centre.
    const std::string& GetConatntInfo() const { return contact_; }
    void setContant(const std::string& contact) { contact_ = contact; }

    uint16_t getFaceId() const { return faceId_; }
    void SetFaceId(int faceId) { faceId_ = static_cast<uint16_t>(faceId); }
    const std::string& GetHeadImgURL() const { return headImageUrl_; }
    void setHeadImage(const std::string& url) { headImageUrl_ = url; }
    /// The default picture for the user's sex; see CUserInfoManager::GetUserBasicFaceImage.
    std::string getDisplayHeadImg(int set) const;

    /// The room cards.
    int32_t GetJifenPai() const { return roomCards_; }
    void setJifenPai(int32_t roomCards) { roomCards_ = roomCards; }
    /// The experience.
    int32_t getExperice() const { return experience_; }
    void setExperience(int32_t experience) { experience_ = experience; }
    uint32_t getMoney() const { return money_; }
    void SetMoney(uint32_t money) { money_ = money; }
    int32_t getDiamondCount() const { return diamonds_; }
    void setDiamondCount(int32_t diamonds) { diamonds_ = diamonds; }
    /// The exchange tickets.
    int32_t GetDuihuanQuanCount() const { return exchangeTickets_; }
    void SetDuihuanQuanCount(int32_t tickets) { exchangeTickets_ = tickets; }

    /// Today's bankruptcy subsidies.
    void SetPochanBuzhuData(int32_t used, int32_t allowed);
    /// How many of them are left; never below 0.
    int32_t GetCurDayPoChanLeftCount() const;

private:
    uint32_t userId_;
    std::string account_, password_, nickname_, underwrite_, contact_, headImageUrl_;
    uint16_t faceId_ = 1;
    int32_t sex_ = 0;
    int32_t roomCards_ = 0, experience_ = 0, diamonds_ = 0, exchangeTickets_ = 0;
    uint32_t money_ = 0;
    int32_t subsidiesUsed_ = 0, subsidiesAllowed_ = 0;
};
