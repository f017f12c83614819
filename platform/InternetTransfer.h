// One HTTP transfer of the internet library's stand-in, run on libcurl's
// multi interface by the thread that calls it. Start runs the transfer until
// the response head has arrived; Read then hands out the body as it comes,
// through a buffer of at most about kBufferLimit bytes: while the buffer is
// full the transfer pauses, so a body of any size streams in bounded memory.
//
// Every wait is bounded: connecting by the connect time-out (libcurl's own),
// and after that a transfer that makes no progress for the send time-out
// (while the request goes out) or the receive time-out (while the answer
// comes) fails. A send or receive time-out of 0 waits without limit; a
// connect time-out of 0 leaves libcurl's own. Abort, callable from
// any thread, ends a running Start or Read at once; the transfer then stays
// failed.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <string>

#include "platform/WinTypes.h"

// Time-outs of an internet handle, in milliseconds.
struct InternetTimeouts {
    DWORD connect;
    DWORD send;
    DWORD receive;
};

class InternetTransfer {
public:
    static constexpr std::size_t kBufferLimit = 256 * 1024;

    InternetTransfer();
    ~InternetTransfer();
    InternetTransfer(const InternetTransfer&) = delete;
    InternetTransfer& operator=(const InternetTransfer&) = delete;

    // False when libcurl could not make its handles.
    bool IsValid() const { return m_easy != nullptr && m_multi != nullptr; }
    // The handle to configure (URL, method, headers, body) before Start;
    // Start sets the callbacks and the connect time-out itself.
    CURL* Easy() const { return m_easy; }
    // Keeps `headers` (given to CURLOPT_HTTPHEADER) alive for the transfer.
    void AdoptHeaders(curl_slist* headers);

    // Runs the transfer until the final response head has arrived (a
    // redirect that is followed does not count). `uploadSize` is the length
    // of the request body. False when the transfer failed, timed out or was
    // aborted first.
    bool Start(const InternetTimeouts& timeouts, curl_off_t uploadSize, bool followsRedirects);
    // Up to `size` body bytes into `buffer`: the count, 0 at the end of the
    // body, -1 when the transfer failed, timed out or was aborted.
    long Read(void* buffer, std::size_t size);
    // Ends a running or later Start or Read; any thread.
    void Abort();
    // Why the transfer failed, as an internet library error code
    // (ERROR_INTERNET_TIMEOUT, ERROR_INTERNET_OPERATION_CANCELLED, ...); 0
    // while it has not failed.
    DWORD Error() const { return m_error; }
    // The final response's status code once Start succeeded; 0 before.
    long StatusCode() const { return m_status; }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* context);
    static size_t OnHeader(char* data, size_t size, size_t count, void* context);

    // Drives the transfer until `ready` holds or the transfer ended; false
    // on a time-out or an abort.
    template <class Ready>
    bool Drive(Ready ready);
    void CollectDone();
    // Marks the transfer failed for `error`; the first reason stays.
    void Fail(DWORD error);
    // Bytes moved so far in either direction, head included.
    curl_off_t Progress() const;
    // The time-out that applies now; 0 for none.
    DWORD IdleLimit() const;
    std::size_t Buffered() const { return m_buffer.size() - m_offset; }

    CURL* m_easy = nullptr;
    CURLM* m_multi = nullptr;
    curl_slist* m_headers = nullptr;
    bool m_added = false;
    InternetTimeouts m_timeouts{};
    curl_off_t m_uploadSize = 0;
    bool m_followsRedirects = false;

    std::string m_buffer;
    std::size_t m_offset = 0;
    bool m_paused = false;
    bool m_headDone = false;
    bool m_headEnded = false;  // the final head's blank line came
    bool m_sawLocation = false;
    bool m_done = false;
    bool m_failed = false;
    CURLcode m_result = CURLE_OK;
    DWORD m_error = 0;
    long m_status = 0;
    std::atomic<bool> m_aborted{false};
};
