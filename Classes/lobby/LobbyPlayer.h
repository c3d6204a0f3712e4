#pragma once

// The logged-in player as the hall and the player card show them.

#include "account/user/CLoginedUserInfo.h"

class UserIconSprite;

constexpr const char* kAvatarFramePicture = "person/ui_head.png";

/// A blank user while nobody is logged in.
const CLoginedUserInfo& lobbyPlayer();
/// The player's downloaded picture in its round frame; null when there is none that can be read.
UserIconSprite* makeDownloadedAvatar();
/// The picture that stands in for it.
std::string defaultFacePicture();
