// Copies of a skin's pictures into the folder of a new skin file, made as one transaction: every
// copy is written to a temporary file and renamed into place, nothing of the user's is
// overwritten, and until Commit the copies can be taken back, leaving the folder as it was.
#ifndef STOWLET_EDITOR_PICTURECOPIES_H
#define STOWLET_EDITOR_PICTURECOPIES_H

#include <map>
#include <set>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "skinstate.h"

class PictureCopies
{
public:
    // Copies for a skin file to be written at skinFile (absolute); its folder gets the pictures.
    explicit PictureCopies(const wxString& skinFile);
    // Takes back every copy made, unless committed.
    ~PictureCopies();
    PictureCopies(const PictureCopies&) = delete;
    PictureCopies& operator=(const PictureCopies&) = delete;

    // Copies every picture of state, with its @2x file where one lies beside it, and points the
    // paths of state at the copies (plain names in the new folder, which becomes its folder). A
    // picture that does not exist is named absolutely. False, with the reason in error and
    // nothing left in the folder, when a copy cannot be written.
    bool CopyInto(SkinState& state, wxString& error);
    // The copies stay.
    void Commit() { m_committed = true; }
    // What was found in the way and left alone (not regular files), one line each.
    const wxArrayString& Skipped() const { return m_skipped; }

private:
    // The name in the folder for the picture at source (its @2x beside it when doubled): its own
    // name when free or holding the same bytes, else with "-2", "-3"... before the extension.
    wxString NameFor(const wxString& source, const wxString& doubled);
    // Whether name in the folder can hold a copy of source: nothing there yet (and not planned
    // for another picture), or a regular file with the same bytes. need says whether a copy is
    // to be written.
    bool Fits(const wxString& name, const wxString& source, bool& need);
    // Writes source to name in the folder through a temporary file; false with error set.
    bool Write(const wxString& source, const wxString& name, wxString& error);

    wxString m_folder, m_skinName;
    std::map<wxString, wxString> m_named; // source path -> its name in the folder
    std::set<wxString> m_planned; // names in the folder taken by this transaction
    std::vector<std::pair<wxString, wxString>> m_toWrite; // source, name
    std::vector<wxString> m_written; // full paths of the copies made so far
    wxArrayString m_skipped;
    bool m_committed = false;
};

// Whether file is one of the pictures state uses (or the @2x file of one), through links too.
bool IsPictureOf(SkinState state, const wxString& file);
// Whether a and b are regular files with the same bytes, compared in blocks (never read whole).
bool SameFileContents(const wxString& a, const wxString& b);

#endif
