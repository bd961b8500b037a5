// Copies of a skin's pictures for "Save skin as..." with the copy chosen.
#include "picturecopies.h"

#include <cstring>
#include <vector>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

constexpr size_t kBlock = 64 * 1024;
// Beyond this many taken names a picture's name is given up on.
constexpr int kMaxNameTries = 10000;

// The @2x file the control would draw at scale 2 for the picture at path.
wxString DoubledName(const wxString& path)
{
    wxFileName name(path);
    name.SetName(name.GetName() + "@2x");
    return name.GetFullPath();
}

// Anything at all at path, a dangling link included; links are not followed.
bool AnythingAt(const wxString& path)
{
    return wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
}

// A regular file at path itself, not a link to one.
bool RegularFileAt(const wxString& path)
{
    return wxFileName::Exists(path, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW);
}

// The system's reason for the last failure, or a plain one when it gave none.
wxString LastFailure()
{
    const unsigned long code = wxSysErrorCode();
    return code ? wxSysErrorMsgStr(code) : wxString(_("the file cannot be written"));
}

// The file of the picture in slot (ForEachPath's order) of state: where the control found it,
// resolved as the file system resolves links and ".."; path read from the snapshot's folder only
// for a slot without that record (a picture that was not there).
wxFileName PictureFile(const SkinState& state, size_t slot, const wxString& path)
{
    if (slot < state.locations.size() && !state.locations[slot].empty())
        return wxFileName(state.locations[slot]);
    wxFileName picture(path);
    picture.MakeAbsolute(state.folder);
    return picture;
}

} // namespace

bool SameFileContents(const wxString& a, const wxString& b)
{
    if (!wxFileName::FileExists(a) || !wxFileName::FileExists(b))
        return false;
    wxLogNull quiet;
    wxFile first(a), second(b);
    if (!first.IsOpened() || !second.IsOpened() || first.Length() != second.Length())
        return false;
    std::vector<char> x(kBlock), y(kBlock);
    for (;;) {
        const ssize_t got = first.Read(x.data(), kBlock);
        if (got == wxInvalidOffset || second.Read(y.data(), kBlock) != got)
            return false;
        if (got == 0)
            return true;
        if (std::memcmp(x.data(), y.data(), size_t(got)) != 0)
            return false;
    }
}

bool IsPictureOf(SkinState state, const wxString& file)
{
    const wxFileName target(file);
    if (!target.FileExists())
        return false;
    bool found = false;
    size_t slot = 0;
    state.ForEachPath([&](wxString& path) {
        const wxFileName picture = PictureFile(state, slot++, path);
        if (found || path.empty())
            return;
        found = target.SameAs(picture)
            || target.SameAs(wxFileName(DoubledName(picture.GetFullPath())));
    });
    return found;
}

PictureCopies::PictureCopies(const wxString& skinFile)
    : m_folder(wxFileName(skinFile).GetPath())
    , m_skinName(wxFileName(skinFile).GetFullName())
{
}

PictureCopies::~PictureCopies()
{
    if (m_committed)
        return;
    wxLogNull quiet;
    for (const wxString& path : m_written)
        wxRemoveFile(path);
}

bool PictureCopies::Fits(const wxString& name, const wxString& source, bool& need)
{
    if (name == m_skinName || m_planned.count(name))
        return false;
    const wxString path = m_folder + wxFILE_SEP_PATH + name;
    need = !AnythingAt(path);
    if (need)
        return true;
    if (wxFileName(path).SameAs(wxFileName(source)) && RegularFileAt(path))
        return true; // the picture is there already
    if (!RegularFileAt(path)) {
        // A pipe, a device, a folder or a link: never opened, never written through.
        if (m_skipped.Index(path) == wxNOT_FOUND)
            m_skipped.Add(path);
        return false;
    }
    return SameFileContents(source, path);
}

wxString PictureCopies::NameFor(const wxString& source, const wxString& doubled)
{
    const wxFileName own(source);
    for (int n = 1; n <= kMaxNameTries; ++n) {
        wxFileName candidate(own);
        if (n > 1)
            candidate.SetName(wxString::Format("%s-%d", own.GetName(), n));
        const wxString name = candidate.GetFullName();
        const wxString doubledName = wxFileName(DoubledName(name)).GetFullName();
        bool need = false, needDoubled = false;
        if (!Fits(name, source, need))
            continue;
        if (doubled.empty()) {
            // A stray @2x under this name would be drawn at scale 2 in place of the picture.
            const wxString stray = m_folder + wxFILE_SEP_PATH + doubledName;
            if (m_planned.count(doubledName) || AnythingAt(stray)) {
                if (AnythingAt(stray) && !RegularFileAt(stray)
                    && m_skipped.Index(stray) == wxNOT_FOUND)
                    m_skipped.Add(stray);
                continue;
            }
        } else if (!Fits(doubledName, doubled, needDoubled)) {
            continue;
        }
        m_planned.insert(name);
        if (need)
            m_toWrite.emplace_back(source, name);
        if (!doubled.empty()) {
            m_planned.insert(doubledName);
            if (needDoubled)
                m_toWrite.emplace_back(doubled, doubledName);
        }
        return name;
    }
    return wxString();
}

bool PictureCopies::Write(const wxString& source, const wxString& name, wxString& error)
{
    wxLogNull quiet; // failures are reported once, by the caller
    const wxString target = m_folder + wxFILE_SEP_PATH + name;
    wxFile in(source);
    if (!in.IsOpened()) {
        error
            = wxString::Format(_("the picture \"%s\" cannot be read (%s)"), source, LastFailure());
        return false;
    }
    wxFile out;
    const wxString temporary
        = wxFileName::CreateTempFileName(m_folder + wxFILE_SEP_PATH + "." + name + "-", &out);
    if (temporary.empty() || !out.IsOpened()) {
        error = wxString::Format(
            _("no file can be created in the folder \"%s\" (%s)"), m_folder, LastFailure());
        return false;
    }
    std::vector<char> block(kBlock);
    bool written = true;
    for (;;) {
        const ssize_t got = in.Read(block.data(), kBlock);
        if (got == wxInvalidOffset) {
            written = false;
            error = wxString::Format(
                _("the picture \"%s\" cannot be read (%s)"), source, LastFailure());
            break;
        }
        if (got == 0)
            break;
        if (out.Write(block.data(), size_t(got)) != size_t(got)) {
            written = false;
            error = wxString::Format(_("\"%s\" cannot be written (%s)"), target, LastFailure());
            break;
        }
    }
    if (written && !(out.Flush() && out.Close())) {
        written = false;
        error = wxString::Format(_("\"%s\" cannot be written (%s)"), target, LastFailure());
    }
    if (written) {
        wxFileName(temporary).SetPermissions(
            wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_GROUP_READ | wxPOSIX_OTHERS_READ);
        // Renamed only onto nothing: whatever appeared there meanwhile is the user's.
        if (AnythingAt(target) || !wxRenameFile(temporary, target, false)) {
            written = false;
            error = wxString::Format(_("\"%s\" cannot be written (%s)"), target,
                AnythingAt(target) ? wxString(_("a file of that name appeared")) : LastFailure());
        }
    }
    if (!written) {
        out.Close();
        wxRemoveFile(temporary);
        return false;
    }
    m_written.push_back(target);
    return true;
}

bool PictureCopies::CopyInto(SkinState& state, wxString& error)
{
    if (!wxFileName::DirExists(m_folder)) {
        error = wxString::Format(_("the folder \"%s\" does not exist"), m_folder);
        return false;
    }
    SkinState copied = state;
    bool named = true;
    size_t slot = 0;
    copied.ForEachPath([&](wxString& path) {
        const wxFileName picture = PictureFile(state, slot++, path);
        if (!named || path.empty())
            return;
        const wxString source = picture.GetFullPath();
        if (!picture.FileExists()) {
            path = source; // missing already: named as it was meant from the old folder
            return;
        }
        auto known = m_named.find(source);
        if (known == m_named.end()) {
            const wxString doubled = DoubledName(source);
            const wxString name
                = NameFor(source, wxFileName::FileExists(doubled) ? doubled : wxString());
            if (name.empty()) {
                named = false;
                error = wxString::Format(
                    _("no free name for the picture \"%s\" in \"%s\""), source, m_folder);
                return;
            }
            known = m_named.emplace(source, name).first;
        }
        path = known->second;
    });
    if (!named)
        return false;
    for (const auto& [source, name] : m_toWrite) {
        if (!Write(source, name, error))
            return false; // the destructor takes back what was written
    }
    copied.folder = m_folder;
    state = copied;
    return true;
}
