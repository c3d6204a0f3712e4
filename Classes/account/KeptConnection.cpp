#include "account/KeptConnection.h"

#include "net/CNetWorkOpUtils.h"

void KeptConnection::changeTo(int id) {
    if (id != id_ && id_ > 0) CNetWorkOpUtils::GetInstance()->CloseSocket(id_);
    id_ = id;
}

void KeptConnection::ensureConnected(const std::string& host, int port) {
    CNetWorkOpUtils* network = CNetWorkOpUtils::GetInstance();
    if (id_ > 0) network->Connect(id_);
    const int id = network->FindServiceIdByIPPort(host, port, true);
    if (id <= 0) return;
    changeTo(id);
    network->Connect(id);
}
