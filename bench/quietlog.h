// A log target for the benchmark programs: errors and warnings to stderr as usual; debug
// messages are still formatted, as in any program built with the toolkit's default debug level,
// but not written, so that terminal output is neither timed as the control's work nor floods
// the report.
#ifndef STOWLET_BENCH_QUIETLOG_H
#define STOWLET_BENCH_QUIETLOG_H

#include <wx/log.h>

class QuietDebugLog : public wxLogStderr
{
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level < wxLOG_Debug)
            wxLogStderr::DoLogTextAtLevel(level, text);
    }
};

#endif
