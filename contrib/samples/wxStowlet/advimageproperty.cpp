#include "advimageproperty.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <wx/ctrlsub.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/module.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

// ---- the shared list --------------------------------------------------------------------------

namespace {

const int kLargeThumbnailHeight = 64;
// Height of a dropdown entry whose file gave no thumbnail.
const int kMissingThumbnailHeight = 16;

struct SharedImages
{
    SharedImages()
    {
        // Every row's choices point at this one data. Names are appended to the data itself:
        // adding through wxPGChoices would copy shared data first and leave the rows behind.
        data = new wxPGChoicesData;
        choices.AssignData(data);
        data->DecRef(); // choices holds the one reference
    }

    void Append(const wxString& name)
    {
        names.push_back(name);
        data->Insert(-1, wxPGChoiceEntry(name, int(names.size()) - 1));
    }

    std::vector<wxString> names;
    std::vector<std::unique_ptr<wxAdvImageEntry>> entries;
    wxPGChoices choices;
    wxPGChoicesData* data = nullptr; // the data of choices
    long decodeCount = 0;
};

// Made on first use and dropped when the toolkit shuts down, while bitmaps can still be freed.
SharedImages* g_images = nullptr;

SharedImages& Images()
{
    if (!g_images)
        g_images = new SharedImages;
    return *g_images;
}

class SharedImagesModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        delete g_images;
        g_images = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(SharedImagesModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(SharedImagesModule, wxModule);

} // namespace

wxSize wxAdvImageList::LargeThumbnailSize(const wxSize& image)
{
    if (image.y <= kLargeThumbnailHeight)
        return image;
    // A very narrow image still gets a visible thumbnail.
    const int width = std::max(1, int(long(image.x) * kLargeThumbnailHeight / image.y));
    return wxSize(width, kLargeThumbnailHeight);
}

int wxAdvImageList::Register(const wxString& path)
{
    const wxFileName file(path);
    const wxString name = file.GetFullName();
    if (name.empty())
        return -1;
    SharedImages& images = Images();
    int index = Find(name);
    if (index < 0) {
        wxFileName absolute(file);
        absolute.MakeAbsolute();
        images.entries.push_back(std::make_unique<wxAdvImageEntry>(absolute.GetFullPath()));
        images.Append(name);
        index = int(images.names.size()) - 1;
    }
    wxAdvImageEntry& entry = *images.entries[index];
    // A missing file is registered by name only; painting tries it later.
    if (!entry.HasThumbnails())
        entry.MakeThumbnails();
    return index;
}

int wxAdvImageList::Find(const wxString& name)
{
    const std::vector<wxString>& names = Images().names;
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

int wxAdvImageList::GetCount() { return int(Images().names.size()); }

const wxString& wxAdvImageList::GetName(int index) { return Images().names.at(index); }

wxAdvImageEntry* wxAdvImageList::GetEntry(int index)
{
    SharedImages& images = Images();
    if (index < 0 || index >= int(images.entries.size()))
        return nullptr;
    return images.entries[index].get();
}

const wxPGChoices& wxAdvImageList::GetChoices() { return Images().choices; }

long wxAdvImageList::GetDecodeCount() { return Images().decodeCount; }

// ---- entries ----------------------------------------------------------------------------------

bool wxAdvImageEntry::MakeThumbnails(bool quiet)
{
    if (largeThumbnail)
        return true;
    if (!wxFileName::FileExists(path))
        return false;
    ++Images().decodeCount;
    wxImage image;
    {
        std::optional<wxLogNull> silence;
        if (quiet)
            silence.emplace();
        image.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    if (!image.IsOk())
        return false;
    const wxSize size = wxAdvImageList::LargeThumbnailSize(image.GetSize());
    image.Rescale(size.x, size.y, wxIMAGE_QUALITY_NEAREST);
    largeThumbnail = std::make_unique<wxBitmap>(image);
    smallThumbnail.reset();
    return true;
}

const wxBitmap* wxAdvImageEntry::SmallThumbnail(const wxSize& size)
{
    if (!largeThumbnail || size.x <= 0 || size.y <= 0)
        return nullptr;
    if (!smallThumbnail || smallThumbnail->GetSize() != size) {
        wxImage image = largeThumbnail->ConvertToImage();
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_NEAREST);
        smallThumbnail = std::make_unique<wxBitmap>(image);
    }
    return smallThumbnail.get();
}

// The formats the control's image loader accepts, "All image files" first, so that the dialog
// opens on every picture a skin can use. Both cases of each extension, as the demo artwork has
// names like "TAB_Skin_Left.PNG".
wxString AllImagesWildcard()
{
    struct Format
    {
        const char* name;
        std::initializer_list<const char*> extensions;
    };
    static const Format formats[] = { { "PNG", { "png" } }, { "JPEG", { "jpg", "jpeg", "jpe" } },
        { "BMP", { "bmp" } }, { "ICO", { "ico" } }, { "CUR", { "cur" } }, { "XPM", { "xpm" } } };
    wxString all, each;
    for (const Format& format : formats) {
        wxString patterns;
        for (const char* ext : format.extensions) {
            for (const wxString& spelled : { wxString(ext), wxString(ext).Upper() })
                patterns += (patterns.empty() ? "" : ";") + ("*." + spelled);
        }
        all += (all.empty() ? "" : ";") + patterns;
        each += wxString::Format(
            "|" + wxString(_("%s files (%s)|%s")), format.name, patterns, patterns);
    }
    return wxString::Format(_("All image files (%s)|%s"), all, all) + each;
}

// ---- the property -----------------------------------------------------------------------------

wxPG_IMPLEMENT_PROPERTY_CLASS(wxAdvImageFileProperty, wxFileProperty, ChoiceAndButton)

    wxAdvImageFileProperty::FileChooser wxAdvImageFileProperty::chooseFile;

wxAdvImageFileProperty::wxAdvImageFileProperty(
    const wxString& label, const wxString& name, const wxString& value)
    : wxFileProperty(label, name, wxEmptyString)
{
    m_wildcard = AllImagesWildcard();
    m_indFilter = 0;
    m_choices.Assign(wxAdvImageList::GetChoices());
    SetValue(value);
}

wxAdvImageFileProperty::~wxAdvImageFileProperty() = default;

void wxAdvImageFileProperty::OnSetValue()
{
    wxFileProperty::OnSetValue();
    m_index = wxAdvImageList::Register(m_value.GetString());
}

bool wxAdvImageFileProperty::IntToValue(wxVariant& variant, int number, int) const
{
    const wxAdvImageEntry* entry = wxAdvImageList::GetEntry(number);
    if (!entry || (!variant.IsNull() && variant.GetString() == entry->path))
        return false;
    variant = entry->path;
    return true;
}

wxSize wxAdvImageFileProperty::OnMeasureImage(int item) const
{
    if (item < 0)
        return wxPG_DEFAULT_IMAGE_SIZE;
    wxAdvImageEntry* entry = wxAdvImageList::GetEntry(item);
    if (entry && entry->MakeThumbnails(true))
        return entry->largeThumbnail->GetSize();
    return wxSize(wxPG_CUSTOM_IMAGE_WIDTH, kMissingThumbnailHeight);
}

void wxAdvImageFileProperty::OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintdata)
{
    const bool listEntry = paintdata.m_choiceItem >= 0;
    wxAdvImageEntry* entry = wxAdvImageList::GetEntry(listEntry ? paintdata.m_choiceItem : m_index);
    const bool made = entry && entry->MakeThumbnails(true);
    if (rect.x < 0) {
        // A measuring call: only the height of the list entry is wanted.
        paintdata.m_drawnHeight
            = made ? entry->largeThumbnail->GetHeight() : kMissingThumbnailHeight;
        return;
    }
    const wxBitmap* picture = nullptr;
    if (made)
        picture = listEntry ? entry->largeThumbnail.get() : entry->SmallThumbnail(rect.GetSize());
    if (picture) {
        dc.DrawBitmap(*picture, rect.x, rect.y, true);
        paintdata.m_drawnWidth = picture->GetWidth();
    } else {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(rect);
    }
}

bool wxAdvImageFileProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow*, wxEvent& event)
{
    if (event.GetEventType() != wxEVT_BUTTON)
        return false;
    const int countBefore = wxAdvImageList::GetCount();
    const std::optional<wxString> path
        = chooseFile ? chooseFile(*this, propgrid) : ShowFileDialog(propgrid);
    if (!path)
        return false;
    if (*path == m_value.GetString())
        return true;
    // The name is registered now, not when the grid applies the value, so that the open
    // dropdown can show it as the selection at once.
    const int index = wxAdvImageList::Register(*path);
    // The event comes from the button; the dropdown is the grid's primary editor control.
    if (auto* list = dynamic_cast<wxItemContainer*>(propgrid->GetEditorControl())) {
        for (int i = countBefore; i < wxAdvImageList::GetCount(); ++i)
            list->Append(wxAdvImageList::GetName(i));
        list->SetSelection(index);
    }
    SetValueInEvent(*path);
    return true;
}

std::optional<wxString> wxAdvImageFileProperty::ShowFileDialog(wxPropertyGrid* grid)
{
    wxVariant value = m_value;
    if (!DisplayEditorDialog(grid, value))
        return std::nullopt;
    return value.GetString();
}
