#include "host/lobby/LobbyCardWindow.h"

#include <string>

#include "controls/CZelFormatDraw.h"
#include "platform/WinUser.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

HWND LobbyCardWindow::Show(const char* card, const CZelVariant& format) {
    XmlUISystem* ui = XmlUISystem::PeekInstance();
    if (ui == nullptr || card == nullptr) return nullptr;
    CWnd* window = ui->FindWindow(card, nullptr);
    if (window == nullptr || !::IsWindow(window->m_hWnd)) {
        if (!ui->GetDescriptor(card)) return nullptr;
        XmlWnd* made = ui->CreateWindow(card, nullptr);
        window = made != nullptr ? made->GetWnd() : nullptr;
    }
    if (window == nullptr) return nullptr;
    const std::string control = std::string(card) + "." + kFormatControl;
    if (auto* draw = dynamic_cast<CZelFormatDraw*>(ui->FindWindow(control.c_str(), window)))
        draw->SetFormat(format);
    ::ShowWindow(window->m_hWnd, SW_SHOW);
    return window->m_hWnd;
}
