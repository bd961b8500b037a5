// An image-file row with a thumbnail: the value cell shows the file name and a small picture of
// the file, the dropdown lists every image file name the sheet has seen with a large picture,
// and the button beside it opens a file dialog.
#ifndef STOWLET_EDITOR_ADVIMAGEPROPERTY_H
#define STOWLET_EDITOR_ADVIMAGEPROPERTY_H

#include <functional>
#include <memory>
#include <optional>

#include <wx/bitmap.h>
#include <wx/propgrid/props.h>

// One registered file name: the path it was first registered under and its two thumbnails.
// Thumbnails, once made, live as long as the list.
class wxAdvImageEntry
{
public:
    explicit wxAdvImageEntry(const wxString& imagePath)
        : path(imagePath)
    {
    }

    // Decodes the file at path and makes the large thumbnail, unless it is made already. False
    // when the file gives no image; every later call tries again, so a file repaired on disk
    // shows at its next paint. A missing file is not opened at all. With quiet, the loader's
    // own messages are dropped: a paint must not report the same bad file over and over.
    bool MakeThumbnails(bool quiet = false);
    bool HasThumbnails() const { return bool(largeThumbnail); }
    // The large thumbnail scaled (without keeping proportions) to size; made on first use for
    // each size, from the large thumbnail, never by decoding. Null without thumbnails.
    const wxBitmap* SmallThumbnail(const wxSize& size);

    wxString path; // absolute path when first registered
    std::unique_ptr<wxBitmap> smallThumbnail; // for the grid's value cell
    std::unique_ptr<wxBitmap> largeThumbnail; // for the dropdown list
};

// The program-wide list of image file names (with extension, no folder) and their entries,
// shared by every image-file row. Names are kept in registration order, compared
// case-sensitively, and never removed.
class wxAdvImageList
{
public:
    // Registers the file name of path when new and returns its position; -1 for a path without a
    // file name. When the entry has no thumbnails yet and its file exists, they are made now.
    static int Register(const wxString& path);
    static int Find(const wxString& name);
    static int GetCount();
    static const wxString& GetName(int index);
    static wxAdvImageEntry* GetEntry(int index); // null outside 0..count-1
    // The names as choices; every image-file row shares this one list.
    static const wxPGChoices& GetChoices();

    // How many times an existing image file has been decoded for thumbnails since start-up.
    static long GetDecodeCount();
    // Large thumbnail size for an image: at most 64 high, proportional, rounded down, and at
    // least one pixel wide.
    static wxSize LargeThumbnailSize(const wxSize& image);
};

class wxAdvImageFileProperty : public wxFileProperty
{
    WX_PG_DECLARE_PROPERTY_CLASS(wxAdvImageFileProperty)
public:
    wxAdvImageFileProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
        const wxString& value = wxEmptyString);
    ~wxAdvImageFileProperty() override;

    void OnSetValue() override;
    // Dropdown entry number becomes the full path its entry was registered under.
    bool IntToValue(wxVariant& variant, int number, int argFlags = 0) const override;
    int GetChoiceSelection() const override { return m_index; }
    wxSize OnMeasureImage(int item = -1) const override;
    void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintdata) override;
    // Handles the button only; a cancelled dialog leaves the event unhandled.
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    // The button is handled in OnEvent, so the grid must not open a second dialog of its own.
    wxPGEditorDialogAdapter* GetEditorDialog() const override { return nullptr; }

    // Position of this row's file name in the shared list; -1 for an empty value.
    int GetIndex() const { return m_index; }

    // How the button chooses a file: the grid's file dialog unless a test replaces it. Returns
    // the chosen full path, or nothing when cancelled.
    using FileChooser = std::function<std::optional<wxString>(
        wxAdvImageFileProperty& property, wxPropertyGrid* grid)>;
    static FileChooser chooseFile;

private:
    std::optional<wxString> ShowFileDialog(wxPropertyGrid* grid);

    int m_index = -1;
};

// The class under its longer name; the short name is the one the grid shows.
using wxAdvImageFilePropertyClass = wxAdvImageFileProperty;

// The image dialog's filters: "All image files" first, then the toolkit's own.
wxString AllImagesWildcard();

#endif
