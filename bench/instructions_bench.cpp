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
const char* const kMotionArea = "pixels repainted per mouse motion to the next item";
const char* const kWheel = "per wheel step with repaint (peers: one-row scroll)";
const char* const kScroll = "per scroll step with repaint (peers: one-row scroll)";
const char* const kResize = "per resize with relayout and repaint";
const char* const kAdd = "per AddItem into the open shown tab (wxListCtrl: InsertItem)";
const char* const kAddShown
    = "per AddItem with the control's traces on (shown to a log target that drops them)";
const char* const kFill = "per fill of N, unfrozen, with its first repaint";
const char* const kFrozenFill = "per fill of N, frozen, with its first repaint";

// The largest N whose unfrozen fill is counted: a fill of wxListCtrl at 100,000 would keep
// valgrind busy for minutes, and the goals compare fills of 10,000.
constexpr int kMaxCountedFill = 10000;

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

// Counts one call of op after warm() (uncounted), for operations that cannot simply be repeated
// (a fill needs a fresh control each time).
template <class W, class F>
void CountOnce(const std::string& name, const std::string& subject, int n, W&& warm, F&& op)
{
#if STOWLET_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
    warm();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    op();
    CALLGRIND_TOGGLE_COLLECT;
    const std::string label = name + "|" + subject + "|" + std::to_string(n) + "|1";
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_STOP_INSTRUMENTATION;
#else
    (void)name, (void)subject, (void)n, (void)warm, (void)op;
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

// Sums the area of every update region the window paints.
class PaintedArea
{
public:
    explicit PaintedArea(wxWindow* window)
    {
        window->Bind(wxEVT_PAINT, [this, window](wxPaintEvent& event) {
            for (wxRegionIterator it(window->GetUpdateRegion()); it; ++it)
                pixels += double(it.GetW()) * it.GetH();
            event.Skip();
        });
    }
    double pixels = 0;
};

void RunInstructionChild(const Options& options)
{
    // The toolkit's default log level, as in a host that never sets it: the control's traces
    // are off until a host turns their mask on. One figure below counts them turned on.
    StowletHost stowlet(0);
    ListCtrlHost list(1);
    DataViewHost dataView(2);
    EmptyHost empty(3);
    Count(kRepaint, kEmptyWindow, 0, 5, [&] { empty.RepaintFully(); });
    Count(kResize, kEmptyWindow, 0, 10, [&] { empty.ResizeOnce(); });
    const std::vector<Host*> hosts { &stowlet, &list, &dataView };
    std::string areas; // " N:pixels" for each N, reported on the closing line
    for (int n : options.ns) {
        Captions(n); // the shared input, made before anything is counted
        // Fills first, each from a fresh control; the others below are filled frozen.
        auto fill = [&](Host& host, int count, bool frozen) {
            if (frozen)
                host.Window()->Freeze();
            host.Fill(count);
            if (frozen)
                host.Window()->Thaw();
            host.RepaintFully();
        };
        // A small fill brings the code in; the control is then made afresh, uncounted.
        auto warm = [&](Host& host, bool frozen) {
            return [&host, &fill, frozen] {
                host.Recreate();
                fill(host, 100, frozen);
                DeliverQueued();
                host.Recreate();
            };
        };
        if (n <= kMaxCountedFill)
            for (Host* host : { static_cast<Host*>(&stowlet), static_cast<Host*>(&list) })
                CountOnce(
                    kFill, host->Name(), n, warm(*host, false), [&] { fill(*host, n, false); });
        CountOnce(kFrozenFill, kStowlet, n, warm(stowlet, true), [&] { fill(stowlet, n, true); });
        DeliverQueued();

        for (Host* host : hosts) {
            FillUntimed(*host, n, true);
            Count(kRepaint, host->Name(), n, 5, [&] { host->RepaintFully(); });
        }
        StowletPointer pointer(stowlet.control);
        Count(kMotion, kStowlet, n, 10, [&] { pointer.MoveToNextItem(); });
        {
            PaintedArea area(stowlet.control);
            pointer.MoveToNextItem();
            area.pixels = 0;
            const int moves = 10;
            for (int i = 0; i < moves; ++i)
                pointer.MoveToNextItem();
            areas += " " + std::to_string(n) + ":" + std::to_string(area.pixels / moves);
        }
        pointer.Leave();
        Count(kWheel, kStowlet, n, 10, [&] { pointer.WheelStep(); });
        for (Host* host : hosts)
            Count(kScroll, host->Name(), n, 10, [&] { host->ScrollOne(); });
        for (Host* host : { static_cast<Host*>(&list), static_cast<Host*>(&dataView) })
            Count(kWheel, host->Name(), n, 10, [&] { host->ScrollOne(); });
        for (Host* host : hosts)
            Count(kResize, host->Name(), n, 10, [&] { host->ResizeOnce(); });
        for (Host* host : hosts)
            while (host->Window()->GetSize().y != kClientHeight)
                host->ResizeOnce();

        // AddItem into a tab that already holds n items. Its cost per call shows directly
        // whether a fill grows faster than N; a call too slow to repeat is counted once.
        wxStowletTab* tab = stowlet.Tab();
        const double once = TimeOnce([&] { tab->AddItem(wxStowletItem("Added", -1, 0)); });
        const int calls = std::clamp(int(2.0 / std::max(once, 1e-6)), 1, 100);
        Count(kAdd, kStowlet, n, calls, [&] { tab->AddItem(wxStowletItem("Added", -1, 0)); });
        wxLog::AddTraceMask("wxstowlet");
        Count(kAddShown, kStowlet, n, calls, [&] { tab->AddItem(wxStowletItem("Added", -1, 0)); });
        wxLog::RemoveTraceMask("wxstowlet");
        DeliverQueued();
        Count(kAdd, kListCtrl, n, 100,
            [&] { list.list->InsertItem(list.list->GetItemCount(), "Added", 0); });
    }
    std::printf("INSTRUCTIONS DONE%s\n", areas.c_str());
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
    const char* const ops[]
        = { kRepaint, kMotion, kWheel, kScroll, kResize, kFill, kFrozenFill, kAdd, kAddShown };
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
    // " N:pixels" pairs after the closing words.
    std::stringstream areas(child.line.substr(std::min(child.line.size(), size_t(17))));
    for (std::string pair; areas >> pair;)
        if (pair.find(':') != std::string::npos)
            report.Add(kSection, kMotionArea, kStowlet, std::atoi(pair.c_str()),
                { std::atof(pair.c_str() + pair.find(':') + 1) }, "px");

    const int low = options.ns.front(), high = options.ns.back();
    if (high > low)
        for (const char* op : { kScroll, kWheel, kResize, kRepaint, kMotion })
            report.AddGoal(std::string("instructions ") + op + ": N = " + std::to_string(high)
                    + " within 10% of N = " + std::to_string(low),
                report.Find(op, kStowlet, high), report.Find(op, kStowlet, low), 1.10);
    for (int n : options.ns) {
        const std::string at = " at N = " + std::to_string(n);
        for (const char* peer : { kListCtrl, kDataView }) {
            report.AddGoal(std::string("scroll step < ") + peer + "'s one-row scroll" + at,
                report.Find(kScroll, kStowlet, n), report.Find(kScroll, peer, n), 0.999);
            report.AddGoal(std::string("wheel step < ") + peer + "'s one-row scroll" + at,
                report.Find(kWheel, kStowlet, n), report.Find(kWheel, peer, n), 0.999);
        }
        // The native wxDataViewListCtrl lays its rows out on the toolkit's frame clock, after
        // the measured call; its resize figure is shown but is no peer for this goal.
        report.AddGoal("resize < wxListCtrl's resize" + at, report.Find(kResize, kStowlet, n),
            report.Find(kResize, kListCtrl, n), 0.999);
        report.AddGoal("repaint <= 0.6 x wxListCtrl's repaint" + at,
            report.Find(kRepaint, kStowlet, n), report.Find(kRepaint, kListCtrl, n), 0.6);
        report.AddGoal("repaint <= 2.5 x the empty window's paint" + at,
            report.Find(kRepaint, kStowlet, n), report.Find(kRepaint, kEmptyWindow, 0), 2.5);
        // A hover transition repaints the two cells whose look changed (each grown by a pixel).
        report.AddLimit("a hover transition repaints at most two item cells" + at,
            report.Find(kMotionArea, kStowlet, n), 2.0 * (kClientWidth - 2 + 2) * (20 + 2));
    }
    report.AddGoal("unfrozen fill of 10,000 <= 0.5 x wxListCtrl's fill of 10,000 (instructions)",
        report.Find(kFill, kStowlet, 10000), report.Find(kFill, kListCtrl, 10000), 0.5);
    report.AddGoal("frozen fill of 100,000 <= wxListCtrl's fill of 10,000 (instructions)",
        report.Find(kFrozenFill, kStowlet, 100000), report.Find(kFill, kListCtrl, 10000));
}
