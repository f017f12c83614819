/*
 * Renders one top-level window of a loaded resource set into a PixelImage and writes it as a PNG
 * file. Run starts the framework and loads the set, and calls RenderWindow only when Initialize
 * returns non-zero. It releases the framework before encoding, so only the image outlives it.
 * RenderWindow checks the window's name, then creates the window, shows it, pumps messages, takes
 * the snapshot and destroys it again.
 */
#include "tools/XmlResRender.h"

#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "platform/PixelImage.h"
#include "platform/PngEncoder.h"
#include "platform/WinUser.h"
#include "platform/gdi/WindowSnapshot.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlUISystem.h"
#include "xmlui/XmlWnd.h"

namespace {

// Bound of the message loop after the window is shown.
constexpr int kMaxLoopMessages = 10000;

// Dispatches queued messages without waiting for new ones. It stops when the queue is empty, on
// WM_QUIT, or after kMaxLoopMessages, so a window that keeps posting cannot hang the tool.
void PumpUntilIdle() {
    MSG msg;
    for (int handled = 0; handled < kMaxLoopMessages && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++handled) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// Creates, shows and renders the window; false after a message.
bool RenderWindow(const XmlResRender::Request& request, PixelImage* image, std::ostream& err) {
    XmlUISystem* ui = XmlUISystem::GetInstance();
    if (ui == nullptr || !ui->GetDescriptor(request.window.c_str())) {
        err << "xmlres: no window descriptor named " << request.window << " in " << request.specific << request.main
            << "\n";
        return false;
    }
    // A name with a dot is a child's full name, such as "Main.btnOk", and only top-level windows
    // are rendered.
    if (std::strchr(request.window.c_str(), '.') != nullptr) {
        err << "xmlres: " << request.window << " is a child window; render takes a top-level window\n";
        return false;
    }
    XmlWnd* window = ui->CreateWindow(request.window.c_str(), nullptr);
    HWND handle = window != nullptr ? window->GetXmlHwnd() : nullptr;
    if (handle == nullptr) {
        err << "xmlres: the window " << request.window << " could not be created\n";
        return false;
    }
    ShowWindow(handle, SW_SHOW);
    // Painting messages are dispatched before the snapshot is taken.
    PumpUntilIdle();
    std::string error;
    // A handler may destroy the window during the pump. In that case no error text is set and the
    // message reads "it closed".
    const bool rendered = IsWindow(handle) && WindowSnapshot::OfWindow(handle, image, &error);
    if (!rendered) err << "xmlres: cannot render " << request.window << ": " << (error.empty() ? "it closed" : error) << "\n";
    if (IsWindow(handle)) DestroyWindow(handle);
    // Messages caused by the destruction are dispatched here, before Run releases the framework.
    PumpUntilIdle();
    return rendered;
}

}  // namespace

bool XmlResRender::Run(const Request& request, std::ostream& out, std::ostream& err) {
    XmlScript::GetInstance();  // starts the framework of this process
    PixelImage image;
    bool rendered = false;
    if (XmlScriptSystem::GetInstance()->Initialize(request.root.c_str(), request.specific.c_str(),
                                                   request.main.c_str()) == 0)
        err << "xmlres: the resource set " << request.specific << request.main
            << " did not load; `xmlres check` shows where it stops\n";
    else
        rendered = RenderWindow(request, &image, err);
    XmlScript::Release();
    if (!rendered) return false;
    std::string error;
    if (!PngEncoder::Write(request.out, image, PngEncoder::Alpha::Premultiplied, &error)) {
        err << "xmlres: " << error << "\n";
        return false;
    }
    // The error_code overload does not throw; if the size cannot be read, it prints the largest
    // uintmax_t instead.
    std::error_code ignored;
    out << "wrote " << request.out << " (" << image.width << " x " << image.height << " pixels, "
        << std::filesystem::file_size(request.out, ignored) << " bytes)\n";
    return true;
}
