/*
 * Shows a skin card window filled from a format variant. Lines copies the format's "baseinfo" and
 * its numbered items, drops items whose text is only spaces, and after each kept item inserts a
 * TEXT separator that alternates between a two-space gap and a line feed. Show finds the card
 * window through XmlUISystem or creates it from the skin's descriptor. When the card's format
 * control is a CZelFormatDraw, Show hands it the laid-out lines, then shows the window.
 */
#include "host/lobby/LobbyCardWindow.h"

#include <string>

#include "controls/CZelFormatDraw.h"
#include "platform/WinUser.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

namespace {

bool IsBlankText(CZelVariant& item) {
    if (!item.HasChild("text")) return false;
    const char* text = item.Child("text")->GetString();
    // Null or empty text also counts as blank. An item with no "text" child is never blank,
    // whatever else it holds.
    for (; text != nullptr && *text != '\0'; ++text)
        if (*text != ' ') return false;
    return true;
}

void AddText(CZelVariant& lines, int& next, const char* text) {
    CZelVariant* item = lines.Child(std::to_string(next++).c_str());
    item->Child("type")->SetString("TEXT");
    item->Child("text")->SetString(text);
}

}  // namespace

CZelVariant LobbyCardWindow::Lines(const CZelVariant& format) {
    CZelVariant source = format;
    CZelVariant lines;
    if (source.HasChild("baseinfo")) *lines.Child("baseinfo") = *source.Child("baseinfo");
    int next = 0;
    int field = 0;
    // Items are read from key "0" upward and reading stops at the first missing number, so items
    // after a gap are never seen.
    for (int index = 0;; ++index) {
        const std::string key = std::to_string(index);
        if (!source.HasChild(key.c_str())) break;
        CZelVariant& item = *source.Child(key.c_str());
        if (IsBlankText(item)) continue;
        *lines.Child(std::to_string(next++).c_str()) = item;
        // `field` counts only the kept items, so the gaps and line feeds stay paired even across
        // skipped blanks: kept items A, B, C become A, "  ", B, "\n", C, "  ".
        AddText(lines, next, field++ % 2 == 0 ? "  " : "\n");
    }
    return lines;
}

HWND LobbyCardWindow::Show(const char* card, const CZelVariant& format) {
    XmlUISystem* ui = XmlUISystem::PeekInstance();
    if (ui == nullptr || card == nullptr) return nullptr;
    CWnd* window = ui->FindWindow(card, nullptr);
    // A window found by name whose handle no longer exists is created again rather than reused.
    if (window == nullptr || !::IsWindow(window->m_hWnd)) {
        // Without a descriptor for the card, nothing is created and the result is null.
        if (!ui->GetDescriptor(card)) return nullptr;
        XmlWnd* made = ui->CreateWindow(card, nullptr);
        window = made != nullptr ? made->GetWnd() : nullptr;
    }
    if (window == nullptr) return nullptr;
    const std::string control = std::string(card) + "." + kFormatControl;
    // If the format control is missing or of another type, the window is still shown, just without
    // the new lines.
    if (auto* draw = dynamic_cast<CZelFormatDraw*>(ui->FindWindow(control.c_str(), window)))
        draw->SetFormat(Lines(format));
    ::ShowWindow(window->m_hWnd, SW_SHOW);
    return window->m_hWnd;
}
