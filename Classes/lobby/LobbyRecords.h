#pragma once

// What the hall and its pop-ups ask the hall server, and the answers that they read themselves.

#include "account/records/HallRecords.h"

// The promoter (tuiguangyuan)

/// Answered by CMD_MainHall_TuiguangYuanState.
struct CMD_MainHall_QueryTuiguangYuan {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1311};
    uint32_t userId = 0;
    int32_t alwaysTwo = 2;
    int32_t alwaysThree = 3;
    int32_t channelId = 0;
    int32_t reserved[3]{};
};
WIRE_SIZE(CMD_MainHall_QueryTuiguangYuan, 28);

struct CMD_MainHall_BindTuiguangYuan {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1328};
    uint32_t userId = 0;
    int32_t promoterId = 0;
    int32_t reserved[2]{};
};
WIRE_SIZE(CMD_MainHall_BindTuiguangYuan, 16);

struct CMD_MainHall_BindTuiguangYuanSuccess {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1337};
    int32_t reserved1 = 0;
    int32_t promoterId = 0;
    int32_t reserved2[2]{};
};
WIRE_SIZE(CMD_MainHall_BindTuiguangYuanSuccess, 16);

struct CMD_MainHall_BindTuiguangYuanFailure {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1345};
    int32_t reserved = 0;
    FixedText<100> text;
};
WIRE_SIZE(CMD_MainHall_BindTuiguangYuanFailure, 104);

// Feedback

/// Only the first `length` bytes of the text are sent; the last of them is its NUL.
struct CMD_MainHall_Feedback {
    static constexpr CMD_Command kCommand{kMainHallInfo, 204};
    static constexpr size_t kLongestText = 99;
    int32_t length = 0;
    FixedText<kLongestText + 1> text;
};
WIRE_SIZE(CMD_MainHall_Feedback, 104);

struct CMD_MainHall_Feedback_Success {
    static constexpr CMD_Command kCommand{kMainHallInfo, 612};
};

struct CMD_MainHall_Feedback_Failure {
    static constexpr CMD_Command kCommand{kMainHallInfo, 613};
};

// Whom to contact

struct CMD_MainHall_QueryAgentInfo {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1255};
    int32_t alwaysTwo = 2;
    int32_t alwaysThree = 3;
    int32_t channelId = 0;
    uint32_t userId = 0;
    int32_t reserved[2]{};
};
WIRE_SIZE(CMD_MainHall_QueryAgentInfo, 24);

struct CMD_MainHall_AgentInfo {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1278};
    /// For questions about room cards, for would-be agents, and for complaints.
    FixedText<50> accounts[3];
    uint8_t reserved[10]{};
};
WIRE_SIZE(CMD_MainHall_AgentInfo, 160);

/// On the web host: a JSON object whose members "help1" to "help3" are the addresses of the rules pictures.
constexpr const char* kRulesConfigPath = "/wanfahelpconfig.json";
constexpr int kRulesPictureCount = 3;
