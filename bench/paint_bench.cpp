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

// These strings are lookup keys as well as labels: a goal finds its figure under the same text
// that report.Add stored it with, so both sides have to use the constants.
const char* const kSection = "paint";
const char* const kRepaint = "full repaint (Refresh, Update, X sync)";
const char* const kMotion = "mouse motion to the next item with repaint";
const char* const kWheel = "wheel step with repaint (wxListCtrl: ScrollList one row)";

} // namespace

// Each N gets freshly filled controls, an unmeasured warm-up and then the samples. The goals come
// last because they look up figures that the loops above have added.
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
    // A set, so a control that misses its synchronous paint in many samples still gets one note in
    // the report.
    std::set<std::string> unsynchronised;

    for (int n : options.ns) {
        for (Host* host : hosts)
            FillUntimed(*host, n, true);
        std::vector<std::vector<double>> repaints(hosts.size());
        for (int warm = 0; warm < 20; ++warm)
            for (Host* host : hosts)
                host->RepaintFully();
        for (int s = 0; s < samples; ++s) {
            // The hosts take turns within each sample, so a slow spell of the machine is spread
            // over the three instead of falling on one of them.
            for (size_t h = 0; h < hosts.size(); ++h) {
                // The timed lambda only stores the flag; the name is recorded outside it and adds
                // nothing to the figure.
                bool synchronous = true;
                repaints[h].push_back(TimeOnce([&] { synchronous = hosts[h]->RepaintFully(); }));
                if (!synchronous)
                    unsynchronised.insert(hosts[h]->Name());
            }
        }
        for (size_t h = 0; h < hosts.size(); ++h)
            report.Add(kSection, kRepaint, hosts[h]->Name(), n, repaints[h]);

        // Made anew for each N: FillUntimed destroyed the previous control, and a pointer object
        // kept from the last round would still hold it.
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
    }
    // The floor under every repaint: a window whose paint handler draws nothing.
    std::vector<double> floor;
    for (int s = 0; s < samples; ++s)
        floor.push_back(TimeOnce([&] { empty.RepaintFully(); }));
    // Filed under N = 0, since this window has no items.
    report.Add(kSection, kRepaint, kEmptyWindow, 0, floor);

    for (const std::string& name : unsynchronised)
        report.AddNote("a repaint of " + name
            + " did not paint inside Update(); its times include the wait for the paint");

    // The options must hold at least one N, in ascending order. A single N gives low == high and
    // no growth goal, while 1000 to 100000 compares the two ends only.
    const int low = options.ns.front(), high = options.ns.back();
    if (high > low) {
        for (const char* name : { kRepaint, kMotion, kWheel })
            report.AddGoal(std::string(name) + ": N = " + std::to_string(high)
                    + " within 10% of N = " + std::to_string(low),
                report.Find(name, kStowlet, high), report.Find(name, kStowlet, low), 1.10);
    }
    for (int n : options.ns) {
        const std::string at = " at N = " + std::to_string(n);
        report.AddGoal(std::string("repaint <= wxListCtrl repaint") + at,
            report.Find(kRepaint, kStowlet, n), report.Find(kRepaint, kListCtrl, n));
        // No motion is timed for the list control, so its full repaint serves as the yardstick.
        report.AddGoal(std::string("mouse motion <= wxListCtrl repaint") + at,
            report.Find(kMotion, kStowlet, n), report.Find(kRepaint, kListCtrl, n));
        report.AddGoal(std::string("wheel step <= wxListCtrl one-row scroll") + at,
            report.Find(kWheel, kStowlet, n), report.Find(kWheel, kListCtrl, n));
    }
}
