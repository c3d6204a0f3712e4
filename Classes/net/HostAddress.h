#pragma once

#include <cstdint>
#include <string>

/// The first IPv4 address of a host, dotted; "" when the lookup fails. Any thread; it may block.
std::string GetHostIpAddress(const std::string& host);
/// The dotted form of an IPv4 address in network byte order.
std::string GetIPAddresByLong(uint32_t address);
