// One HTTP/1.0 transfer at a time, synchronous and blocking. A caller opens a
// URL (GET, or POST when a body and its length are given), reads the body
// until Read answers 0 (end) or -1 (error), then destroys the client, which
// closes it. Close may be called from another thread to abort a blocked Read.
#pragma once

#include "platform/WinTypes.h"

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Non-zero while a connection is held.
    virtual BOOL IsOpen() = 0;

    // Sends one request and reads the response head. `body` and `bodyLength`
    // both non-null select a POST. `rangeStart` (may be null) is the resume
    // offset of a GET; clients without range support ignore it. Answers 1 on
    // success, 0 on failure (the client is then closed).
    virtual BOOL Open(LPCSTR url, const BYTE* body, int* bodyLength, int* rangeStart) = 0;

    // Releases the connection; safe to call when closed.
    virtual void Close() = 0;

    // Up to `size` bytes of the body: the count, 0 at its end, -1 on error or
    // when not open.
    virtual int Read(void* buffer, int size) = 0;

    // GET `url` into the file at `path` (created or truncated) in 4096-byte
    // chunks. 1 when the body ended normally, 0 when the request, the file or
    // a read failed (a body cut short of its announced length is a failed
    // read); a failed copy removes the file it wrote, unless the path is not
    // a regular file (a link, a device, a pipe).
    virtual BOOL DownloadToFile(LPCSTR url, LPCSTR path);

protected:
    // Whether the open response carries the resource itself. A client whose
    // Open succeeds for any response (an error page included) answers from
    // the status code, so that DownloadToFile never stores an error page.
    virtual bool HasResourceBody() { return true; }
};
