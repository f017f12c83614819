// The cost of opening a resource set through XmlScriptSystem (read, check,
// parse, walk, fill the stores) against the parser alone on the same texts
// already in memory.
//
// The set, written once to a temporary folder: about 10 MB of string tables
// and image lists in plain files, pulled in by an enciphered main
// configuration file. Prints the ratio load/bare-parse after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "bench/CapturingReporter.h"
#include "xmlui/ReadEncryptedFile.h"
#include "xmlui/XmlConfigSystem.h"
#include "xmlui/XmlImageSystem.h"
#include "xmlui/XmlScript.h"
#include "xmlui/XmlScriptSystem.h"
#include "xmlui/XmlSoundSystem.h"
#include "xmlui/XmlStringTSystem.h"

namespace {

// Goal for load time divided by bare-parse time; with 30 ms against 20 ms the ratio is 1.50, which
// still counts as met because main tests with <=.
constexpr double kGoalRatio = 1.5;
// Ten files of each kind give 20 included files; 10 x 5000 x ~100 bytes plus 10 x 2000 x ~260
// bytes comes to about 10 MB.
constexpr int kFilesPerKind = 10;
constexpr int kStringsPerFile = 5000;  // about 100 bytes each
constexpr int kImagesPerFile = 2000;   // about 260 bytes each
// These names are set with Name() below and must match the names main looks up in the reporter.
const char* const kLoadName = "Load_XmlScriptSystem";
const char* const kBareName = "BareParse_TinyXML";

// folder is the mkdtemp folder removed at exit; root holds the plain included files, skin holds
// the enciphered main.xml.
struct ResourceSet {
    std::filesystem::path folder;
    std::string root, skin;
    std::vector<std::string> texts;  // every included file, for the bare parse
    size_t bytes = 0;
};

// Function-local static shared by MakeSet, both benchmarks and main; MakeSet fills it before any
// run reads it.
ResourceSet& Set() {
    static ResourceSet set;
    return set;
}

// Each id carries the file and entry numbers, so no two strings in the set share an id.
std::string StringTable(int file) {
    std::string text = "<?xml version=\"1.0\" encoding=\"cp949\"?>\n<STRINGTABLE_INFO>\n";
    for (int i = 0; i < kStringsPerFile; ++i) {
        std::string n = std::to_string(file) + "_" + std::to_string(i);
        // The doubled backslash leaves a literal backslash and n in the XML text, not a line
        // break.
        text += "  <STRINGTABLE id=\"IDS_BENCH_" + n + "\" value=\"Display text " + n + " of the lobby\\nsecond line\"/>\n";
    }
    return text + "</STRINGTABLE_INFO>\n";
}

std::string ImageList(int file) {
    std::string text = "<?xml version=\"1.0\" encoding=\"cp949\"?>\n<IMAGE_INFO>\n";
    for (int i = 0; i < kImagesPerFile; ++i) {
        std::string n = std::to_string(file) + "_" + std::to_string(i);
        text += "  <IMAGE name=\"btn_" + n + ".bmp\" file=\"img/btn_" + n +
                ".bmp\" maskcolor=\"#FF00FF\" drawtype=\"TRANSPARENT\" count=\"4\" delay=\"100\">\n"
                "    <RECT x=\"0\" y=\"0\" cx=\"16\" cy=\"16\"/>\n    <RECT x=\"16\" y=\"0\" cx=\"16\" cy=\"16\"/>\n"
                "  </IMAGE>\n";
    }
    return text + "</IMAGE_INFO>\n";
}

// A failed open sets failbit, so the write is skipped and good() reports false.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return out.good();
}

bool MakeSet() {
    ResourceSet& set = Set();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/resource_load_bench.XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern then names the created folder.
    if (mkdtemp(pattern.data()) == nullptr) return false;
    set.folder = pattern;
    set.root = pattern + "/root/";
    set.skin = pattern + "/skin/";
    std::filesystem::create_directories(set.root);
    std::filesystem::create_directories(set.skin);
    std::string main = "<?xml version=\"1.0\" encoding=\"cp949\"?>\n<CONFIG_INFO>\n"
                       "  <CONFIG name=\"DEFFONTNAME\" value=\"Gulim\"/>\n  <CONFIG name=\"VOLUME\" value=\"80\"/>\n";
    // Each pass writes a string table, then an image list, records its text and size, and adds a
    // FILE line so main.xml pulls it in.
    for (int file = 0; file < kFilesPerKind; ++file) {
        for (const auto& [name, text] : {std::pair{"strings" + std::to_string(file) + ".xml", StringTable(file)},
                                         std::pair{"images" + std::to_string(file) + ".xml", ImageList(file)}}) {
            if (!WriteFile(set.root + name, text)) return false;
            set.texts.push_back(text);
            set.bytes += text.size();
            main += "  <FILE file=\"" + name + "\"/>\n";
        }
    }
    main += "</CONFIG_INFO>\n";
    // main.xml is not added to texts or bytes, so byte counts and the bare parse cover only the 20
    // included files.
    return WriteEncryptedFile((set.skin + "main.xml").c_str(), main.data(), static_cast<UINT>(main.size())) != 0;
}

// Empties the stores the set fills; the constant tables stay built.
void ForgetLoadedResources() {
    // Runs while timing is paused, so each timed load starts from empty stores.
    XmlConfigSystem::Release();
    XmlImageSystem::Release();
    XmlSoundSystem::Release();
    XmlStringTSystem::Release();
}

void BM_Load(benchmark::State& state) {
    ResourceSet& set = Set();
    // Called before the loop so the first construction is not timed; main releases it after the
    // runs.
    XmlScript::GetInstance();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetLoadedResources();
        state.ResumeTiming();
        // Only a result of 1 counts as a successful load.
        LONG result = XmlScriptSystem::GetInstance()->Initialize(set.root.c_str(), set.skin.c_str(), "main.xml");
        if (result != 1) state.SkipWithError("the resource set did not load");
    }
    // The stores now hold the last iteration's load; they must have 10 x 5000 strings and 10 x
    // 2000 images.
    if (XmlStringTSystem::GetInstance()->GetCount() != kFilesPerKind * kStringsPerFile ||
        XmlImageSystem::GetInstance()->GetCount() != kFilesPerKind * kImagesPerFile)
        state.SkipWithError("the stores do not hold the whole set");
    // Both benchmarks report the same byte count per iteration, so their MB/s figures compare
    // directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
}

void BM_BareParse(benchmark::State& state) {
    ResourceSet& set = Set();
    for (auto _ : state) {
        for (const std::string& text : set.texts) {
            // A fresh document per text, so each parse starts from an empty tree.
            TiXmlDocument document;
            document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
            if (document.Error()) state.SkipWithError("the parser refused a file of the set");
            // Keeps the parsed tree in use so the parse cannot be optimized away.
            benchmark::DoNotOptimize(document.RootElement());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
}

// Both run single-threaded: their CPU time is compared, which other work on
// the machine disturbs less than the wall clock. Medians of five runs.
BENCHMARK(BM_Load)->Name(kLoadName)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BareParse)->Name(kBareName)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (!CapturingReporter::Initialize(argc, argv)) return 1;
    // The set must exist before the runs, since both benchmarks read Set().
    if (!MakeSet()) {
        std::fprintf(stderr, "resource_load_bench: cannot write the resource set to a temporary folder\n");
        if (!Set().folder.empty()) std::filesystem::remove_all(Set().folder);
        return 1;
    }
    std::printf("resource set: %zu files, %.1f MB\n", Set().texts.size(), Set().bytes / 1e6);

    CapturingReporter reporter;
    reporter.RunSpecified();
    // Released only after every run, because each BM_Load iteration uses the instance.
    XmlScript::Release();
    std::filesystem::remove_all(Set().folder);

    double load = 0, bare = 0;
    // Times yields false unless both benchmarks ran, for example when a filter selects only one.
    if (reporter.Times(kLoadName, load, kBareName, bare)) {
        double ratio = load / bare;
        std::printf("ratio load/bare-parse = %.2fx (goal <= %.1fx)%s\n", ratio, kGoalRatio,
                    ratio <= kGoalRatio ? "" : "  ABOVE GOAL");
    } else {
        std::printf("ratio load/bare-parse: not measured (run both benchmarks)\n");
    }
    return 0;
}
