/*
 * Plays one server of the game from a script: it holds at most one client, logs each packet and
 * sends the replies prepared for it. All socket work happens in `turn`, which `settleNetwork`
 * drives, so the methods that send or inspect settle the network and then see a steady state.
 */
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>

using localserver::Connection;

ScriptedServer::ScriptedServer(int port) : listener_(std::in_place, testAddress(), port), port_(listener_->port()) {}

ScriptedServer::~ScriptedServer() = default;

void ScriptedServer::send(CMD_Command command, ByteView payload) {
    EXPECT_LE(payload.size(), kMaxPayloadSize);
    withClient([&](Connection& client) { client.send(command, payload); });
}

void ScriptedServer::sendRaw(ByteView bytes) {
    withClient([&](Connection& client) { client.sendRaw(bytes); });
}

void ScriptedServer::withClient(const std::function<void(Connection&)>& action) {
    // A failed assertion returns from this function, so the action never runs without a client.
    ASSERT_TRUE(hasClient()) << "nobody is connected to port " << port_;
    action(*client_);
    settleNetwork();
}

void ScriptedServer::answer(CMD_Command request, CMD_Command reply, ByteView payload) {
    answers_.emplace(request, Packet{reply, Payload(payload)});
}

void ScriptedServer::setAnswersHeartbeats(bool answers) {
    answersHeartbeats_ = answers;
}

void ScriptedServer::cut() {
    withClient([](Connection& client) { client.close(); });
}

void ScriptedServer::setListening(bool listening) {
    settleNetwork();
    // The old listener goes first to free the port for its successor. A client already connected
    // stays.
    listener_.reset();
    if (listening) listener_.emplace(testAddress(), port_);
}

bool ScriptedServer::hasClient() {
    settleNetwork();
    return client_ != nullptr;
}

int ScriptedServer::linkCount() {
    settleNetwork();
    return linkCount_;
}

void ScriptedServer::onPacket(CMD_Command command, ByteView payload) {
    record(command, payload);
    for (const auto& [request, reply] : answers_) {
        if (request == command) client_->send(reply.command, reply.payload);
    }
}

bool ScriptedServer::turn() {
    // A further client is accepted only once the present one is gone.
    if (!client_) {
        auto socket = listener_ ? listener_->accept() : nullptr;
        if (!socket) return false;
        client_ = std::make_unique<Connection>(std::move(socket));
        ++linkCount_;
        return true;
    }
    const uint64_t receivedBefore = client_->bytesReceived();
    // Passed on each turn, so a changed setting also reaches a connection that is already open.
    client_->setAnswersHeartbeats(answersHeartbeats_);
    client_->flush();
    client_->receive([this](CMD_Command command, ByteView payload) { onPacket(command, payload); });
    if (!client_->isOpen()) client_.reset();
    // Losing the client counts as work, so settling goes round again and can accept a
    // reconnection.
    return !client_ || client_->bytesReceived() != receivedBefore;
}

const Connection* ScriptedServer::connection(int, int clientPort) {
    // The server's port is ignored, since `hasCaughtUp` has already asked `listensOn`.
    return client_ && client_->isOpen() && client_->peerPort() == clientPort ? client_.get() : nullptr;
}
