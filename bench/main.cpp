// stowlet-bench: the palette control and the skin editor measured beside wxWidgets' own controls
// in one run. Prints a table per figure with the ratios and the goals; see bench/README.md.
//
//   stowlet-bench [--section=model,paint,editor,skins] [--callgrind | --callgrind-dir=DIR]
//   [--quick]
//                 [--n=1000,10000] [--reps=K] [--budget=SECONDS] [--markdown=FILE]
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>

#include "quietlog.h"
#include "sections.h"

// Turns the command line into one process-wide Command, starts wxWidgets and then, inside
// BenchApp::OnRun, either runs the chosen sections into a Report or does a single measurement as a
// child process. Parse must fill g_command before wxEntry is called, because OnRun reads its mode
// and options from there. The sections start this same executable again through options.self, so
// parent and child share the parser and the toolkit setup. The exit code travels back through
// g_status.
int Options::Samples(int normal) const
{
    // A positive --reps wins over both the normal count and --quick.
    if (reps > 0)
        return reps;
    // Quick mode takes a fifth, but at least one sample: 200 becomes 40, while 3 / 5 gives 0 and
    // is raised to 1.
    return quick ? std::max(1, normal / 5) : normal;
}

namespace {

// Usage does not list the flags behind the last three modes; the bench passes --instructions-child
// and --memory-probe to itself when it needs a separate process.
enum class Mode { Bench, InstructionChild, MemoryProbe, SkinProbe };

struct Command
{
    Mode mode = Mode::Bench;
    Options options;
    std::string probeSubject;
    int probeN = 0;
    std::string probeSkin;
};

// Empty pieces are dropped, so "a,,b" gives two parts and an empty text gives none.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

void Usage()
{
    std::fprintf(stderr,
        "usage: stowlet-bench [--section=model,paint,editor,skins] [--callgrind |\n"
        "                     --callgrind-dir=DIR] [--quick] [--n=1000,10000,100000]\n"
        "                     [--reps=K] [--budget=SECONDS] [--markdown=FILE]\n");
}

// Returns false for an unknown argument or an unusable list of N; command may then be partly
// filled.
bool Parse(int argc, char** argv, Command& command)
{
    Options& options = command.options;
    bool explicitNs = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each argument keeps a leading space so that the Markdown heading can append the whole
        // string directly to the command name.
        options.arguments += " " + arg;
        // Returns the text after the prefix, or null when arg does not start with it. The pointer
        // reaches into arg and is valid only for this pass of the loop.
        auto value = [&](const char* prefix) -> const char* {
            const size_t length = std::char_traits<char>::length(prefix);
            return arg.compare(0, length, prefix) == 0 ? arg.c_str() + length : nullptr;
        };
        if (const char* sections = value("--section=")) {
            options.sections.clear();
            for (const std::string& s : Split(sections))
                options.sections.insert(s);
        } else if (const char* ns = value("--n=")) {
            options.ns.clear();
            // Text that is not a number becomes 0 here and is rejected by the check after the
            // loop.
            for (const std::string& s : Split(ns))
                options.ns.push_back(std::atoi(s.c_str()));
            explicitNs = true;
        } else if (const char* reps = value("--reps=")) {
            options.reps = std::atoi(reps);
        } else if (const char* budget = value("--budget=")) {
            options.budget = std::atof(budget);
        } else if (const char* markdown = value("--markdown=")) {
            options.markdown = markdown;
        } else if (arg == "--quick") {
            options.quick = true;
        } else if (arg == "--callgrind") {
            options.callgrind = true;
        } else if (const char* dir = value("--callgrind-dir=")) {
            options.callgrind = true;
            options.callgrindDir = dir;
        } else if (arg == "--instructions-child") {
            command.mode = Mode::InstructionChild;
        } else if (arg == "--skin-probe" && i + 1 < argc) {
            command.mode = Mode::SkinProbe;
            // Advancing i consumes the value, so it is not parsed as an option. Without a
            // following value the flag falls through to the final else and parsing fails.
            command.probeSkin = argv[++i];
        } else if (arg == "--memory-probe" && i + 2 < argc) {
            command.mode = Mode::MemoryProbe;
            command.probeSubject = argv[++i];
            command.probeN = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    // Decided after the loop, so --quick and --n work in either order and an explicit list is
    // kept.
    if (options.quick && !explicitNs)
        options.ns = { 1000, 10000 };
    for (int n : options.ns)
        if (n <= 0)
            return false;
    return !options.ns.empty();
}

// Global because wxEntry calls OnInit and OnRun without arguments.
Command g_command;
int g_status = 0;

class BenchApp : public wxApp
{
public:
    bool OnInit() override
    {
        // A failed assertion is printed and the run goes on; a dialog would stall it.
        wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                               const wxString& cond, const wxString& msg) {
            std::fprintf(stderr, "bench: assertion failed at %s:%d in %s: %s %s\n",
                static_cast<const char*>(file.utf8_str()), line,
                static_cast<const char*>(func.utf8_str()),
                static_cast<const char*>(cond.utf8_str()),
                static_cast<const char*>(msg.utf8_str()));
        });
        wxInitAllImageHandlers();
        // The toolkit's complaints go to stderr, never to a modal box that would stall the run.
        delete wxLog::SetActiveTarget(new QuietDebugLog);
        DisableToolkitAnimations();
        return true;
    }

    int OnRun() override
    {
        // This loop is made active but not run here; the measuring code drives events itself.
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        switch (g_command.mode) {
        case Mode::MemoryProbe:
            g_status = RunMemoryProbe(g_command.probeSubject, g_command.probeN);
            break;
        case Mode::SkinProbe:
            g_status = RunSkinProbe(g_command.probeSkin);
            break;
        case Mode::InstructionChild:
            RunInstructionChild(g_command.options);
            break;
        case Mode::Bench:
            RunAll();
            break;
        }
        return g_status;
    }

private:
    void RunAll()
    {
        const Options& options = g_command.options;
        Report report;
        const std::string machine = MachineDescription();
        const std::string commit = SourceCommit();
        const BenchClock::time_point start = BenchClock::now();
        std::printf("stowlet-bench at commit %s on %s\n", commit.c_str(), machine.c_str());
        if (options.Has("model"))
            RunModelBench(report, options);
        if (options.Has("paint"))
            RunPaintBench(report, options);
        if (options.Has("editor"))
            RunEditorBench(report, options);
        if (options.Has("skins"))
            RunSkinBench(report, options);
        // Instruction counts depend on their own flag, whatever --section selects.
        if (options.callgrind)
            RunInstructionBench(report, options);
        // Printed before the Markdown is written, so a failed write still leaves the tables on the
        // terminal.
        report.Print();
        if (!options.markdown.empty()) {
            char heading[1024];
            std::snprintf(heading, sizeof heading,
                "Made by `./dev bench%s` at commit `%s`, in one run of %.1f minutes (the "
                "build before it not counted). Machine: %s.\n",
                options.arguments.c_str(), commit.c_str(), SecondsSince(start) / 60,
                machine.c_str());
            if (!report.WriteMarkdown(options.markdown, heading)) {
                std::fprintf(stderr, "bench: cannot write %s\n", options.markdown.c_str());
                g_status = 1;
            }
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Bad arguments end the program before the toolkit starts, so no display is needed to see the
    // usage text.
    if (!Parse(argc, argv, g_command)) {
        Usage();
        return 2;
    }
    char self[4096];
    // readlink adds no terminator, so the string is built from the returned length; on failure
    // argv[0] is used.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    g_command.options.self = length > 0 ? std::string(self, size_t(length)) : argv[0];
    // Repaints must not wait for overlay scrollbars to fade; set before the toolkit starts.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    // The final 0 keeps a value already set in the environment.
    setenv("NO_AT_BRIDGE", "1", 0);
    setenv("GDK_BACKEND", "x11", 0);
    // The toolkit gets only the program name and never sees the bench's own options.
    int toolkitArgc = 1;
    char* toolkitArgv[] = { argv[0], nullptr };
    wxApp::SetInstance(new BenchApp);
    const int status = wxEntry(toolkitArgc, toolkitArgv);
    // A nonzero result from wxEntry, such as a failed toolkit start, takes precedence over
    // g_status.
    return status ? status : g_status;
}
