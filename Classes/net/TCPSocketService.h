#pragma once

#include "net/Framing.h"
#include "net/XSocket.h"

enum SocketStatus { kSocketClosed = 0, kSocketConnected = 2 };

/// One connection's socket: connects, frames what is sent, reassembles what arrives and reports to a sink.
/// The request thread drives it; any thread may ask for its status and progress.
class TCPSocketService {
public:
    ~TCPSocketService() { SafeReleaseSelf(); }

    /// Comes before `SetTCPSocketEventSink`.
    void SetServiceID(int id) { serviceId_ = id; }
    void SetTCPSocketEventSink(ITCPEventSink* sink);

    /// Stays "connected" after the peer closed, until the next `Connect` or `CloseSocket`.
    int GetSocketStatus() const { return status_; }
    void reportProgress(LinkProgress& progress) const { socket_.reportProgress(progress); }

    /// Blocks, then tells the sink "link" or "shut". Tells it nothing when already connected to that address.
    bool Connect(const std::string& host, int port);
    /// Always true.
    bool CloseSocket();

    /// A packet without a payload.
    bool SendData(CMD_Command command);
    /// False when the socket is closed or the payload is too long. A failed write closes the socket.
    bool SendData(CMD_Command command, ByteView payload);

private:
    bool SendDataBuffer(ByteView bytes);
    /// On the receive thread.
    bool OnRecvSocketData(ByteView bytes);
    /// The socket's receiver: the owner is the service. False for none.
    static bool OnRecvSocketDataNotify(ByteView bytes, void* owner);
    void SafeReleaseSelf();

    XSocket socket_;
    int serviceId_ = 0;
    std::atomic<int> status_ = kSocketClosed;
    std::atomic<ITCPEventSink*> sink_ = nullptr;
    std::string host_;
    int port_ = 0;
    PacketAssembler assembler_;
};
