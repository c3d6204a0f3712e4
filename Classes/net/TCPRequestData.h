#pragma once

#include "net/Wire.h"

enum TCPRequestType { TCP_REQUEST_CONNECT = 1, TCP_REQUEST_SEND = 2, TCP_REQUEST_CLOSE = 3 };

/// One job for a connection's request thread.
struct TCPRequestData {
    explicit TCPRequestData(TCPRequestType type, CMD_Command command = {}, ByteView payload = {})
        : nRequestType(type), command(command) {
        SetDataBuf(payload);
    }

    /// Keeps a copy; an empty payload changes nothing.
    void SetDataBuf(ByteView payload) {
        if (!payload.empty()) pData.assign(payload.begin(), payload.end());
    }

    TCPRequestType nRequestType;
    CMD_Command command;
    Bytes pData;
};
