// The skin editor: start-up to the first complete paint beside the baseline program, each in a
// fresh process started from the repository root (where the demo images are found).
#include <cstdio>

#include "sections.h"
#include "spawn.h"

namespace {

const char* const kSection = "editor";
const char* const kStartup = "start-up to the first complete paint of the main frame";
const char* const kEditor = "skin editor";
const char* const kBaseline = "baseline (same frame and panes, empty)";

#ifdef STOWLET_BENCH_EDITOR
void MeasureStartup(Report& report, const Options& options)
{
    const std::vector<std::pair<const char*, std::string>> programs{
        {kEditor, STOWLET_STARTUP_EDITOR}, {kBaseline, STOWLET_STARTUP_BASELINE}};
    std::vector<std::vector<double>> times(programs.size());
    std::vector<std::string> errors(programs.size());
    const int samples = options.Samples(9);
    // One start each first, uncounted, so that both find the libraries in the page cache.
    for (int s = -1; s < samples; ++s) {
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t p = (k + size_t(s + 1)) % programs.size();
            ChildResult child = RunChild({programs[p].second}, STOWLET_SOURCE_DIR, "PAINTED", 60);
            if (!child.ok) {
                errors[p] = child.error + (child.line.empty() ? "" : " (" + child.line + ")");
                continue;
            }
            if (s >= 0)
                times[p].push_back(child.seconds);
        }
    }
    for (size_t p = 0; p < programs.size(); ++p) {
        if (times[p].empty())
            report.Skip(kSection, kStartup, programs[p].first, 0, "failed: " + errors[p]);
        else
            report.Add(kSection, kStartup, programs[p].first, 0, times[p]);
    }
    report.AddGoal("editor start-up <= 1.5 x baseline start-up",
                   report.Find(kStartup, kEditor, 0), report.Find(kStartup, kBaseline, 0), 1.5);
}
#endif

} // namespace

void RunEditorBench(Report& report, const Options& options)
{
    std::printf("bench: editor (start-up, property sheet)\n");
    std::fflush(stdout);
#ifdef STOWLET_BENCH_EDITOR
    MeasureStartup(report, options);
#else
    (void)options;
    report.AddNote("editor figures skipped: the skin editor is not part of this build");
#endif
}
