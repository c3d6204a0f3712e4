/*
 * Puts the serving calls on top of the handle that the socket shares with its other threads. A
 * server calls `Bind`, `Listen` and then `Accept`, which hands each new connection to a second
 * XSocket through `replaceHandle`.
 */
#include "net/HostAddress.h"
#include "net/SocketHandle.h"
#include "net/XSocket.h"

XSocket::operator int() const {
    return GetSocket();
}

XSocket& XSocket::operator=(int descriptor) {
    replaceHandle(descriptor == INVALID_SOCKET ? nullptr : std::make_shared<const SocketHandle>(descriptor));
    return *this;
}

bool XSocket::Bind(uint16_t port) {
    const Handle socket = handle();
    return socket && socket->bindTo("0.0.0.0", port);
}

bool XSocket::Listen(int backlog) {
    return listen(GetSocket(), backlog) == 0;
}

bool XSocket::Accept(XSocket& peer, std::string* peerAddress) {
    const auto accepted = std::make_shared<const SocketHandle>(accept4(GetSocket(), nullptr, nullptr, SOCK_CLOEXEC));
    // Neither `peer` nor `peerAddress` is written before this check, so a failed accept leaves
    // both as they were.
    if (accepted->descriptor() < 0) return false;
    if (peerAddress) *peerAddress = accepted->peerAddress();
    peer.replaceHandle(accepted);
    return true;
}

int XSocket::GetError() {
    return errno;
}

bool XSocket::DnsParse(const std::string& name, std::string& dottedAddress) {
    dottedAddress = GetHostIpAddress(name);
    return !dottedAddress.empty();
}
