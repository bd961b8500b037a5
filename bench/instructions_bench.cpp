// Instruction counts under valgrind's callgrind, for the ratios that wall-clock noise would
// blur. The parent starts this program again under valgrind with instrumentation off; the child
// switches it on around each measured batch only and dumps one profile per batch, named after
// it; the parent reads the totals back.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

#include <wxstowlet/stowlet.h>

#include "paint_ops.h"
#include "sections.h"
#include "spawn.h"
#include "subjects.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define STOWLET_HAVE_CALLGRIND 1
#else
#define STOWLET_HAVE_CALLGRIND 0
#endif

namespace {

const char* const kSection = "instructions";
const char* const kRepaint = "per full repaint";
const char* const kMotion = "per mouse motion to the next item with repaint";
const char* const kWheel = "per wheel step with repaint (wxListCtrl: ScrollList one row)";
const char* const kScroll = "per scroll step with repaint (wxListCtrl: ScrollList one row)";
const char* const kAdd = "per AddItem into the open shown tab (wxListCtrl: InsertItem)";

// Counts `count` calls of op under the label name|subject|n|count. One uncounted call first
// brings the code into valgrind's translation cache.
template <class F>
void Count(const std::string& name, const std::string& subject, int n, int count, F&& op)
{
#if STOWLET_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
    op();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < count; ++i)
        op();
    CALLGRIND_TOGGLE_COLLECT;
    const std::string label
        = name + "|" + subject + "|" + std::to_string(n) + "|" + std::to_string(count);
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
#else
    (void)name, (void)subject, (void)n, (void)count, (void)op;
#endif
}

// The totals of one callgrind dump: its label (from the client request) and instructions.
bool ReadDump(const std::string& path, std::string& label, double& instructions)
{
    std::ifstream file(path);
    const std::string trigger = "desc: Trigger: Client Request: ";
    label.clear();
    instructions = -1;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(trigger, 0) == 0)
            label = line.substr(trigger.size());
        else if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            instructions = std::atof(line.c_str() + line.find(':') + 1);
    }
    return !label.empty() && instructions >= 0;
}

std::string FindValgrind()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/valgrind";
        if (wxFileName::IsFileExecutable(candidate))
            return candidate;
    }
    return "";
}

} // namespace

void RunInstructionChild(const Options& options)
{
    StowletHost stowlet(0);
    ListCtrlHost list(1);
    DataViewHost dataView(2);
    EmptyHost empty(3);
    Count(kRepaint, kEmptyWindow, 0, 5, [&] { empty.RepaintFully(); });
    for (int n : options.ns) {
        for (Host* host : std::vector<Host*> { &stowlet, &list, &dataView }) {
            FillUntimed(*host, n, true);
            Count(kRepaint, host->Name(), n, 5, [&] { host->RepaintFully(); });
        }
        StowletPointer pointer(stowlet.control);
        Count(kMotion, kStowlet, n, 10, [&] { pointer.MoveToNextItem(); });
        pointer.Leave();
        Count(kWheel, kStowlet, n, 10, [&] { pointer.WheelStep(); });
        Count(kWheel, kListCtrl, n, 10, [&] { list.ScrollOne(); });
        Count(kScroll, kStowlet, n, 10, [&] { stowlet.ScrollOne(); });
        Count(kScroll, kListCtrl, n, 10, [&] { list.ScrollOne(); });

        // AddItem into a tab that already holds n items. Its cost per call shows directly
        // whether a fill grows faster than N; a call too slow to repeat is counted once.
        wxStowletTab* tab = stowlet.Tab();
        const double once = TimeOnce([&] { tab->AddItem(wxStowletItem("Added", -1, 0)); });
        const int calls = std::clamp(int(2.0 / std::max(once, 1e-6)), 1, 100);
        Count(kAdd, kStowlet, n, calls, [&] { tab->AddItem(wxStowletItem("Added", -1, 0)); });
        DeliverQueued();
        Count(kAdd, kListCtrl, n, 100,
            [&] { list.list->InsertItem(list.list->GetItemCount(), "Added", 0); });
    }
    std::printf("INSTRUCTIONS DONE\n");
    std::fflush(stdout);
}

void RunInstructionBench(Report& report, const Options& options)
{
    std::printf("bench: instructions (callgrind)\n");
    std::fflush(stdout);
    const std::string valgrind = FindValgrind();
    if (!STOWLET_HAVE_CALLGRIND || valgrind.empty()) {
        report.AddNote("instruction counts skipped: valgrind (with its callgrind.h) is not "
                       "installed");
        return;
    }
    wxString dir = options.callgrindDir;
    if (dir.empty()) {
        dir = wxFileName::CreateTempFileName("stowlet-callgrind");
        wxRemoveFile(dir);
    }
    wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string out = std::string(dir.utf8_str()) + "/cg.out.%p";
    std::string ns;
    for (int n : options.ns)
        ns += (ns.empty() ? "" : ",") + std::to_string(n);
    ChildResult child = RunChild(
        { valgrind, "-q", "--tool=callgrind", "--instr-atstart=no", "--collect-atstart=no",
            "--callgrind-out-file=" + out, options.self, "--instructions-child", "--n=" + ns },
        "", "INSTRUCTIONS DONE", options.budget * 30);
    if (!child.ok)
        report.AddNote("the callgrind run did not finish (" + child.error
            + "); the figures below are those it dumped");

    std::map<std::string, double> totals;
    if (DIR* folder = opendir(dir.utf8_str())) {
        while (dirent* entry = readdir(folder)) {
            std::string label;
            double instructions = 0;
            const std::string path = std::string(dir.utf8_str()) + "/" + entry->d_name;
            if (entry->d_name[0] == '.')
                continue;
            if (ReadDump(path, label, instructions))
                totals[label] = instructions;
            if (options.callgrindDir.empty())
                wxRemoveFile(path);
        }
        closedir(folder);
    }
    if (options.callgrindDir.empty())
        wxFileName::Rmdir(dir);
    else
        report.AddNote("callgrind profiles kept in " + std::string(dir.utf8_str())
            + " (callgrind_annotate FILE shows where the instructions go)");

    // Figures in a fixed order: op, then N, then subject.
    const char* const ops[] = { kRepaint, kMotion, kWheel, kScroll, kAdd };
    const char* const subjects[] = { kStowlet, kListCtrl, kDataView, kEmptyWindow };
    std::vector<int> allNs = options.ns;
    allNs.push_back(0); // the empty window, last so that the first column is ours
    for (const char* op : ops)
        for (int n : allNs)
            for (const char* subject : subjects)
                for (const auto& [label, instructions] : totals) {
                    std::stringstream parts(label);
                    std::string name, who, nText, countText;
                    std::getline(parts, name, '|');
                    std::getline(parts, who, '|');
                    std::getline(parts, nText, '|');
                    std::getline(parts, countText, '|');
                    if (name == op && who == subject && std::atoi(nText.c_str()) == n)
                        report.Add(kSection, op, subject, n,
                            { instructions / std::max(1, std::atoi(countText.c_str())) }, "Ir");
                }

    const int low = options.ns.front(), high = options.ns.back();
    for (const char* op : { kRepaint, kMotion, kWheel })
        if (high > low)
            report.AddGoal(std::string("instructions ") + op + ": N = " + std::to_string(high)
                    + " within 10% of N = " + std::to_string(low),
                report.Find(op, kStowlet, high), report.Find(op, kStowlet, low), 1.10);
    for (int n : options.ns)
        report.AddGoal(
            "stretch: instructions per repaint <= wxDataViewListCtrl's at N = " + std::to_string(n),
            report.Find(kRepaint, kStowlet, n), report.Find(kRepaint, kDataView, n));
}
