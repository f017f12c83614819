// A listener on 127.0.0.1 whose accept queue is full: a further connection
// never completes, so a client waits in connect until its own time-out. For
// tests of connect time-outs; everything is closed with the object.
#pragma once

#include <vector>

class FullListener {
public:
    FullListener();
    ~FullListener();
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    int Port() const { return m_port; }

private:
    int m_listener = -1;
    int m_port = 0;
    std::vector<int> m_fillers;
};
