/*
 * Runs one HTTP transfer on a private libcurl multi handle, in the calling thread. Start installs
 * the header and body callbacks, adds the easy handle, and drives the multi loop until OnHeader
 * has seen the final head's blank line or the transfer has ended. Read then drains a buffer that
 * OnBody fills, and drives the loop again only when that buffer is empty. OnBody pauses libcurl
 * once the buffer reaches kBufferLimit, and Read resumes it after emptying the buffer. Drive
 * enforces the idle time-outs and Abort's wake-up. Every failure goes through Fail, which keeps
 * the first error.
 */
#include "platform/InternetTransfer.h"

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/WinInet.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest single wait; a wake-up (Abort) or socket activity ends it
// sooner.
constexpr int kPollStepMs = 1000;

// The blank line that ends a head, with or without a carriage return.
bool IsBlankLine(const char* data, std::size_t bytes) {
    return (bytes == 2 && data[0] == '\r' && data[1] == '\n') || (bytes == 1 && data[0] == '\n');
}

// Compared without regard to case, since header names may arrive in any case.
bool StartsWith(const char* data, std::size_t bytes, const char* prefix) {
    const std::size_t length = std::strlen(prefix);
    return bytes >= length && strncasecmp(data, prefix, length) == 0;
}

// The internet library's error code for how libcurl ended a transfer.
DWORD ErrorOf(CURLcode result) {
    // Any code not listed maps to ERROR_INTERNET_INTERNAL_ERROR.
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return ERROR_INTERNET_NAME_NOT_RESOLVED;
        case CURLE_COULDNT_CONNECT:
            return ERROR_INTERNET_CANNOT_CONNECT;
        case CURLE_OPERATION_TIMEDOUT:
            return ERROR_INTERNET_TIMEOUT;
        case CURLE_UNSUPPORTED_PROTOCOL:  // a redirect to a scheme not allowed
            return ERROR_INTERNET_HTTP_TO_HTTPS_ON_REDIR;
        case CURLE_TOO_MANY_REDIRECTS:
            return ERROR_HTTP_REDIRECT_FAILED;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
            return ERROR_INTERNET_SEC_CERT_ERRORS;
        case CURLE_RECV_ERROR:
            return ERROR_INTERNET_CONNECTION_RESET;
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
            return ERROR_INTERNET_CONNECTION_ABORTED;
        default:
            return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

}  // namespace

// Either init may fail; IsValid checks both, and the destructor frees only what exists.
InternetTransfer::InternetTransfer() : m_easy(curl_easy_init()), m_multi(curl_multi_init()) {}

InternetTransfer::~InternetTransfer() {
    // The easy handle is taken out of the multi handle before either one is cleaned up.
    if (m_added) curl_multi_remove_handle(m_multi, m_easy);
    if (m_easy != nullptr) curl_easy_cleanup(m_easy);
    if (m_multi != nullptr) curl_multi_cleanup(m_multi);
    curl_slist_free_all(m_headers);
}

void InternetTransfer::AdoptHeaders(curl_slist* headers) {
    curl_slist_free_all(m_headers);
    m_headers = headers;
}

bool InternetTransfer::Start(const InternetTimeouts& timeouts, curl_off_t uploadSize, bool followsRedirects) {
    // A transfer starts only once.
    if (!IsValid() || m_added) return false;
    m_timeouts = timeouts;
    m_uploadSize = uploadSize;
    m_followsRedirects = followsRedirects;
    // Both callbacks receive `this` as their context pointer.
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &InternetTransfer::OnBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &InternetTransfer::OnHeader);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    // 0 leaves libcurl's own limit.
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect));
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) {
        Fail(ERROR_INTERNET_INTERNAL_ERROR);
        return false;
    }
    m_added = true;
    if (!Drive([this] { return m_headDone; })) return false;
    // Drive also returns true when the transfer ended without a final head, for example when the
    // connection failed. That failure is recorded here from libcurl's result.
    if (!m_headDone) Fail(ErrorOf(m_result));
    return m_headDone;
}

long InternetTransfer::Read(void* buffer, std::size_t size) {
    if (m_failed || !m_added) return -1;
    if (size == 0) return 0;
    // An empty buffer is reset rather than kept, so it does not grow across reads.
    if (Buffered() == 0) {
        m_buffer.clear();
        m_offset = 0;
        if (m_paused) {
            // May hand over the bytes held back at once.
            m_paused = false;
            curl_easy_pause(m_easy, CURLPAUSE_CONT);
        }
        // Resuming may already have delivered bytes, and then no driving is needed. When the
        // transfer is done and nothing is buffered, the code falls through to the end-or-failure
        // check below.
        if (Buffered() == 0 && !m_done && !Drive([this] { return Buffered() > 0; })) return -1;
    }
    const std::size_t count = std::min(size, Buffered());
    if (count > 0) {
        std::memcpy(buffer, m_buffer.data() + m_offset, count);
        m_offset += count;
        return static_cast<long>(count);
    }
    // Everything handed out: the end, or the failure that ended it.
    if (m_result == CURLE_OK) return 0;
    Fail(ErrorOf(m_result));
    return -1;
}

void InternetTransfer::Abort() {
    // Sets the atomic flag, then wakes curl_multi_poll in the driving thread so that Drive sees
    // the flag at once.
    m_aborted = true;
    if (m_multi != nullptr) curl_multi_wakeup(m_multi);
}

// An aborted transfer fails however libcurl ended it.
void InternetTransfer::Fail(DWORD error) {
    if (!m_failed) m_error = m_aborted ? ERROR_INTERNET_OPERATION_CANCELLED : error;
    m_failed = true;
}

template <class Ready>
bool InternetTransfer::Drive(Ready ready) {
    // Starting at -1 makes the first pass record the current byte count as progress.
    curl_off_t lastProgress = -1;
    Clock::time_point lastMove = Clock::now();
    DWORD error = ERROR_INTERNET_INTERNAL_ERROR;
    for (;;) {
        if (m_aborted) break;
        int running = 0;
        if (curl_multi_perform(m_multi, &running) != CURLM_OK) break;
        CollectDone();
        // Done messages are collected first, so `ready` and `m_done` reflect the latest transfer
        // state.
        if (ready() || m_done) return true;

        const Clock::time_point now = Clock::now();
        const curl_off_t progress = Progress();
        // Idle time is counted from the last change in the byte count, not from the start.
        if (progress != lastProgress) {
            lastProgress = progress;
            lastMove = now;
        }
        int waitMs = kPollStepMs;
        if (const DWORD limit = IdleLimit(); limit != 0) {
            const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastMove).count();
            if (idle >= static_cast<long long>(limit)) {
                error = ERROR_INTERNET_TIMEOUT;
                break;
            }
            // The wait never runs past the time-out: with a limit of 5000 and 4200 ms idle, it
            // waits 800 ms instead of 1000.
            waitMs = static_cast<int>(std::min<long long>(waitMs, static_cast<long long>(limit) - idle));
        }
        if (curl_multi_poll(m_multi, nullptr, 0, waitMs, nullptr) != CURLM_OK) break;
    }
    // Reached on an abort, a multi-handle error or a time-out; Fail reports an abort as cancelled
    // whatever `error` holds.
    Fail(error);
    return false;
}

void InternetTransfer::CollectDone() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        // Only the DONE message for this transfer's own easy handle counts.
        if (message->msg != CURLMSG_DONE || message->easy_handle != m_easy) continue;
        m_done = true;
        m_result = message->data.result;
        // A connection that ends inside the head is no answer, though
        // libcurl takes it for one with an empty body.
        if (m_result == CURLE_OK && !m_headEnded) m_result = CURLE_RECV_ERROR;
        if (m_result == CURLE_OK) m_headDone = true;
    }
}

curl_off_t InternetTransfer::Progress() const {
    curl_off_t uploaded = 0;
    curl_off_t downloaded = 0;
    long head = 0;
    curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    curl_easy_getinfo(m_easy, CURLINFO_SIZE_DOWNLOAD_T, &downloaded);
    curl_easy_getinfo(m_easy, CURLINFO_HEADER_SIZE, &head);
    // Any increase in any of the three counts as progress.
    return uploaded + downloaded + head;
}

DWORD InternetTransfer::IdleLimit() const {
    curl_off_t connected = 0;
    curl_easy_getinfo(m_easy, CURLINFO_CONNECT_TIME_T, &connected);
    // The connect time stays 0 until the connection is made.
    if (connected == 0) return 0;  // still connecting: the connect time-out applies
    curl_off_t uploaded = 0;
    curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // The send limit applies while fewer bytes than the request body have gone out; with an upload
    // size of 0, the receive limit applies at once.
    return uploaded < m_uploadSize ? m_timeouts.send : m_timeouts.receive;
}

size_t InternetTransfer::OnBody(char* data, size_t size, size_t count, void* context) {
    auto* self = static_cast<InternetTransfer*>(context);
    const std::size_t bytes = size * count;
    // Returning a count other than `bytes` makes libcurl end the transfer with an error.
    if (self->m_aborted) return 0;  // fails the transfer
    // Body bytes mean the head is over, which is what Start waits for.
    self->m_headDone = true;
    // The check comes before the append, so the buffer may exceed kBufferLimit by one chunk.
    if (self->Buffered() >= kBufferLimit) {
        self->m_paused = true;
        return CURL_WRITEFUNC_PAUSE;  // handed over again once Read has made room
    }
    // The consumed prefix is dropped before appending, so the buffer holds only unread bytes.
    if (self->m_offset > 0) {
        self->m_buffer.erase(0, self->m_offset);
        self->m_offset = 0;
    }
    self->m_buffer.append(data, bytes);
    return bytes;
}

// A head ends with a blank line. It is the final one unless it is an
// interim answer (1xx) or a redirect that will be followed.
size_t InternetTransfer::OnHeader(char* data, size_t size, size_t count, void* context) {
    auto* self = static_cast<InternetTransfer*>(context);
    const std::size_t bytes = size * count;
    // A new status line starts a new head, so a Location seen in an earlier head does not count.
    if (StartsWith(data, bytes, "HTTP/")) {
        self->m_sawLocation = false;
    } else if (StartsWith(data, bytes, "Location:")) {
        self->m_sawLocation = true;
    } else if (IsBlankLine(data, bytes)) {
        long code = 0;
        curl_easy_getinfo(self->m_easy, CURLINFO_RESPONSE_CODE, &code);
        // A redirect counts as followed only when following is enabled, the code is 3xx and this
        // head had a Location. The code >= 200 test skips 1xx interim heads.
        const bool followed = self->m_followsRedirects && code >= 300 && code < 400 && self->m_sawLocation;
        if (code >= 200 && !followed) {
            self->m_status = code;
            self->m_headDone = self->m_headEnded = true;
        }
    }
    return bytes;
}
