/*
 * Runs one connection over an `XSocket`: outgoing commands are framed into packets, and incoming
 * bytes pass through the assembler, which hands whole packets to the sink. Connecting and sending
 * run on the caller's thread but reads on the receive thread, so sink and status are atomic. Set
 * the sink before connecting.
 */
#include "net/TCPSocketService.h"

#include "app/DebugLog.h"
#include "engine/platform/Log.h"

using engine::log::debug;

void TCPSocketService::SetTCPSocketEventSink(ITCPEventSink* sink) {
    sink_ = sink;
    socket_.SetTCPSocketEventSink(sink, serviceId_);
}

bool TCPSocketService::Connect(const std::string& host, int port) {
    if (socket_.GetSocket() == XSocket::INVALID_SOCKET) {
        debug(kLogTag, "TCPSocketService::Connect 1");
    } else if (host == host_ && port == port_) {
        debug(kLogTag, "TCPSocketService::Connect 2");
        return true;
    }
    CloseSocket();  // Sees the last receive thread out before its buffer is reused.
    host_ = host;
    port_ = port;
    // Drops a half-received packet, which would otherwise be taken as the start of the new stream.
    assembler_.reset();

    debug(kLogTag, "TCPSocketService::Connect before szServerIP = %s wport = %d", host.c_str(), port);
    ITCPEventSink* sink = sink_;
    // `Init` calls this before it lets the receive thread read, so the sink hears the link before
    // any packet.
    const auto reportLink = [&] {
        status_ = kSocketConnected;
        if (sink) sink->OnEventTCPSocketLink(serviceId_);
    };
    const bool connected = socket_.Init(OnRecvSocketDataNotify, host, port, this, reportLink);
    debug(kLogTag, "TCPSocketService::Connect bConnect = %d", connected);
    if (!connected && sink) sink->OnEventTCPSocketShut(serviceId_);
    return connected;
}

bool TCPSocketService::CloseSocket() {
    status_ = kSocketClosed;
    socket_.ThreadSafeSetCloseFlag();
    // Waits for the receive thread to end, so this must not be called on that thread.
    socket_.Close();
    return true;
}

bool TCPSocketService::SendData(CMD_Command command) {
    return socket_.GetSocket() != XSocket::INVALID_SOCKET && status_ == kSocketConnected && SendData(command, {});
}

bool TCPSocketService::SendData(CMD_Command command, ByteView payload) {
    if (socket_.GetSocket() == XSocket::INVALID_SOCKET) {
        debug(kLogTag, "TCPSocketService::SendData INVALID_SOCKET");
        return false;
    }
    Bytes packet;
    debug(kLogTag, "sending %d/%d", command.main, command.sub);
    return appendPacket(packet, command, payload) && SendDataBuffer(packet);
}

bool TCPSocketService::SendDataBuffer(ByteView bytes) {
    if (socket_.Send(bytes)) return true;
    // A failed write may have sent part of a packet, and nothing sent after that could be framed
    // correctly.
    socket_.Close();
    return false;
}

bool TCPSocketService::OnRecvSocketDataNotify(ByteView bytes, void* owner) {
    return owner && static_cast<TCPSocketService*>(owner)->OnRecvSocketData(bytes);
}

bool TCPSocketService::OnRecvSocketData(ByteView bytes) {
    return assembler_.feed(bytes, [this](CMD_Command command, ByteView payload) {
        ITCPEventSink* sink = sink_;
        return !sink || sink->OnEventTCPSocketRead(serviceId_, command, payload);
    });
}

void TCPSocketService::SafeReleaseSelf() {
    // Cleared before closing, so that the sink hears no shut from a service being destroyed.
    sink_ = nullptr;
    socket_.forgetSink();
    CloseSocket();
}
