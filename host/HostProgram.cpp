#include "host/HostProgram.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "action/ActionFactory.h"
#include "action/CallElement.h"
#include "cli/Arguments.h"
#include "host/HostApplication.h"
#include "host/HostMainWindow.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "host/VariantJson.h"
#include "host/WindowMessageSender.h"
#include "host/WindowRenderCommand.h"
#include "host/WindowTreePrinter.h"
#include "host/lobby/HostLobbyElements.h"
#include "host/lobby/LobbyCommand.h"
#include "host/lobby/LobbyCommandRunner.h"
#include "host/lobby/LobbyFile.h"
#include "host/lobby/LobbyModel.h"
#include "host/lobby/LobbyRoomListView.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kThen = "then";

const char* const kUsage =
    "usage: tetrad-host [--modules DIR] [--resources DIR] [--main FILE] [--lobby FILE] COMMAND [ARGS]\n"
    "                   [then COMMAND [ARGS] ...]\n"
    "\n"
    "Loads the resource set of --resources (default: the sample set installed\n"
    "or built with this host; FILE is its enciphered main configuration,\n"
    "default main.xml), creates the skin's MainWindow, loads the lobby\n"
    "description of --lobby (default: lobby.xml of the resource set; the lobby\n"
    "commands need it, the others use it when it is there), loads every module\n"
    "of --modules (default: the modules installed or built with this host),\n"
    "calls ContainerAction/Initialize in each, then runs the commands in order,\n"
    "stopping at the first that fails:\n"
    "\n"
    "  elements                              list each module with its element names\n"
    "  call ELEMENT METHOD [--module NAME] [--in JSON]\n"
    "                                        call a method by name and print\n"
    "                                        {\"result\": R, \"out\": VARIANT}\n"
    "  windows                               the live windows as a tree: full name,\n"
    "                                        control identifier, window rectangle,\n"
    "                                        visible or hidden\n"
    "  send NAME MESSAGE [WPARAM [LPARAM]]   send a message (WM_* name or number) to\n"
    "                                        the named window, run the message loop\n"
    "                                        until idle, print the commands that ran\n"
    "  post NAME MESSAGE [WPARAM [LPARAM]]   the same, posted through the message\n"
    "                                        loop as input is (PreTranslateMessage\n"
    "                                        sees it: Esc, Tab, dialog keys)\n"
    "  rooms [--channel CSN] [--sort KIND] [--toggle 0|1]\n"
    "                                        the room list of a channel, one row a\n"
    "                                        line (KIND 0-6, or 9999 the start-up order)\n"
    "  room ID                               the room information panel of a room\n"
    "  profile USER                          a user's profile card\n"
    "  game USER                             a user's game record card\n"
    "  money TEXT                            the amount a money text stands for\n"
    "  render NAME --out FILE.png            redraw the named window and write it as it\n"
    "                                        shows on the screen (RGBA: transparent where\n"
    "                                        its shape or layered alpha lets the screen\n"
    "                                        through); print the file and its size\n"
    "  render --all --out FILE.png           every visible top-level window as on the\n"
    "                                        screen, over the desktop colour, cut to the\n"
    "                                        union of their rectangles (RGB)\n"
    "  help                                  show this text\n"
    "\n"
    "After each command the message loop runs until idle. A modal dialog that a\n"
    "command opens runs its own loop, and the commands after it run inside that\n"
    "loop, on the open dialog; the command that opened it ends (and prints) when\n"
    "the dialog closes, and the dialog is closed when the commands run out.\n"
    "\n"
    "JSON variants: {\"type\": \"i4\", \"value\": 7, \"children\": {\"name\": {...}}}\n"
    "(types empty, i4, ui4, i8, ui8, bstr, error; see the README).\n";

using Words = Arguments::Words;

struct CallCommand {
    std::string element;
    std::string method;
    std::string module;
    bool hasModule = false;
    CZelVariant input;  // from --in
};

CZelVariant ParseInput(const std::string& text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw UsageError{"--in is not valid JSON: " + text};
    CZelVariant input;
    std::string error;
    if (!JsonToVariant(json, input, error)) throw UsageError{"--in: " + error};
    return input;
}

struct HostCommand {
    enum class Kind { Elements, Call, Windows, Send, Lobby, Render };
    Kind kind = Kind::Elements;
    CallCommand call;
    SendRequest send;
    LobbyCommand lobby;
    RenderRequest render;
};

struct HostOptions {
    std::string modules = ModuleHost::DefaultModuleFolder();
    std::string resources = HostServices::DefaultResourceFolder();
    std::string mainFile = HostServices::kMainFile;
    std::string lobby;  // empty: lobby.xml of the resource set
    bool hasLobby = false;
    bool help = false;
    std::vector<HostCommand> commands;

    bool NeedsLobby() const {
        return std::any_of(commands.begin(), commands.end(),
                           [](const HostCommand& command) { return command.kind == HostCommand::Kind::Lobby; });
    }
};

constexpr const char* kLobbyFile = "lobby.xml";

CallCommand ParseCall(Arguments& args) {
    CallCommand call;
    call.element = args.Take("ELEMENT for call");
    call.method = args.Take("METHOD for call");
    while (!args.Empty()) {
        std::string option = args.Take("option");
        if (option == "--module") {
            call.module = args.Take("NAME after --module");
            call.hasModule = true;
        } else if (option == "--in") {
            call.input = ParseInput(args.Take("JSON after --in"));
        } else {
            throw UsageError{"unknown option for call: " + option};
        }
    }
    return call;
}

// One command and its words (up to the next "then").
HostCommand ParseCommand(const std::string& name, Arguments args) {
    HostCommand command;
    std::string error;
    if (name == "elements") {
        args.ExpectEnd(name);
    } else if (name == "call") {
        command.kind = HostCommand::Kind::Call;
        command.call = ParseCall(args);
    } else if (name == "windows") {
        command.kind = HostCommand::Kind::Windows;
        args.ExpectEnd(name);
    } else if (name == "send" || name == "post") {
        command.kind = HostCommand::Kind::Send;
        if (!WindowMessageSender::Parse(args.Rest(), command.send, error, name == "post")) throw UsageError{error};
    } else if (name == "render") {
        command.kind = HostCommand::Kind::Render;
        if (!WindowRenderCommand::Parse(args.Rest(), command.render, error)) throw UsageError{error};
    } else if (LobbyCommand::IsLobbyCommand(name)) {
        command.kind = HostCommand::Kind::Lobby;
        if (!LobbyCommand::Parse(name, args.Rest(), command.lobby, error)) throw UsageError{error};
    } else {
        throw UsageError{"unknown command: " + name};
    }
    return command;
}

// The commands after the options: COMMAND [ARGS] [then COMMAND [ARGS] ...].
// False when one of them is "help".
bool ParseCommands(Arguments& args, std::vector<HostCommand>& commands) {
    do {
        std::string name = args.Take(commands.empty() ? "COMMAND" : "COMMAND after then");
        if (name == "help") return false;
        Words words;
        while (!args.Empty() && args.Peek() != kThen) words.push_back(args.Take("argument"));
        commands.push_back(ParseCommand(name, Arguments(std::move(words))));
    } while (!args.Empty() && args.Take(kThen) == kThen);
    return true;
}

HostOptions ParseOptions(Arguments& args) {
    HostOptions options;
    while (!args.Empty() && args.Peek().rfind("--", 0) == 0) {
        std::string option = args.Take("option");
        if (option == "--modules") {
            options.modules = args.Take("DIR after --modules");
        } else if (option == "--resources") {
            options.resources = args.Take("DIR after --resources");
        } else if (option == "--main") {
            options.mainFile = args.Take("FILE after --main");
        } else if (option == "--lobby") {
            options.lobby = args.Take("FILE after --lobby");
            options.hasLobby = true;
        } else if (option == "--help") {
            options.help = true;
            return options;
        } else {
            throw UsageError{"unknown option: " + option};
        }
    }
    options.help = !ParseCommands(args, options.commands);
    return options;
}

int RunCall(const CallCommand& call, std::ostream& out) {
    // A copy: the method may change its input.
    CZelVariant in(call.input), result;
    LONG status = CallElement(call.element.c_str(), call.method.c_str(), &in, &result,
                              call.hasModule ? call.module.c_str() : nullptr);
    nlohmann::ordered_json printed = nlohmann::ordered_json::object();
    printed["result"] = status;
    printed["out"] = VariantToJson(result);
    out << printed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return kExitOk;
}

int RunElements(const ModuleHost& host, std::ostream& out) {
    if (!host.HostElements().empty()) {
        out << ModuleHost::kHostModuleName << " (this program)\n";
        for (const std::string& name : host.HostElements()) out << "  " << name << "\n";
    }
    for (const ModuleHost::LoadedModule& module : host.Modules()) {
        out << module.name << " (" << module.path << ")\n";
        std::vector<std::string> names = module.elements;
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) out << "  " << name << "\n";
    }
    return kExitOk;
}

// Loads the lobby the commands need: always for the lobby commands, else
// when it was named or the resource set has one. False after a message.
bool LoadLobby(const HostOptions& options, bool needed, LobbyModel& lobby, bool& loaded, std::ostream& err) {
    std::string path = options.hasLobby ? options.lobby : options.resources + "/" + kLobbyFile;
    loaded = false;
    if (!needed && !options.hasLobby && !std::filesystem::exists(path)) return true;
    std::string error;
    if (!LobbyFile::Load(path, lobby, error)) {
        err << "tetrad-host: " << error << "\n";
        return false;
    }
    loaded = true;
    return true;
}

// What the commands of one run work on.
struct Session {
    HostServices& services;
    ModuleHost& host;
    LobbyModel& lobby;
    std::ostream& out;
    std::ostream& err;

    int Run(const HostCommand& command) {
        switch (command.kind) {
            case HostCommand::Kind::Elements: return RunElements(host, out);
            case HostCommand::Kind::Call: return RunCall(command.call, out);
            case HostCommand::Kind::Windows: WindowTreePrinter(out).PrintAll(); return kExitOk;
            case HostCommand::Kind::Send: return WindowMessageSender(services.Commands(), out, err).Run(command.send);
            case HostCommand::Kind::Lobby: return LobbyCommandRunner(lobby, out, err).Run(command.lobby);
            case HostCommand::Kind::Render: return WindowRenderCommand(out, err).Run(command.render);
        }
        return kExitFailure;
    }
};

// Runs the commands of a chain one at a time, in order, until one fails.
// At the top level each command is followed by the message loop until
// idle. A command that opens a modal dialog does not return while the
// dialog is open: the dialog's loop gives its idle time to RunInModalLoop,
// which runs the next command there (and the loop then handles what that
// command posted before the next idle time), so later commands reach the
// open dialog. When the commands run out, or one fails, inside a modal loop,
// WM_QUIT ends the open modal loops so that the run can end.
class CommandChain {
public:
    CommandChain(Session& session, const std::vector<HostCommand>& commands)
        : m_session(session), m_commands(commands) {}

    // The exit code of the chain.
    int RunAll() {
        while (RunOne()) WindowMessageSender::PumpUntilIdle();
        // A quit request (the one that ended modal loops, or the main
        // window's end) belongs to this run, not to whoever runs next.
        MSG quit{};
        ::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        return m_code;
    }

    BOOL RunInModalLoop() {
        if (RunOne()) return TRUE;
        if (!m_quitPosted) {
            m_quitPosted = true;
            ::PostQuitMessage(m_code);
        }
        return FALSE;
    }

private:
    // Runs the next command; false when none is left or the chain stopped.
    bool RunOne() {
        if (m_code != kExitOk || m_next >= m_commands.size()) return false;
        const HostCommand& command = m_commands[m_next++];
        const int code = m_session.Run(command);
        // A command further in may have failed while this one ran.
        if (m_code == kExitOk) m_code = code;
        return true;
    }

    Session& m_session;
    const std::vector<HostCommand>& m_commands;
    size_t m_next = 0;
    int m_code = kExitOk;
    bool m_quitPosted = false;
};

int Run(const HostOptions& options, std::ostream& out, std::ostream& err) {
    // Services before the module host: modules forget the host's instances
    // when they unload, before the host destroys them.
    HostServices services(*ActionFactory::GetInstance());
    if (services.LoadResources(options.resources, options.mainFile) == 0) {
        err << "tetrad-host: the resource set " << options.resources << "/" << options.mainFile
            << " did not load in full; `xmlres check` shows where it stops\n";
        return kExitFailure;
    }
    std::string error;
    HostApplication application;
    HostMainWindow mainWindow;
    if (!mainWindow.Create(error)) {
        err << "tetrad-host: " << error << "\n";
        return kExitFailure;
    }
    application.SetMainWindow(mainWindow.Handle());
    // The lobby's host elements join the host's before their names are
    // entered; the lobby outlives the modules that are handed its records.
    RegisterHostLobbyElements(*ActionFactory::GetInstance());
    LobbyModel lobby;
    bool lobbyLoaded = false;
    if (!LoadLobby(options, options.NeedsLobby(), lobby, lobbyLoaded, err)) return kExitFailure;
    std::optional<LobbyModel::Scope> activeLobby;
    if (lobbyLoaded) activeLobby.emplace(lobby);
    ModuleHost host;
    host.EnterHostElements();
    if (!host.LoadModuleFolder(options.modules, error)) {
        err << "tetrad-host: " << error << "\n";
        return kExitFailure;
    }
    host.InitializeModules();
    // The main window's room list shows the lobby's current channel.
    std::optional<LobbyRoomListView> roomList;
    if (lobbyLoaded) {
        roomList.emplace(lobby);
        roomList->SetReport(&out);
        if (roomList->Attach()) roomList->Fill();
    }
    // Whatever the window system has to deliver from the start-up first.
    WindowMessageSender::PumpUntilIdle();
    Session session{services, host, lobby, out, err};
    CommandChain chain(session, options.commands);
    application.SetModalIdleWork([&chain] { return chain.RunInModalLoop(); });
    const int code = chain.RunAll();
    application.SetModalIdleWork(nullptr);
    // The windows go while the modules their commands call are still there;
    // the main window's end is not the end of a message loop here.
    application.SetMainWindow(nullptr);
    mainWindow.Destroy();
    return code;
}

}  // namespace

int RunHostProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Arguments args(argc, argv);
    try {
        HostOptions options = ParseOptions(args);
        if (options.help) {
            out << kUsage;
            return kExitOk;
        }
        return Run(options, out, err);
    } catch (const UsageError& usage) {
        err << "tetrad-host: " << usage.message << "\n" << "Try 'tetrad-host help'.\n";
        return kExitUsage;
    }
}
