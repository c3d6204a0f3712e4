#pragma once

#include <string>

/// The connection that a manager keeps to a service whose address may change.
class KeptConnection {
public:
    /// Not above 0 while there is none.
    int id() const { return id_; }

    /// Closes the present connection unless it is that one.
    void changeTo(int id);
    /// Reconnects the present connection, then changes over to that address and connects. An empty host changes
    /// nothing; a connection that is up already raises no event.
    void ensureConnected(const std::string& host, int port);

private:
    int id_ = 0;
};
