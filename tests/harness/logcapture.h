// Collects the text of what is logged while it lives; the previous log target comes back after.
#ifndef STOWLET_TEST_LOGCAPTURE_H
#define STOWLET_TEST_LOGCAPTURE_H

#include <wx/log.h>

class LogCapture : public wxLog
{
public:
    LogCapture()
        : m_previous(wxLog::SetActiveTarget(this))
    {
    }
    ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }
    bool Has(const wxString& part) const { return text.find(part) != wxString::npos; }
    wxString text;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { text += msg + "\n"; }

private:
    wxLog* m_previous;
};

#endif
