// A listening TCP socket on 127.0.0.1 at a port the system picks, for the
// test servers.
#pragma once

// The socket; its port through `port`. Throws std::runtime_error naming
// `who` when the socket cannot listen.
int ListenOnLoopback(int backlog, int* port, const char* who);
