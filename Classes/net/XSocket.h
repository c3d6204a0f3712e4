#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "net/ITCPEventSink.h"
#include "net/LinkProgress.h"
#include "net/MyThreadLock.h"
#include "net/XThread.h"

class SocketHandle;

/// A blocking IPv4 socket and its receive thread. One thread at a time drives it: the connection's request thread.
class XSocket : public XThread {
public:
    static constexpr int INVALID_SOCKET = -1;

    /// Gets what was read, with the owner given to `Init`, on the receive thread. False closes the socket.
    using Receiver = bool (*)(ByteView bytes, void* owner);

    /// Closes without telling the sink.
    ~XSocket() override;

    /// The sink hears of every close, once.
    void SetTCPSocketEventSink(ITCPEventSink* sink, int serviceId);
    void forgetSink() { sink_ = nullptr; }

    /// Connects and starts a receive thread, which reads nothing before `onConnected` has returned. A failure is not
    /// told to the sink. The socket must be closed.
    bool Init(Receiver receiver, const std::string& host, uint16_t port, void* owner,
              const std::function<void()>& onConnected);
    bool Create(int family, int type, int protocol);
    bool Connect(const std::string& host, uint16_t port);

    /// Writes everything, or returns false.
    bool Send(ByteView bytes);
    /// One read, with the result of recv.
    ssize_t Recv(std::span<uint8_t> buffer);

    /// The receive thread is to drop whatever it has not delivered yet.
    void ThreadSafeSetCloseFlag();
    bool ThreadSafeGetCloseFlag() const { return closeFlag_; }
    /// Shuts the socket down, sees the receive thread out and tells the sink, unless that thread has told it.
    void Close();

    int GetSocket() const;
    explicit operator int() const;
    /// Takes over a descriptor, or -1 for none, and closes the one it had without telling the sink.
    XSocket& operator=(int descriptor);
    /// Any thread: fills in the local port and the byte counts.
    void reportProgress(LinkProgress& progress) const;

    // The serving side, which the game does not use.
    bool Bind(uint16_t port);
    bool Listen(int backlog);
    bool Accept(XSocket& peer, std::string* peerAddress = nullptr);
    static int GetError();
    static bool DnsParse(const std::string& name, std::string& dottedAddress);
    static bool Clean() { return false; }

private:
    struct RecvThreadPara;
    /// Shared, so that the descriptor's number is not reused while another thread is inside a call with it.
    using Handle = std::shared_ptr<const SocketHandle>;

    static void* ThreadFun(void* parameters);
    void receiveUntilClosed(const RecvThreadPara& thread);
    void OnThreadExit();
    void WaitForThreadExit();

    Handle handle() const;
    Handle replaceHandle(Handle handle);
    /// True for the one caller that closed it.
    bool shutDown();
    void reportShut();

    mutable MyThreadLock lock_;
    Handle handle_;  ///< Under the lock.
    std::atomic<ITCPEventSink*> sink_ = nullptr;
    int serviceId_ = 0;

    std::atomic<bool> closeFlag_ = false;
    std::future<void> threadEnded_;

    std::atomic<int> localPort_ = 0;
    std::atomic<uint64_t> sent_ = 0;
    std::atomic<uint64_t> received_ = 0;
};
