#pragma once

#include "engine/platform/Clock.h"
#include "net/LockedQueue.h"
#include "net/TCPRequestData.h"
#include "net/TCPSocketService.h"

/// One server connection: a queue of requests, the thread that performs them and keeps the heartbeat, and the sink
/// that turns the socket's callbacks into events for the pump. Any thread may call it. It is never destroyed.
class CTCPConnectionInfo final : private ITCPEventSink {
public:
    CTCPConnectionInfo(std::string host, int port, int id);

    const std::string& host() const { return host_; }
    int port() const { return port_; }
    bool IsCurIpPort(const std::string& host, int port) const { return host == host_ && port == port_; }
    int GetTCSocketPStatus() const { return service_.GetSocketStatus(); }
    LinkProgress progress() const;

    bool Connect();
    /// False, with nothing queued, unless the status is "connected".
    bool SendData(CMD_Command command, ByteView payload = {});
    bool CloseSocket();

    /// Starts the request thread unless it runs.
    void StartService();
    /// The request thread ends after its current turn.
    void StopService() { running_ = false; }

private:
    void AddNewTCPRequestData(TCPRequestData request) { requests_.push(std::move(request)); }
    std::optional<TCPRequestData> GetTCPRequestData() { return requests_.pop(); }

    // On the request thread.
    static void* ThreadPoolWork(void* connection);
    void takeTurn();
    void DealWithRequestData(const TCPRequestData& request);
    /// Sends a heartbeat after a silence, and closes when that goes unanswered.
    void JudgeXintiaoNeed();

    // On the request thread or the receive thread.
    bool OnEventTCPSocketLink(int serviceId) override;
    bool OnEventTCPSocketShut(int serviceId) override;
    bool OnEventTCPSocketRead(int serviceId, CMD_Command command, ByteView payload) override;

    const std::string host_;
    const int port_;
    TCPSocketService service_;

    std::atomic<bool> running_ = false;
    MyThreadLock turnLock_;  ///< Held by the request thread, so that a restarted one waits for the stopped one.
    LockedQueue<TCPRequestData> requests_;
    /// Zero while the request thread works.
    std::atomic<engine::Clock::Duration> sleepsUntil_{};

    // Whole seconds of the wall clock.
    uint32_t heartbeatSentAt_ = 0;
    std::atomic<uint32_t> lastReceivedAt_ = 0;
    std::atomic<bool> heartbeatPending_ = false;
};
