// Deferred positioning: records of moves made together.
#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/WinUserDetail.h"

namespace {

// The moves gathered for one handle, kept in the order DeferWindowPos added them, which is the
// order EndDeferWindowPos applies them.
struct DeferredMoves {
    std::vector<WINDOWPOS> moves;
};

// The live records; a handle that is not among them is refused.
struct DeferRecords {
    std::mutex mutex;
    std::vector<DeferredMoves*> live;
};

DeferRecords& Records() {
    static DeferRecords records;
    return records;
}

// Takes a live record out of the list (the caller then owns it), or null.
DeferredMoves* Take(HDWP handle) {
    // The handle is the record's own address, but it is only compared against the live list and is
    // never dereferenced here, so a handle that was never given out, or was already spent, gives
    // null.
    auto* moves = reinterpret_cast<DeferredMoves*>(handle);
    std::lock_guard<std::mutex> lock(Records().mutex);
    auto found = std::find(Records().live.begin(), Records().live.end(), moves);
    if (found == Records().live.end()) return nullptr;
    Records().live.erase(found);
    return moves;
}

HDWP Give(DeferredMoves* moves) {
    std::lock_guard<std::mutex> lock(Records().mutex);
    Records().live.push_back(moves);
    return reinterpret_cast<HDWP>(moves);
}

}  // namespace

HDWP BeginDeferWindowPos(int count) {
    if (count < 0) return nullptr;
    auto* moves = new (std::nothrow) DeferredMoves;
    if (moves == nullptr) return nullptr;
    // The reservation is capped, so a huge count costs no memory up front: count 5000 reserves
    // 1024 entries, and the vector grows past that as moves are added.
    moves->moves.reserve(static_cast<size_t>(std::min(count, 1024)));
    return Give(moves);
}

HDWP DeferWindowPos(HDWP record, HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    // Take removes the record from the live list, so the handle passed in is spent; the record
    // goes back through Give under the same address. If the window is unknown or is the desktop,
    // the whole record, with the moves already gathered, is freed and null is returned.
    DeferredMoves* moves = Take(record);
    if (moves == nullptr) return nullptr;
    if (!IsWindow(window) || window == GetDesktopWindow()) {
        delete moves;
        return nullptr;
    }
    moves->moves.push_back(WINDOWPOS{window, insertAfter, x, y, width, height, flags});
    return Give(moves);
}

BOOL EndDeferWindowPos(HDWP record) {
    DeferredMoves* moves = Take(record);
    if (moves == nullptr) return FALSE;
    BOOL all = TRUE;
    // Each move is tried even after one fails; the result is FALSE if any SetWindowPos failed. The
    // record is freed either way, so the handle cannot be used again.
    for (const WINDOWPOS& pos : moves->moves)
        if (!SetWindowPos(pos.hwnd, pos.hwndInsertAfter, pos.x, pos.y, pos.cx, pos.cy, pos.flags)) all = FALSE;
    delete moves;
    return all;
}
