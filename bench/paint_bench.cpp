// What users see and touch: one full repaint, one mouse motion from an item to the next and one
// wheel step, each with its synchronous repaint, beside wxListCtrl and wxDataViewListCtrl.
#include <cstdio>
#include <set>

#include <wx/app.h>
#include <wx/listctrl.h>

#include <wxstowlet/stowlet.h>

#include "paint_ops.h"
#include "sections.h"
#include "subjects.h"

namespace {

const char* const kSection = "paint";
const char* const kRepaint = "full repaint (Refresh, Update, X sync)";
const char* const kMotion = "mouse motion to the next item with repaint";
const char* const kWheel = "wheel step with repaint (wxListCtrl: ScrollList one row)";
// The same three under a filter that shows about half of the items ("7": every caption with
// the digit), and setting that filter.
const char* const kFilterText = "7";
const char* const kFilteredRepaint = "full repaint, filtered";
const char* const kFilteredMotion = "mouse motion to the next item with repaint, filtered";
const char* const kFilteredWheel = "wheel step with repaint, filtered";
const char* const kSetFilter = "SetFilter(\"7\") with its repaint";
const char* const kFilterLeft = "heap bytes left after the filter is cleared";

// The three figures of wxStowlet while filtered, the time of setting the filter, and what the
// heap holds after it is cleared again, beside what it held before.
void MeasureFiltered(Report& report, StowletHost& stowlet, int n, int samples)
{
    wxStowlet* control = stowlet.control;
    // One filtered cycle first: what the process keeps from its first filter whatever N is (the
    // kept text layouts of the highlighted parts, the toolkit's glyphs) is not the filter's.
    {
        StowletPointer warm(control);
        control->SetFilter(kFilterText);
        stowlet.RepaintFully();
        warm.MoveToNextItem();
        warm.WheelStep();
        warm.Leave();
        control->SetFilter(wxString());
        DeliverQueued();
        stowlet.RepaintFully();
    }
    const long heapBefore = HeapBytesInUse();
    std::vector<double> sets;
    for (int s = 0; s < std::max(3, samples / 20); ++s) {
        sets.push_back(TimeOnce([&] {
            control->SetFilter(kFilterText);
            control->Update();
        }));
        if (s + 1 < std::max(3, samples / 20)) {
            control->SetFilter(wxString());
            DeliverQueued();
        }
    }
    std::vector<double> repaints, motions, wheels;
    StowletPointer pointer(control);
    for (int warm = 0; warm < 20; ++warm) {
        stowlet.RepaintFully();
        pointer.MoveToNextItem();
        pointer.WheelStep();
    }
    for (int s = 0; s < samples; ++s) {
        repaints.push_back(TimeOnce([&] { stowlet.RepaintFully(); }));
        motions.push_back(TimeOnce([&] { pointer.MoveToNextItem(); }));
        wheels.push_back(TimeOnce([&] { pointer.WheelStep(); }));
    }
    pointer.Leave();
    control->SetFilter(wxString());
    DeliverQueued();
    // Read before the figures go into the report, which allocates too.
    const long left = std::max(0L, HeapBytesInUse() - heapBefore);
    report.Add(kSection, kSetFilter, kStowlet, n, sets);
    report.Add(kSection, kFilteredRepaint, kStowlet, n, repaints);
    report.Add(kSection, kFilteredMotion, kStowlet, n, motions);
    report.Add(kSection, kFilteredWheel, kStowlet, n, wheels);
    report.Add(kSection, kFilterLeft, kStowlet, n, { double(left) }, "count");
}

} // namespace

void RunPaintBench(Report& report, const Options& options)
{
    std::printf("bench: paint (repaint, mouse motion, wheel)\n");
    std::fflush(stdout);
    StowletHost stowlet(0);
    ListCtrlHost list(1);
    DataViewHost dataView(2);
    EmptyHost empty(3);
    const std::vector<Host*> hosts { &stowlet, &list, &dataView };
    const int samples = options.Samples(100);
    std::set<std::string> unsynchronised;

    for (int n : options.ns) {
        for (Host* host : hosts)
            FillUntimed(*host, n, true);
        std::vector<std::vector<double>> repaints(hosts.size());
        for (int warm = 0; warm < 20; ++warm)
            for (Host* host : hosts)
                host->RepaintFully();
        for (int s = 0; s < samples; ++s) {
            for (size_t h = 0; h < hosts.size(); ++h) {
                bool synchronous = true;
                repaints[h].push_back(TimeOnce([&] { synchronous = hosts[h]->RepaintFully(); }));
                if (!synchronous)
                    unsynchronised.insert(hosts[h]->Name());
            }
        }
        for (size_t h = 0; h < hosts.size(); ++h)
            report.Add(kSection, kRepaint, hosts[h]->Name(), n, repaints[h]);

        StowletPointer pointer(stowlet.control);
        std::vector<double> motions, wheels, rows;
        for (int warm = 0; warm < 20; ++warm) {
            pointer.MoveToNextItem();
            pointer.WheelStep();
            list.ScrollOne();
        }
        for (int s = 0; s < samples; ++s) {
            motions.push_back(TimeOnce([&] { pointer.MoveToNextItem(); }));
            wheels.push_back(TimeOnce([&] { pointer.WheelStep(); }));
            rows.push_back(TimeOnce([&] { list.ScrollOne(); }));
        }
        pointer.Leave();
        report.Add(kSection, kMotion, kStowlet, n, motions);
        report.Add(kSection, kWheel, kStowlet, n, wheels);
        report.Add(kSection, kWheel, kListCtrl, n, rows);
        MeasureFiltered(report, stowlet, n, samples);
    }
    // The floor under every repaint: a window whose paint handler draws nothing.
    std::vector<double> floor;
    for (int s = 0; s < samples; ++s)
        floor.push_back(TimeOnce([&] { empty.RepaintFully(); }));
    report.Add(kSection, kRepaint, kEmptyWindow, 0, floor);

    for (const std::string& name : unsynchronised)
        report.AddNote("a repaint of " + name
            + " did not paint inside Update(); its times include the wait for the paint");

    const int low = options.ns.front(), high = options.ns.back();
    if (high > low) {
        for (const char* name :
            { kRepaint, kMotion, kWheel, kFilteredRepaint, kFilteredMotion, kFilteredWheel })
            report.AddGoal(std::string(name) + ": N = " + std::to_string(high)
                    + " within 10% of N = " + std::to_string(low),
                report.Find(name, kStowlet, high), report.Find(name, kStowlet, low), 1.10);
    }
    for (int n : options.ns) {
        const std::string at = " at N = " + std::to_string(n);
        report.AddLimit(std::string(kSetFilter) + " <= 20 ms" + at,
            report.Find(kSetFilter, kStowlet, n), 0.020);
        // Nothing kept per item: a bound that 100,000 items of even 4 bytes each would break.
        // At the largest N only: the first N also fills the kept text layouts of the captions
        // drawn (a cache of its own bound, the same at every N).
        if (n == options.ns.back())
            report.AddLimit(std::string(kFilterLeft) + " <= 64 KB" + at,
                report.Find(kFilterLeft, kStowlet, n), 65536);
        report.AddGoal(std::string("repaint <= wxListCtrl repaint") + at,
            report.Find(kRepaint, kStowlet, n), report.Find(kRepaint, kListCtrl, n));
        report.AddGoal(std::string("mouse motion <= wxListCtrl repaint") + at,
            report.Find(kMotion, kStowlet, n), report.Find(kRepaint, kListCtrl, n));
        report.AddGoal(std::string("wheel step <= wxListCtrl one-row scroll") + at,
            report.Find(kWheel, kStowlet, n), report.Find(kWheel, kListCtrl, n));
    }
}
