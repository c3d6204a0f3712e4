#include "net/CTCPConnectionInfo.h"

#include "app/DebugLog.h"
#include "engine/platform/Log.h"
#include "net/CNetWorkOpUtils.h"

using engine::Clock;

namespace {

constexpr std::chrono::milliseconds kIdleTurn{200};
constexpr uint32_t kSecondsBeforeHeartbeat = 10;
constexpr uint32_t kSecondsForAnswer = 20;

bool post(NetWorkEventData event) {
    CNetWorkOpUtils::GetInstance()->AddNewNetEventData(std::move(event));
    return true;
}

}  // namespace

CTCPConnectionInfo::CTCPConnectionInfo(std::string host, int port, int id) : host_(std::move(host)), port_(port) {
    service_.SetServiceID(id);
    service_.SetTCPSocketEventSink(this);
}

LinkProgress CTCPConnectionInfo::progress() const {
    LinkProgress progress{host_, port_};
    service_.reportProgress(progress);
    const bool requestWaits = requests_.size() > 0;
    const Clock::Duration sleepsUntil = sleepsUntil_;
    if (running_ && (requestWaits || Clock::steady() >= sleepsUntil)) {
        using enum LinkProgress::RequestThread;
        progress.requestThread = sleepsUntil == Clock::Duration::zero() ? Working : Overdue;
    }
    return progress;
}

bool CTCPConnectionInfo::Connect() {
    AddNewTCPRequestData(TCPRequestData(TCP_REQUEST_CONNECT));
    return true;
}

bool CTCPConnectionInfo::SendData(CMD_Command command, ByteView payload) {
    if (GetTCSocketPStatus() != kSocketConnected) return false;
    AddNewTCPRequestData(TCPRequestData(TCP_REQUEST_SEND, command, payload));
    return true;
}

bool CTCPConnectionInfo::CloseSocket() {
    AddNewTCPRequestData(TCPRequestData(TCP_REQUEST_CLOSE));
    return true;
}

void CTCPConnectionInfo::StartService() {
    // When the thread cannot be started, the next lookup of this connection tries again: a running mark without a
    // thread would leave every request of the connection waiting for ever.
    if (!running_.exchange(true) && !XThread().create(ThreadPoolWork, this)) running_ = false;
}

void* CTCPConnectionInfo::ThreadPoolWork(void* connection) {
    auto& self = *static_cast<CTCPConnectionInfo*>(connection);
    const std::lock_guard guard(self.turnLock_);
    while (self.running_) self.takeTurn();
    return nullptr;
}

void CTCPConnectionInfo::takeTurn() {
    if (const auto request = GetTCPRequestData()) return DealWithRequestData(*request);
    sleepsUntil_ = Clock::steady() + kIdleTurn;
    MySleep(kIdleTurn.count());
    sleepsUntil_ = Clock::Duration::zero();
    JudgeXintiaoNeed();
}

void CTCPConnectionInfo::DealWithRequestData(const TCPRequestData& request) {
    switch (request.nRequestType) {
        case TCP_REQUEST_CONNECT: service_.Connect(host_, port_); break;
        case TCP_REQUEST_SEND: service_.SendData(request.command, request.pData); break;
        case TCP_REQUEST_CLOSE: service_.CloseSocket(); break;
    }
}

void CTCPConnectionInfo::JudgeXintiaoNeed() {
    // Read before the clock: a packet in between must not look as if it came from the future.
    const uint32_t lastReceivedAt = lastReceivedAt_;
    const uint32_t now = CNetWorkOpUtils::GetTickCountSec();
    if (GetTCSocketPStatus() != kSocketConnected || now - lastReceivedAt <= kSecondsBeforeHeartbeat) return;

    // Marked as pending before it is sent, or a quick answer could not clear the mark.
    if (!heartbeatPending_.exchange(true)) {
        engine::log::debug(kLogTag, "CTCPConnectionInfo::JudgeXintiaoNeed");
        heartbeatSentAt_ = now;
        service_.SendData(kHeartbeat);
    } else if (now - heartbeatSentAt_ > kSecondsForAnswer) {
        service_.CloseSocket();
        heartbeatPending_ = false;
    }
}

bool CTCPConnectionInfo::OnEventTCPSocketLink(int serviceId) {
    heartbeatPending_ = false;  // One left over from the last connection would close this one.
    return post({TCP_EVENT_LINK, serviceId});
}

bool CTCPConnectionInfo::OnEventTCPSocketShut(int serviceId) {
    return post({TCP_EVENT_SHUT, serviceId});
}

bool CTCPConnectionInfo::OnEventTCPSocketRead(int serviceId, CMD_Command command, ByteView payload) {
    lastReceivedAt_ = CNetWorkOpUtils::GetTickCountSec();
    heartbeatPending_ = false;
    if (command != kHeartbeat) return post({TCP_EVENT_READ, serviceId, command, payload});
    SendData(kHeartbeat);
    return true;
}
