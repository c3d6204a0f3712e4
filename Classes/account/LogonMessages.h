#pragma once

// What the login screens and the hall connection have in common.

#include "account/records/LoginRecords.h"

/// The id of the one connection to the login host, which the login screens and the hall share. Does not connect it.
int loginServerConnection();

/// The question which logins the server offers to this channel.
CMD_GP_QueryLoginType makeLoginTypeQuery();

/// Keeps and saves the answer, with the id of the user who is logged in, or 0.
void storeLoginTypes(const CMD_GP_LoginTypeInfo& info, uint32_t userId);

/// A logon to that account from this device.
CMD_GP_LogonByUserID makeAccountLogon(uint32_t userId, const std::string& account, const std::string& password);
