// Posts the click-statistics forms on a thread of its own, so that a slow or
// silent statistics server never holds the thread that asked for the upload
// (the user-interface thread). Forms go out one after the other in the order
// they were given, each with a new form client that is destroyed right after
// its post without reading the answer; a failed post is neither reported nor
// retried. Each post is bounded by the internet library's time-outs.
//
// The thread starts with the first Post. Destruction aborts the post in
// progress, drops the forms still waiting and joins the thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/WinTypes.h"

class HttpClient;

class ClickStatUploader {
public:
    ClickStatUploader() = default;
    ~ClickStatUploader();
    ClickStatUploader(const ClickStatUploader&) = delete;
    ClickStatUploader& operator=(const ClickStatUploader&) = delete;

    // Queues the forms for `url` and returns at once.
    void Post(const std::string& url, std::vector<std::string> forms);
    // Waits until every queued form has been posted; false when `timeoutMs`
    // passed first.
    bool WaitUntilIdle(DWORD timeoutMs);

private:
    struct Form {
        std::string url;
        std::string body;
    };

    void Run();
    void PostOne(const Form& form);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Form> m_queue;
    bool m_posting = false;
    bool m_stop = false;
    bool m_finished = false;  // the thread has left Run
    // The client of the post in progress, for an abort; under m_mutex.
    HttpClient* m_active = nullptr;
    std::thread m_thread;
};
