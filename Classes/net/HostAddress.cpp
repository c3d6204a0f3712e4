#include "net/HostAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

std::string GetHostIpAddress(const std::string& host) {
    // Not gethostbyname: the request threads of several connections resolve at once, and its one shared answer
    // would hand a connection another's address, or one half overwritten.
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return "";
    char text[32] = "";
    inet_ntop(found->ai_family, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return text;
}

std::string GetIPAddresByLong(uint32_t address) {
    return inet_ntoa(in_addr{address});  // Its buffer is the calling thread's own.
}
