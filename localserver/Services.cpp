/*
 * Names every service in one place, so that callers need only the forward declaration of the
 * server; a new service needs its include and its line here.
 */
#include "localserver/Services.h"

#include "localserver/core/Server.h"
#include "localserver/hall/HallService.h"
#include "localserver/hall/HeadImageService.h"
#include "localserver/hall/HelpService.h"
#include "localserver/hall/LoginService.h"
#include "localserver/hall/PromoterService.h"
#include "localserver/hall/ShopService.h"
#include "localserver/hall/WebService.h"
#include "localserver/records/RecordsService.h"
#include "localserver/room/RoomService.h"
#include "localserver/talk/ChatService.h"
#include "localserver/talk/VoiceService.h"

namespace localserver {

// Nothing is caught here, so an exception from one `add` ends the list, and the services after it
// are not added.
void addAllServices(Server& server) {
    server.add<WebService>();
    server.add<LoginService>();
    server.add<HallService>();
    server.add<HeadImageService>();
    server.add<PromoterService>();
    server.add<ShopService>();
    server.add<HelpService>();
    server.add<RoomService>();
    server.add<ChatService>();
    server.add<VoiceService>();
    server.add<RecordsService>();
}

}  // namespace localserver
