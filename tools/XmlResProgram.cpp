/*
 * Parses the xmlres command line and hands each command to its tool. RunXmlRes wraps the
 * arguments, and Run takes the command word and passes the rest to one Run* function. That
 * function takes the remaining arguments in turn and throws UsageError when they do not fit.
 * RunXmlRes catches that error, prints it with a hint and returns exit code 2. Otherwise the
 * tool's own result becomes exit code 0 or 1. The check and render commands share one rule for
 * default folders: without --specific, the folder of MAIN becomes the specific folder, and without
 * --root, the root folder follows the specific one.
 */
#include "tools/XmlResProgram.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "tools/XmlResCheck.h"
#include "tools/XmlResCipher.h"
#include "tools/XmlResEval.h"
#include "tools/XmlResRender.h"

namespace {

// Exit 0 means the tool succeeded, 1 means a tool reported failure, and 2 means a usage error was
// caught in RunXmlRes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char* const kUsage =
    "usage: xmlres COMMAND ARGS\n"
    "\n"
    "  encrypt IN OUT                          encipher a resource file\n"
    "  decrypt IN OUT                          decipher a resource file (a plain one is copied)\n"
    "  check [--root DIR] [--specific DIR] MAIN\n"
    "                                          load a resource set as the host does and\n"
    "                                          report what loaded or where and why it stopped;\n"
    "                                          MAIN is the enciphered main configuration file,\n"
    "                                          both folders default to the folder of MAIN\n"
    "  eval KIND TEXT                          show the value of attribute text read as KIND\n"
    "  render [--root DIR] [--specific DIR] MAIN WINDOW --out FILE.png\n"
    "                                          create the top-level window WINDOW of the set\n"
    "                                          (a module's custom window as a plain one), show\n"
    "                                          it and write it as it shows on the screen (RGBA:\n"
    "                                          transparent where its shape lets the screen\n"
    "                                          through); print the file and its size\n"
    "  help                                    show this text\n";

// The parent folder of a path, always ending in '/': "skins/main.xml" gives "skins/", and a bare
// "main.xml" has an empty parent and gives "./".
std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "./" : folder + "/";
}

// Adds a trailing '/' only when there is none: "skin" becomes "skin/", while "skin/" and "" stay
// as they are.
std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// Options and MAIN may come in any order, and a repeated option keeps its last value. The first
// argument that does not start with "--" is MAIN, and any second one is refused.
int RunCheck(Arguments& args, std::ostream& out, std::ostream& err) {
    std::string root, specific, main;
    bool hasRoot = false, hasSpecific = false;
    while (!args.Empty()) {
        std::string arg = args.Take("MAIN");
        if (arg == "--root") {
            root = WithSeparator(args.Take("DIR after --root"));
            hasRoot = true;
        } else if (arg == "--specific") {
            specific = WithSeparator(args.Take("DIR after --specific"));
            hasSpecific = true;
        } else if (arg.rfind("--", 0) == 0) {
            throw UsageError{"unknown option for check: " + arg};
        } else if (main.empty()) {
            main = arg;
        } else {
            throw UsageError{"unexpected argument: " + arg};
        }
    }
    if (main.empty()) throw UsageError{"missing MAIN for check"};
    // MAIN names the file under the specific folder; a path given without
    // --specific sets that folder.
    if (!hasSpecific) {
        specific = FolderOf(main);
        main = std::filesystem::path(main).filename().string();
    }
    // This runs after the specific folder is settled, so a root left out follows the folder taken
    // from MAIN.
    if (!hasRoot) root = specific;
    return XmlResCheck::Run(root, specific, main, out, err) ? kExitOk : kExitFailure;
}

constexpr const char* kRenderUsage = "usage: xmlres render [--root DIR] [--specific DIR] MAIN WINDOW --out FILE.png";

// Puts the render usage line under every render problem. [[noreturn]] lets the callers below go on
// without an else.
[[noreturn]] void RenderUsage(const std::string& problem) { throw UsageError{problem + "\n" + kRenderUsage}; }

// The first two plain arguments become MAIN and WINDOW, and a third is refused. Options may sit
// anywhere. An option that takes a value checks Empty before Take, so a trailing "--out" reports
// the missing FILE.png with the render usage line.
int RunRender(Arguments& args, std::ostream& out, std::ostream& err) {
    XmlResRender::Request request;
    bool hasRoot = false, hasSpecific = false, hasOut = false;
    std::vector<std::string> positional;
    while (!args.Empty()) {
        std::string arg = args.Take("argument");
        if (arg == "--root" || arg == "--specific" || arg == "--out") {
            if (args.Empty()) RenderUsage("missing " + std::string(arg == "--out" ? "FILE.png" : "DIR") + " after " + arg);
            std::string value = args.Take("value");
            if (arg == "--root") {
                request.root = WithSeparator(value);
                hasRoot = true;
            } else if (arg == "--specific") {
                request.specific = WithSeparator(value);
                hasSpecific = true;
            } else {
                request.out = value;
                hasOut = true;
            }
        } else if (arg.rfind("--", 0) == 0) {
            RenderUsage("unknown option for render: " + arg);
        } else if (positional.size() < 2) {
            positional.push_back(arg);
        } else {
            RenderUsage("unexpected argument: " + arg);
        }
    }
    if (positional.empty()) RenderUsage("missing MAIN for render");
    if (positional.size() < 2) RenderUsage("missing WINDOW for render");
    // hasOut alone is not enough: "--out" followed by an empty string is refused here as well.
    if (!hasOut || request.out.empty()) RenderUsage("missing --out FILE.png for render");
    request.main = positional[0];
    request.window = positional[1];
    // The same folder defaulting as in RunCheck: "skins/main.xml" gives specific "skins/" and main
    // "main.xml".
    if (!hasSpecific) {
        request.specific = FolderOf(request.main);
        request.main = std::filesystem::path(request.main).filename().string();
    }
    if (!hasRoot) request.root = request.specific;
    return XmlResRender::Run(request, out, err) ? kExitOk : kExitFailure;
}

// Takes exactly KIND and TEXT. Any false return from Evaluate is reported as an unknown kind,
// followed by the list from Kinds() with each name preceded by a space.
int RunEval(Arguments& args, std::ostream& out) {
    std::string kind = args.Take("KIND for eval");
    std::string text = args.Take("TEXT for eval");
    args.ExpectEnd();
    std::string result;
    if (!XmlResEval::Evaluate(kind, text, result)) {
        std::string known;
        for (const std::string& k : XmlResEval::Kinds()) known += " " + k;
        throw UsageError{"unknown kind: " + kind + " (known:" + known + ")"};
    }
    out << result << "\n";
    return kExitOk;
}

// Any command other than "encrypt" deciphers; Run passes only "encrypt" or "decrypt" here. A tool
// failure is printed with the "xmlres: " prefix and gives exit code 1, not a usage error.
int RunCipher(const std::string& command, Arguments& args, std::ostream& err) {
    std::string in = args.Take("IN");
    std::string outPath = args.Take("OUT");
    args.ExpectEnd();
    std::string error;
    bool ok = command == "encrypt" ? XmlResCipher::Encrypt(in, outPath, error)
                                   : XmlResCipher::Decrypt(in, outPath, error);
    if (ok) return kExitOk;
    err << "xmlres: " << error << "\n";
    return kExitFailure;
}

// "help" returns before any further arguments are looked at, so extra words after it are ignored.
// An unrecognised command becomes a usage error.
int Run(Arguments& args, std::ostream& out, std::ostream& err) {
    std::string command = args.Take("COMMAND");
    if (command == "help" || command == "--help") {
        out << kUsage;
        return kExitOk;
    }
    if (command == "encrypt" || command == "decrypt") return RunCipher(command, args, err);
    if (command == "check") return RunCheck(args, out, err);
    if (command == "eval") return RunEval(args, out);
    if (command == "render") return RunRender(args, out, err);
    throw UsageError{"unknown command: " + command};
}

}  // namespace

// Only UsageError is caught here; any other exception goes on to the caller.
int RunXmlRes(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Arguments args(argc, argv);
    try {
        return Run(args, out, err);
    } catch (const UsageError& usage) {
        err << "xmlres: " << usage.message << "\n" << "Try 'xmlres help'.\n";
        return kExitUsage;
    }
}
