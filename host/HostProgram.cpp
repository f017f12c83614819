#include "host/HostProgram.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "action/CallElement.h"
#include "action/ActionFactory.h"
#include "host/HostServices.h"
#include "host/ModuleHost.h"
#include "host/VariantJson.h"
#include "host/lobby/HostLobbyElements.h"
#include "host/lobby/LobbyCommand.h"
#include "host/lobby/LobbyCommandRunner.h"
#include "host/lobby/LobbyFile.h"
#include "host/lobby/LobbyModel.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "usage: tetrad-host [--modules DIR] [--resources DIR] [--main FILE] [--lobby FILE] COMMAND [ARGS]\n"
    "\n"
    "Loads the resource set of --resources (default: the sample set built with\n"
    "this host; FILE is its enciphered main configuration, default main.xml),\n"
    "the lobby description of --lobby (default: lobby.xml of the resource set;\n"
    "the lobby commands need it, the others use it when it is there), loads\n"
    "every module of --modules (default: the modules built with this host),\n"
    "calls ContainerAction/Initialize in each, then runs COMMAND:\n"
    "\n"
    "  elements                              list each module with its element names\n"
    "  call ELEMENT METHOD [--module NAME] [--in JSON]\n"
    "                                        call a method by name and print\n"
    "                                        {\"result\": R, \"out\": VARIANT}\n"
    "  rooms [--channel CSN] [--sort KIND] [--toggle 0|1]\n"
    "                                        the room list of a channel, one row a\n"
    "                                        line (KIND 0-6, or 9999 the start-up order)\n"
    "  room ID                               the room information panel of a room\n"
    "  profile USER                          a user's profile card\n"
    "  game USER                             a user's game record card\n"
    "  money TEXT                            the amount a money text stands for\n"
    "  help                                  show this text\n"
    "\n"
    "JSON variants: {\"type\": \"i4\", \"value\": 7, \"children\": {\"name\": {...}}}\n"
    "(types empty, i4, ui4, i8, ui8, bstr, error; see the README).\n";

struct UsageError {
    std::string message;
};

class Arguments {
public:
    Arguments(int argc, const char* const* argv) : m_args(argv + 1, argv + argc) {}
    bool Empty() const { return m_index >= m_args.size(); }
    const std::string& Peek() const { return m_args[m_index]; }
    std::string Take(const char* what) {
        if (Empty()) throw UsageError{std::string("missing ") + what};
        return m_args[m_index++];
    }

private:
    std::vector<std::string> m_args;
    size_t m_index = 0;
};

struct CallCommand {
    std::string element;
    std::string method;
    std::string module;
    bool hasModule = false;
    std::string input;
    bool hasInput = false;
};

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
            call.input = args.Take("JSON after --in");
            call.hasInput = true;
        } else {
            throw UsageError{"unknown option for call: " + option};
        }
    }
    return call;
}

void ParseInput(const CallCommand& call, CZelVariant& in) {
    if (!call.hasInput) return;
    nlohmann::json json = nlohmann::json::parse(call.input, nullptr, false);
    if (json.is_discarded()) throw UsageError{"--in is not valid JSON: " + call.input};
    std::string error;
    if (!JsonToVariant(json, in, error)) throw UsageError{"--in: " + error};
}

int RunCall(const CallCommand& call, std::ostream& out) {
    CZelVariant in, result;
    ParseInput(call, in);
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

struct HostOptions {
    std::string modules = ModuleHost::DefaultModuleFolder();
    std::string resources = HostServices::DefaultResourceFolder();
    std::string mainFile = HostServices::kMainFile;
    std::string lobby;  // empty: lobby.xml of the resource set
    bool hasLobby = false;
};

constexpr const char* kLobbyFile = "lobby.xml";

std::vector<std::string> RemainingArguments(Arguments& args) {
    std::vector<std::string> rest;
    while (!args.Empty()) rest.push_back(args.Take("argument"));
    return rest;
}

// Loads the lobby the command needs: always for the lobby commands, else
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

int Run(Arguments& args, std::ostream& out, std::ostream& err) {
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
            out << kUsage;
            return kExitOk;
        } else {
            throw UsageError{"unknown option: " + option};
        }
    }
    std::string command = args.Take("COMMAND");
    if (command == "help") {
        out << kUsage;
        return kExitOk;
    }
    bool lobbyCommand = LobbyCommand::IsLobbyCommand(command);
    if (command != "elements" && command != "call" && !lobbyCommand) throw UsageError{"unknown command: " + command};
    CallCommand call;
    if (command == "call") call = ParseCall(args);
    LobbyCommand lobbyRequest;
    std::string error;
    if (lobbyCommand && !LobbyCommand::Parse(command, RemainingArguments(args), lobbyRequest, error))
        throw UsageError{error};
    if (!args.Empty()) throw UsageError{"unexpected argument: " + args.Peek()};

    // Services before the module host: modules forget the host's instances
    // when they unload, before the host destroys them.
    HostServices services(*ActionFactory::GetInstance());
    if (services.LoadResources(options.resources, options.mainFile) == 0) {
        err << "tetrad-host: the resource set " << options.resources << "/" << options.mainFile
            << " did not load in full; `xmlres check` shows where it stops\n";
        return kExitFailure;
    }
    // The lobby's host elements join the host's before their names are
    // entered; the lobby outlives the modules that are handed its records.
    RegisterHostLobbyElements(*ActionFactory::GetInstance());
    LobbyModel lobby;
    bool lobbyLoaded = false;
    if (!LoadLobby(options, lobbyCommand, lobby, lobbyLoaded, err)) return kExitFailure;
    std::optional<LobbyModel::Scope> activeLobby;
    if (lobbyLoaded) activeLobby.emplace(lobby);
    ModuleHost host;
    host.EnterHostElements();
    if (!host.LoadModuleFolder(options.modules, error)) {
        err << "tetrad-host: " << error << "\n";
        return kExitFailure;
    }
    host.InitializeModules();
    if (lobbyCommand) return LobbyCommandRunner(lobby, out, err).Run(lobbyRequest);
    return command == "elements" ? RunElements(host, out) : RunCall(call, out);
}

}  // namespace

int RunHostProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Arguments args(argc, argv);
    try {
        return Run(args, out, err);
    } catch (const UsageError& usage) {
        err << "tetrad-host: " << usage.message << "\n" << "Try 'tetrad-host help'.\n";
        return kExitUsage;
    }
}
