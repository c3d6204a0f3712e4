#pragma once

// Dispatch tables: which member function handles which command.
//
//     static constexpr PacketRoute<Hall> kRoutes[] = {
//         route<&Hall::onRoomCards>(),              // void onRoomCards(const RoomCards&), by RoomCards::kCommand
//         route<&Hall::onUserInfo>(kOtherUser),     // a record under a command of our choice
//         route<&Hall::onServerList>(kServerList),  // void onServerList(ByteView)
//         route<&Hall::onKicked>(kKicked),          // void onKicked()
//     };
//     dispatchPacket(*this, kRoutes, event.command(), event.payload());
//
// A handler that takes a record is not called for a payload shorter than the record, or than the minimum in
// `route<&Hall::onUserInfo, 116>()`.

#include "net/Wire.h"

template <class Owner>
struct PacketRoute {
    CMD_Command command;
    void (*handle)(Owner&, ByteView);
};

namespace packet_routes {

template <class Handler>
struct Signature;

template <class Result, class Class>
struct Signature<Result (Class::*)()> {
    using Owner = Class;
    using Argument = void;
};

template <class Result, class Class, class Parameter>
struct Signature<Result (Class::*)(Parameter)> {
    using Owner = Class;
    using Argument = std::remove_cvref_t<Parameter>;
};

template <auto handler>
using OwnerOf = typename Signature<decltype(handler)>::Owner;
template <auto handler>
using ArgumentOf = typename Signature<decltype(handler)>::Argument;

constexpr size_t kWholeRecord = SIZE_MAX;

template <auto handler, size_t minimum>
void call(OwnerOf<handler>& owner, [[maybe_unused]] ByteView payload) {
    using Argument = ArgumentOf<handler>;
    if constexpr (std::is_void_v<Argument>) {
        (owner.*handler)();
    } else if constexpr (std::is_same_v<Argument, ByteView>) {
        (owner.*handler)(payload);
    } else if (const auto record = readRecord<Argument>(payload, std::min(minimum, sizeof(Argument)))) {
        (owner.*handler)(*record);
    }
}

}  // namespace packet_routes

template <auto handler, size_t minimum = packet_routes::kWholeRecord>
constexpr PacketRoute<packet_routes::OwnerOf<handler>> route(CMD_Command command) {
    return {command, &packet_routes::call<handler, minimum>};
}

template <auto handler, size_t minimum = packet_routes::kWholeRecord>
constexpr auto route() {
    return route<handler, minimum>(packet_routes::ArgumentOf<handler>::kCommand);
}

/// False when the table has no route for the command.
template <class Owner, size_t N>
bool dispatchPacket(Owner& owner, const PacketRoute<Owner> (&routes)[N], CMD_Command command, ByteView payload) {
    const auto* found = std::ranges::find(routes, command, &PacketRoute<Owner>::command);
    if (found == std::end(routes)) return false;
    found->handle(owner, payload);
    return true;
}
