#pragma once

/// The drawing order of the table scene's children. The seats put their tiles between 2 and 110, their panels at
/// 65 and 70.
namespace table_z {
constexpr int kLayout = 1;
constexpr int kTalkOverlay = 4;
constexpr int kClock = 6;
constexpr int kFeltText = 8;
constexpr int kTile = 20;
constexpr int kPairButton = 20;
constexpr int kCountdown = 22;
constexpr int kReadyButton = 50;
constexpr int kDiscardPointer = 65;
constexpr int kClaimMenu = 70;
constexpr int kChowChoice = 80;
constexpr int kEmptySeat = 80;
constexpr int kBirdReveal = 80;
constexpr int kChat = 98;
/// Above the side hands, which would cover the own seat's icon.
constexpr int kSpeakerIcon = 98;
constexpr int kStartBanner = 100;
constexpr int kClaimedTiles = 100;
constexpr int kReadyHandMarkers = 110;
constexpr int kTileCard = 120;
constexpr int kPairChoice = 120;
constexpr int kWildTitle = 120;
constexpr int kWinHints = 130;
constexpr int kDealerFlag = 130;
constexpr int kPlayerCard = 140;
constexpr int kWildReveal = 150;
constexpr int kRules = 160;
constexpr int kLeaveQuestion = 160;
constexpr int kGlow = 160;
constexpr int kSpark = 170;
constexpr int kReconnecting = 170;
constexpr int kCaption = 180;
constexpr int kPopUp = 190;
constexpr int kResult = 199;
constexpr int kDissolve = 200;
/// Above the dialogs, or the reason for leaving the table would be hidden by a hand's result.
constexpr int kTip = 210;
constexpr int kCancelAutoPlay = 280;
constexpr int kChatInput = 300;
}  // namespace table_z

/// The children that the scene finds again by tag.
namespace table_tag {
constexpr int kReconnecting = 331;
constexpr int kDissolveVote = 777;
constexpr int kBubble = 3100;    ///< Plus the chair.
constexpr int kEmoticon = 3200;  ///< Plus the chair.
constexpr int kTalkButton = 10086;
}  // namespace table_tag
