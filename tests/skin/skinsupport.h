// Helpers of the skin-file tests: a scratch folder, file bytes, a control with known settings.
#ifndef STOWLET_TEST_SKINSUPPORT_H
#define STOWLET_TEST_SKINSUPPORT_H

#include <string>

#include <wx/string.h>

class wxStowlet;

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const wxString& Path() const { return m_path; }
    // path/name
    wxString File(const wxString& name) const;

private:
    wxString m_path;
};

// Restores the process's working directory, which LoadSkin moves.
class WorkingDirGuard
{
public:
    WorkingDirGuard();
    ~WorkingDirGuard();

private:
    wxString m_saved;
};

std::string ReadBytes(const wxString& path);
void WriteBytes(const wxString& path, const std::string& bytes);
// The bytes SaveSkin would write for the control.
std::string SkinBytes(const wxStowlet& control);
// Every setting of the format given a value that differs from the control's initial one and from
// the reader's defaults; paths name no files (paths are kept whether or not they load).
void ApplyKnownSettings(wxStowlet& control);
// The demo look (the editor's start-up skin) with image paths relative to res/skins/, the folder
// of the demo skin file; the working directory must be that folder for the images to load.
void ApplyDemoSettings(wxStowlet& control);

#endif
