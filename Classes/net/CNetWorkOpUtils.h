#pragma once

#include <map>
#include <memory>

#include "net/INetWorkEventSink.h"
#include "net/LinkProgress.h"
#include "net/ListenerSet.h"
#include "net/LockedQueue.h"

class CTCPConnectionInfo;

/// The network as screens and managers see it: connections by id, queued requests, and events pumped to sinks.
/// It never reconnects by itself. The pump belongs to the engine's thread; any thread may call the rest.
class CNetWorkOpUtils {
public:
    static constexpr int kNoConnection = -1;
    /// Seconds between the pumps that a scene schedules, and as a rule before its first.
    static constexpr float kPumpInterval = 0.2f;
    static constexpr float kFirstPumpDelay = 1.0f;

    static CNetWorkOpUtils* GetInstance();

    /// Ids count from 1 and are never reused. Making a connection does not connect it. `kNoConnection` for an empty
    /// host, and for an unknown address unless `create` is set.
    int FindServiceIdByIPPort(const std::string& host, int port, bool create);
    /// Also starts the connection's request thread. Null for an unknown id.
    CTCPConnectionInfo* GetTCPConnectionById(int id);
    bool GetTCPConnectionIpPortInfoById(int id, std::string& host, int& port);

    /// Queues a connect, which ends in one link or shut event; in none when already connected.
    bool Connect(int id);
    bool CloseSocket(int id);
    /// Queues a copy. False, with nothing queued, unless the status is "connected".
    bool SendData(int id, CMD_Command command, ByteView payload = {});

    template <WireRecord Record>
    bool Send(int id, const Record& record) {
        return SendData(id, Record::kCommand, bytesOf(record));
    }

    /// 0, or 2 for "connected". It stays 2 after the peer closed, so that a connect and a send can be queued together.
    int GetTCSocketPStatus(int id);
    bool IsTCPSOcketStatusConnected(int id);

    void RegeistNetWorkEventSink(INetWorkEventSink* sink);
    void UnRegeistNetWorkEventSink(INetWorkEventSink* sink);

    /// The pump: hands every queued event, in the order of arrival, to every sink.
    void NetEventPoolMsg();
    /// Delivers one event. False when there was none.
    bool DealFrontThreadEventData();
    /// Queues an event for the pump. It needs no socket behind it.
    void AddNewNetEventData(NetWorkEventData event);
    /// Takes the oldest event out of the queue.
    std::optional<NetWorkEventData> GetTopEventData();
    size_t GetThreadEventSize();

    /// The wall clock in whole seconds.
    static uint32_t GetTickCountSec();
    std::vector<LinkProgress> progress();

private:
    CNetWorkOpUtils();
    ~CNetWorkOpUtils();

    CTCPConnectionInfo* findConnection(int id);
    int GetNextTCPNewIdIndex() { return nextId_++; }

    LockedQueue<NetWorkEventData> events_;
    ListenerSet<INetWorkEventSink> sinks_;

    MyThreadLock tableLock_;
    /// Never removed, so a pointer stays good after the lock is released.
    std::map<int, std::unique_ptr<CTCPConnectionInfo>> connections_;
    int nextId_ = 1;
};
