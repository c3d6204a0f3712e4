#pragma once

/// The file on the game's web host is a JSON object; its member named by the application id is the WeChat secret.
constexpr const char* kAppSecretFilePath = "/wx_sercret_key.json";
constexpr const char* kWeChatAppId = "wx9e3a7c5d2b8e6a1f";
