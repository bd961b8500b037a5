// The benchmark's sections, each adding its figures and goals to one report.
#ifndef STOWLET_BENCH_SECTIONS_H
#define STOWLET_BENCH_SECTIONS_H

#include <set>
#include <string>
#include <vector>

#include "harness.h"

struct Options
{
    std::vector<int> ns { 1000, 10000, 100000 };
    std::set<std::string> sections { "model", "paint", "editor", "skins" };
    int reps = 0; // 0: per-figure defaults
    double budget = 60; // seconds one timed run may take before larger N are skipped
    bool quick = false; // fewer samples, N up to 10,000
    bool callgrind = false;
    std::string callgrindDir; // keep the callgrind profiles here (default: temporary, removed)
    std::string markdown; // write the report as Markdown here too
    std::string self; // this program's path, to start probes of its own
    std::string arguments; // the command line after the program's name, for the report

    // Samples for one figure: the default scaled down for quick runs, or --reps.
    int Samples(int normal) const;
    bool Has(const std::string& section) const { return sections.count(section) > 0; }
};

// Fill, frozen fill, scroll step, resize and memory: the control's model beside wxListCtrl.
void RunModelBench(Report& report, const Options& options);
// Repaint, mouse motion and wheel beside wxListCtrl and wxDataViewListCtrl.
void RunPaintBench(Report& report, const Options& options);
// Editor start-up beside the baseline program, and the property sheet's refresh and repaint.
void RunEditorBench(Report& report, const Options& options);
// Instruction counts under callgrind (run in a child under valgrind, figures parsed back).
void RunInstructionBench(Report& report, const Options& options);
// In the child under valgrind: the measured operations with collection switched around them.
void RunInstructionChild(const Options& options);
// A skin whose 30 slots name one picture with a 63 MB @2x file, loaded at scale 1.
void RunSkinBench(Report& report, const Options& options);
// Child mode for it: loads one skin into a fresh control and prints the time and the growth.
int RunSkinProbe(const std::string& skin);
// Child mode for the memory figure: fills one control in a fresh process and prints its growth.
int RunMemoryProbe(const std::string& subject, int n);

#endif
