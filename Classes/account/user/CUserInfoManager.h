#pragma once

#include <map>
#include <optional>
#include <string>

#include "account/records/SavedRecords.h"
#include "account/serverlist/CServerList.h"
#include "account/user/CLoginedUserInfo.h"
#include "net/MyThreadLock.h"

struct ZJH_MainHall_UserCenter_DetailInfoData;

/// A user's state in the seven-day sign-in.
struct UserSignedInfo {
    int32_t first = 0;
    int32_t second = 0;
};

/// The user store: who is playing, the saved logins, and everybody's head pictures. Engine thread only, but for the
/// server list.
class CUserInfoManager {
public:
    static CUserInfoManager* GetInstance();

    // The logged-in user

    /// Null before the first logon reply. After a logout it is still the previous user.
    CLoginedUserInfo* GetLoginedUser();
    /// The logged-in user's id, or 0.
    uint32_t loggedInUserId() const { return m_logined_user_id; }
    /// The logged-in user when that is who the id names, otherwise null.
    CLoginedUserInfo* loggedInUserWithId(uint32_t userId);
    /// Makes the user of a logon reply the logged-in one.
    void onMainHallServerLoginUserBasicInfo(const CMD_DDZ_MainHall_LogonSuccess& reply);
    /// Whether the login server has confirmed the logon, and there has been no logout since.
    bool IsUserLoginedMainHallSucccessded() const { return m_logined_mainhall; }
    void SetLoginLoginedMainHallSucccessded() { m_logined_mainhall = true; }

    void OnReadedMainHallUserCenterDetailInfoData(const ZJH_MainHall_UserCenter_DetailInfoData& details);
    void OnServerSignedInfo(uint32_t userId, int32_t first, int32_t second);
    const UserSignedInfo* GetUserSignedInfo(uint32_t userId) const;

    // Saved logins

    /// Reads the record files. Called once, at launch.
    void InitLoadInfo();
    /// The guest login and the WeChat login as they were read at launch, passwords deciphered. Zero when there is none.
    const SavedLoginRecord& savedGuestLogin() const { return m_saved_login; }
    const ThirdPlatformLoginRecord& savedWeChatLogin() const { return m_third_platform_login; }
    /// Whether the saved WeChat login is complete and of today, so that it needs no new authorisation.
    bool canReuseWeChatLogin() const;
    /// Writes the file of that login type for the next launch.
    void SaveLoginedAccountToFile(uint32_t userId, const std::string& account, const std::string& password,
                                  int32_t loginType, const std::string& unionId);
    /// Logout: forgets the WeChat login and the own head picture, and takes back the confirmation.
    void ClearLoginInfo();

    // Head pictures

    /// The default picture for a sex: the table's with `set` other than 0, otherwise the hall's.
    static std::string GetUserBasicFaceImage(int sex, int set);
    /// The same for the logged-in user; "" when there is none.
    std::string GetLoginedUserFaceImage(int set);
    /// The address of another player's picture, or "" while the room service has not told it.
    std::string Get_Other_User_Face_Img_Url(uint32_t userId) const;
    /// The file that holds another player's picture, or "" while it is not on disk.
    std::string Get_Other_User_Face_Img_Url_Saved_Filename(uint32_t userId) const;
    /// Learns the address of a player's picture. The download listeners hear when it is on disk.
    void SetMJ_Readed_UserId_FaceHead_Img_Url(uint32_t userId, const std::string& url);
    /// The download cache has the picture of that address.
    void On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& path);
    void CheckDownload_Other_User_Img_Url(uint32_t userId, const std::string& url);
    /// Has the download cache announce the player's saved picture again.
    void Notify_Other_UserId_Readed_Face_Img_Url_And_Download_File_Finished(uint32_t userId);

    void SaveSelfHeadImgUrl(uint32_t userId, const std::string& url, const std::string& path);
    void SaveUserHeadImgUrl(uint32_t userId, const std::string& url, const std::string& path);
    static std::string GetOther_User_Saved_HeadImgURl_Filename(uint32_t userId);
    /// The player's head-picture record; all zero when there is no whole one.
    static SavedUserHeadImgInfo CheckRead_Other_Userid_Saved_FileInfo(uint32_t userId);

    // The server list, which no message fills at present. Any thread.

    /// Runs `change` on the list under its lock.
    template <class Change>
    void changeServerList(Change change) {
        const std::lock_guard lock(serverListLock_);
        change(serverList_);
    }
    /// Prefers that game server for as long as it takes logins.
    void SetUserManualFirstLoginGameServerID(int32_t serverId);
    bool FindMainHallServerInfo(std::string& host, int& port);
    bool FindRoomLoginServerInfo(int roomKind, std::string& host, int& port);
    int GetGameServerFirstLoginID();
    std::string GetGameServerFirstLoginLabelText();
    bool GetGameServerTipText(int serverId, int kind, int& port, std::string& text);
    std::map<int, int> GetAllGameServerIDMap();
    int GetAllOnLineUserCount();

    // Not used at present

    /// Reads the older logon reply.
    void OnLoginSucStartMsg(ByteView payload);
    /// Logs a user in without the server.
    void OnOffLineLogOnSuccess(uint32_t userId, const std::string& account, const std::string& password);
    CLoginedUserInfo* getUserInfoByID(uint32_t userId);
    bool CheckUserBasicInfoReaded(uint32_t userId) const { return m_users.contains(userId); }
    std::string GetLoginedUserNickName();
    void SetShowOnLineCount(int count) { shownOnlineCount_ = count; }
    int shownOnlineCount() const { return shownOnlineCount_; }

private:
    static constexpr const char* kOwnHeadImageFile = "sloginuserheadimgurl.dat";

    CUserInfoManager() = default;

    /// Makes that user the logged-in one, with a new record when there is none.
    CLoginedUserInfo& logIn(uint32_t userId);
    void loadWeChatLogin();
    void loadGuestLogin();
    void loadOwnHeadImage();
    /// The preferred game server while it takes logins. The caller holds the lock.
    std::optional<int32_t> usablePreferredServer() const;

    std::map<uint32_t, CLoginedUserInfo> m_users;  ///< Never shrinks, so pointers to its records stay good.
    uint32_t m_logined_user_id = 0;
    bool m_logined_mainhall = false;
    std::map<uint32_t, UserSignedInfo> signIns_;

    SavedLoginRecord m_saved_login;
    ThirdPlatformLoginRecord m_third_platform_login;

    SavedUserHeadImgInfo m_self_head_img;
    std::map<uint32_t, std::string> m_other_user_face_img_urls;
    std::map<uint32_t, SavedUserHeadImgInfo> m_other_user_saved_head_imgs;

    MyThreadLock serverListLock_;
    CServerList serverList_;
    std::optional<int32_t> preferredGameServer_;
    int shownOnlineCount_ = 0;
};
