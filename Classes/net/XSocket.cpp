#include "net/XSocket.h"

#include <netinet/tcp.h>

#include <utility>

#include "net/HostAddress.h"
#include "net/SocketHandle.h"

namespace {

constexpr timeval kSendTimeout{10, 0};
constexpr size_t kReadBufferSize = 4 << 20;

/// The Java runtime signals threads, which interrupts their calls.
template <class Call>
ssize_t uninterrupted(Call call) {
    ssize_t result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

/// What a receive thread works with. The thread owns it.
struct XSocket::RecvThreadPara {
    XSocket& socket;
    Receiver receiver;
    void* owner;
    std::future<void> linkReported;
    std::promise<void> ended;
};

XSocket::~XSocket() {
    forgetSink();
    ThreadSafeSetCloseFlag();
    Close();
}

void XSocket::SetTCPSocketEventSink(ITCPEventSink* sink, int serviceId) {
    serviceId_ = serviceId;
    sink_ = sink;
}

bool XSocket::Init(Receiver receiver, const std::string& host, uint16_t port, void* owner,
                   const std::function<void()>& onConnected) {
    std::promise<void> linkReported;
    std::unique_ptr<RecvThreadPara> thread(new RecvThreadPara{*this, receiver, owner, linkReported.get_future(), {}});
    std::future<void> ended = thread->ended.get_future();
    // A link without a receive thread would never hear the server, so that fails the connect.
    if (!Create(AF_INET, SOCK_STREAM, 0) || !Connect(host, port) || !create(ThreadFun, thread.get())) {
        shutDown();
        return false;
    }
    thread.release();  // The thread has it now.
    threadEnded_ = std::move(ended);
    closeFlag_ = false;
    sent_ = received_ = 0;
    localPort_ = handle()->localPort();
    onConnected();
    linkReported.set_value();
    return true;
}

bool XSocket::Create(int family, int type, int protocol) {
    const int descriptor = socket(family, type | SOCK_CLOEXEC, protocol);
    if (descriptor < 0) return false;
    const auto created = std::make_shared<const SocketHandle>(descriptor);
    replaceHandle(created);
    // Every write is a whole packet, so nothing is gained by holding one back.
    created->setOption(IPPROTO_TCP, TCP_NODELAY, 1);
    return created->setOption(SOL_SOCKET, SO_SNDTIMEO, kSendTimeout);
}

bool XSocket::Connect(const std::string& host, uint16_t port) {
    const Handle socket = handle();
    return socket && socket->connectTo(GetHostIpAddress(host), port);
}

bool XSocket::Send(ByteView bytes) {
    const Handle socket = handle();
    while (socket && !bytes.empty()) {
        const ssize_t written =
            uninterrupted([&] { return send(socket->descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (written <= 0) break;
        sent_ += written;
        bytes = bytes.subspan(written);
    }
    return bytes.empty();
}

ssize_t XSocket::Recv(std::span<uint8_t> buffer) {
    const Handle socket = handle();
    return socket ? uninterrupted([&] { return recv(socket->descriptor(), buffer.data(), buffer.size(), 0); }) : -1;
}

void XSocket::ThreadSafeSetCloseFlag() {
    closeFlag_ = true;
}

void XSocket::Close() {
    const bool closedHere = shutDown();
    WaitForThreadExit();
    if (closedHere) reportShut();
}

int XSocket::GetSocket() const {
    const Handle socket = handle();
    return socket ? socket->descriptor() : INVALID_SOCKET;
}

void XSocket::reportProgress(LinkProgress& progress) const {
    progress.localPort = localPort_;
    progress.received = received_;
    progress.sent = sent_;
}

void* XSocket::ThreadFun(void* parameters) {
    const std::unique_ptr<RecvThreadPara> thread(static_cast<RecvThreadPara*>(parameters));
    thread->linkReported.wait();
    thread->socket.receiveUntilClosed(*thread);
    thread->socket.OnThreadExit();
    thread->ended.set_value();  // From here on the socket may be reused or destroyed.
    return nullptr;
}

void XSocket::receiveUntilClosed(const RecvThreadPara& thread) {
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(kReadBufferSize);
    while (!ThreadSafeGetCloseFlag()) {
        const ssize_t count = Recv({buffer.get(), kReadBufferSize});
        if (ThreadSafeGetCloseFlag() || count <= 0 ||
            !thread.receiver({buffer.get(), static_cast<size_t>(count)}, thread.owner)) {
            return;
        }
        received_ += count;
    }
}

void XSocket::OnThreadExit() {
    if (!ThreadSafeGetCloseFlag() && shutDown()) reportShut();
    localPort_ = 0;
}

void XSocket::WaitForThreadExit() {
    // Waits, or the thread could hand the sink packets of a closed connection after its shut, and a reconnect could
    // reset the buffer that the thread is still cutting packets from.
    if (threadEnded_.valid()) threadEnded_.get();
}

XSocket::Handle XSocket::handle() const {
    const std::lock_guard guard(lock_);
    return handle_;
}

XSocket::Handle XSocket::replaceHandle(Handle handle) {
    const std::lock_guard guard(lock_);
    return std::exchange(handle_, std::move(handle));
}

bool XSocket::shutDown() {
    const Handle socket = replaceHandle(nullptr);
    if (socket) shutdown(socket->descriptor(), SHUT_RDWR);  // Ends a read or write that another thread is blocked in.
    return socket != nullptr;
}

void XSocket::reportShut() {
    if (ITCPEventSink* sink = sink_) sink->OnEventTCPSocketShut(serviceId_);
}
