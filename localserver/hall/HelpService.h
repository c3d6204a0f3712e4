#pragma once

#include "localserver/core/Server.h"

namespace localserver {

/// The help desk: publishes the rules pictures, names the contact accounts, and takes feedback, which it prints.
class HelpService {
public:
    explicit HelpService(Server& server);
};

}  // namespace localserver
