/*
 * Keeps the table of server connections and passes requests to them by id, while their events come
 * back through one queue. A caller gets an id from FindServiceIdByIPPort and hands it to Connect,
 * SendData or CloseSocket, which look the connection up and start its request thread if needed.
 * The connections answer through AddNewNetEventData, and NetEventPoolMsg later passes those events
 * to the sinks.
 */
#include "net/CNetWorkOpUtils.h"

#include "net/CTCPConnectionInfo.h"

INetWorkEventSink::~INetWorkEventSink() {
    // Keeps the pump from calling a sink that no longer exists.
    CNetWorkOpUtils::GetInstance()->UnRegeistNetWorkEventSink(this);
}

CNetWorkOpUtils::CNetWorkOpUtils() = default;
CNetWorkOpUtils::~CNetWorkOpUtils() = default;

CNetWorkOpUtils* CNetWorkOpUtils::GetInstance() {
    // Never destroyed: detached threads use it until the process ends.
    static auto* instance = new CNetWorkOpUtils;
    return instance;
}

int CNetWorkOpUtils::FindServiceIdByIPPort(const std::string& host, int port, bool create) {
    if (host.empty()) return kNoConnection;
    // Held across both the search and the insertion, so two threads that ask for the same new
    // address get one id. Hosts are compared as text: a name and its dotted address make two
    // connections.
    const std::lock_guard guard(tableLock_);
    for (const auto& [id, connection] : connections_) {
        if (connection->IsCurIpPort(host, port)) return id;
    }
    if (!create) return kNoConnection;
    const int id = GetNextTCPNewIdIndex();
    connections_[id] = std::make_unique<CTCPConnectionInfo>(host, port, id);
    return id;
}

CTCPConnectionInfo* CNetWorkOpUtils::findConnection(int id) {
    const std::lock_guard guard(tableLock_);
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : found->second.get();
}

CTCPConnectionInfo* CNetWorkOpUtils::GetTCPConnectionById(int id) {
    CTCPConnectionInfo* connection = findConnection(id);
    if (connection) connection->StartService();
    return connection;
}

bool CNetWorkOpUtils::GetTCPConnectionIpPortInfoById(int id, std::string& host, int& port) {
    // Uses the plain lookup, so asking for an address starts no thread. For an unknown id the
    // outputs stay untouched.
    const CTCPConnectionInfo* connection = findConnection(id);
    if (!connection) return false;
    host = connection->host();
    port = connection->port();
    return true;
}

bool CNetWorkOpUtils::Connect(int id) {
    CTCPConnectionInfo* connection = GetTCPConnectionById(id);
    // True means that the request was queued; the outcome arrives later as an event.
    return connection && connection->Connect();
}

bool CNetWorkOpUtils::CloseSocket(int id) {
    CTCPConnectionInfo* connection = GetTCPConnectionById(id);
    return connection && connection->CloseSocket();
}

bool CNetWorkOpUtils::SendData(int id, CMD_Command command, ByteView payload) {
    CTCPConnectionInfo* connection = GetTCPConnectionById(id);
    return connection && connection->SendData(command, payload);
}

int CNetWorkOpUtils::GetTCSocketPStatus(int id) {
    const CTCPConnectionInfo* connection = GetTCPConnectionById(id);
    return connection ? connection->GetTCSocketPStatus() : kSocketClosed;
}

bool CNetWorkOpUtils::IsTCPSOcketStatusConnected(int id) {
    return GetTCSocketPStatus(id) == kSocketConnected;
}

void CNetWorkOpUtils::RegeistNetWorkEventSink(INetWorkEventSink* sink) {
    sinks_.add(sink);
}

void CNetWorkOpUtils::UnRegeistNetWorkEventSink(INetWorkEventSink* sink) {
    sinks_.remove(sink);
}

void CNetWorkOpUtils::NetEventPoolMsg() {
    // Events that a sink adds during the loop are delivered in the same call.
    while (DealFrontThreadEventData()) {
    }
}

bool CNetWorkOpUtils::DealFrontThreadEventData() {
    // The event leaves the queue before the sinks hear of it, so a sink that pumps in turn goes on
    // with the next one.
    const std::optional<NetWorkEventData> event = GetTopEventData();
    if (event) sinks_.notify(&INetWorkEventSink::OnNetWorkEvent, *event);
    return event.has_value();
}

void CNetWorkOpUtils::AddNewNetEventData(NetWorkEventData event) {
    events_.push(std::move(event));
}

std::optional<NetWorkEventData> CNetWorkOpUtils::GetTopEventData() {
    return events_.pop();
}

size_t CNetWorkOpUtils::GetThreadEventSize() {
    return events_.size();
}

uint32_t CNetWorkOpUtils::GetTickCountSec() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::wall()).count();
}

std::vector<LinkProgress> CNetWorkOpUtils::progress() {
    std::vector<LinkProgress> all;
    // Ids are given out without gaps and connections are never removed, so the first unknown id
    // ends the list: with three connections, the loop stops at 4.
    for (int id = 1; const CTCPConnectionInfo* connection = findConnection(id); ++id) {
        all.push_back(connection->progress());
    }
    return all;
}
