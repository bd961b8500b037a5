// Writes the gallery of ready skins: the pictures of every skin into <folder>/<skin>/ and the
// skin file <folder>/<skin>.xml through the control's own writer, so the files are exactly in
// the format the control reads and writes.
//
//   stowlet_gallery_art <skins folder>        (needs an X display)
#include <cstdio>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <wxstowlet/stowlet.h>

#include "gallery.h"

namespace {

bool WritePictures(const wxString& folder)
{
    std::vector<GalleryPicture> pictures = DrawGalleryArtwork(1);
    for (GalleryPicture& picture : DrawGalleryArtwork(2))
        pictures.push_back(std::move(picture));
    for (const GalleryPicture& picture : pictures) {
        wxFileName file(folder + "/" + picture.path);
        if (!file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)
            || !picture.image.SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG)) {
            std::fprintf(stderr, "gallery-art: cannot write %s\n",
                (const char*)file.GetFullPath().utf8_str());
            return false;
        }
    }
    return true;
}

// The skin's pictures are named relative to the skins folder, which is the working directory
// here, so the control loads them as a reader of the file would.
bool WriteSkin(wxWindow* parent, const GallerySkin& skin, const wxString& folder)
{
    wxStowlet* control = new wxStowlet(parent, wxID_ANY, wxDefaultPosition, wxSize(160, 300));
    skin.configure(*control);
    const wxString file = folder + "/" + skin.name + ".xml";
    const bool saved = control->SaveSkin(file);
    control->Destroy();
    if (!saved)
        std::fprintf(stderr, "gallery-art: cannot write %s\n", (const char*)file.utf8_str());
    return saved;
}

class GalleryArtApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxImage::AddHandler(new wxPNGHandler);
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }

    int OnRun() override
    {
        if (argc != 2) {
            std::fprintf(stderr, "usage: stowlet_gallery_art <skins folder>\n");
            return 2;
        }
        wxFileName dir = wxFileName::DirName(argv[1]);
        dir.MakeAbsolute();
        const wxString folder = dir.GetPath();
        if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) || !WritePictures(folder)
            || !wxSetWorkingDirectory(folder))
            return 1;
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "gallery");
        int failed = 0;
        for (const GallerySkin& skin : GallerySkins())
            failed += !WriteSkin(frame, skin, folder);
        frame->Destroy();
        return failed ? 1 : 0;
    }
};

} // namespace

wxIMPLEMENT_APP(GalleryArtApp);
