// Writing the control's skin: the whole document is built in memory, then replaces the file in
// one atomic step, so a failed save leaves the previous file as it was.
#include <string>

#include <wx/filefn.h>
#include <wx/stream.h>
#include <wx/xml/xml.h>

#include "fileio.h"
#include "skinformat.h"
#include "skinpaths.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"

using namespace wxStowletInternal;

namespace {

// Collects the document's bytes in a string. The toolkit's memory stream grows its buffer by
// exactly the size of each write, so a document written in thousands of small pieces was copied
// again for every piece.
class StringOutputStream : public wxOutputStream
{
public:
    explicit StringOutputStream(std::string& bytes)
        : m_bytes(bytes)
    {
    }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_bytes.append(static_cast<const char*>(buffer), size);
        return size;
    }

private:
    std::string& m_bytes;
};

wxXmlNode* NewElement(const char* name) { return new wxXmlNode(wxXML_ELEMENT_NODE, name); }

void AddNumber(wxXmlNode* node, const char* name, int value)
{
    node->AddAttribute(name, SkinNumberText(value));
}

void AddFlag(wxXmlNode* node, const char* name, bool value)
{
    node->AddAttribute(name, value ? "1" : "0");
}

// Alpha is not stored. An unset colour, which the control never holds, writes as black rather
// than tripping the toolkit's checks. A colour that follows a system colour by name keeps its
// values, which a reader that does not know the System attribute takes.
wxXmlNode* ColourElement(const wxStowlet& control, const char* name, const wxColour& colour)
{
    wxXmlNode* node = NewElement(name);
    const bool ok = colour.IsOk();
    AddNumber(node, "Red", ok ? colour.Red() : 0);
    AddNumber(node, "Green", ok ? colour.Green() : 0);
    AddNumber(node, "Blue", ok ? colour.Blue() : 0);
    const wxString system = control.GetSystemColour(name);
    if (!system.empty())
        node->AddAttribute("System", system);
    return node;
}

// DefaultEncoding is the process-wide default the format records, which this system never
// changes from the platform's system encoding (-1); the toolkit would report UTF-8 here.
wxXmlNode* FontElement(const char* name, const wxFont& given)
{
    const wxFont& font = given.IsOk() ? given : *wxNORMAL_FONT;
    wxXmlNode* node = NewElement(name);
    node->AddAttribute("DefaultEncoding", "-1");
    node->AddAttribute("FaceName", font.GetFaceName());
    AddNumber(node, "Family", font.GetFamily());
    AddNumber(node, "PointSize", font.GetPointSize());
    AddNumber(node, "Style", font.GetStyle());
    AddFlag(node, "Underlined", font.GetUnderlined());
    AddNumber(node, "Weight", SkinWeightCode(font.GetNumericWeight()));
    return node;
}

// How the document spells an image path: as held, or as the name that opens, from the folder of
// the file written, the file the control found when the path was set. A path changed without
// its setter (a bitmap set's public member) has no record of its own and is found from the
// working directory now, as it always was.
class PathWriter
{
public:
    explicit PathWriter(const wxString* folder)
        : m_folder(folder)
    {
    }
    wxString operator()(const wxString& path, const wxStowletPictureOrigin& origin) const
    {
        if (!m_folder)
            return path;
        if (origin.GetPath() != path)
            return wxStowletPictureOrigin(path).NameFrom(*m_folder);
        return origin.NameFrom(*m_folder);
    }

private:
    const wxString* m_folder;
};

wxXmlNode* BitmapSetElement(const char* name, const wxStowletBitmapSet& set, const PathWriter& path)
{
    wxXmlNode* node = NewElement(name);
    node->AddAttribute("Left", path(set.GetLeft(), set.GetLeftOrigin()));
    node->AddAttribute("Middle", path(set.GetMiddle(), set.GetMiddleOrigin()));
    node->AddAttribute("Right", path(set.GetRight(), set.GetRightOrigin()));
    return node;
}

wxXmlNode* IconsElement(const char* name, const wxString& path, int width, int height)
{
    wxXmlNode* node = NewElement(name);
    node->AddAttribute("Path", path);
    AddNumber(node, "ImageWidth", width);
    AddNumber(node, "ImageHeight", height);
    return node;
}

wxXmlNode* GroupElement(
    const wxStowlet& control, const char* name, const SkinGroup& group, const PathWriter& path)
{
    wxXmlNode* node = NewElement(name);
    for (const SkinColourField& f : group.colours)
        node->AddChild(ColourElement(control, f.element, (control.*f.get)()));
    wxXmlNode* flags = NewElement("Flags");
    for (const SkinFlagField& f : group.flags)
        AddFlag(flags, f.attribute, (control.*f.get)());
    node->AddChild(flags);
    if (group.sizes.size() > 0) {
        wxXmlNode* sizes = NewElement("Sizes");
        for (const SkinSizeField& f : group.sizes)
            AddNumber(sizes, f.attribute, (control.*f.get)());
        node->AddChild(sizes);
    }
    for (int state = 0; state < SkinStateCount; ++state) {
        const auto get = group.background[state];
        node->AddChild(BitmapSetElement(kSkinBackgroundElements[state], (control.*get)(), path));
    }
    for (const SkinFontField& f : group.fonts)
        node->AddChild(FontElement(f.element, (control.*f.get)()));
    return node;
}

wxXmlNode* RootChild(const wxStowlet& control, const SkinRootElement& e, const PathWriter& path)
{
    switch (e.kind) {
    case SkinRootKind::Style: {
        wxXmlNode* style = NewElement(e.element);
        AddNumber(style, "StyleValue", control.GetStyle());
        return style;
    }
    case SkinRootKind::Colour:
        return ColourElement(control, e.element, e.getColour(control));
    case SkinRootKind::Image: {
        wxXmlNode* image = NewElement(e.element);
        image->AddAttribute("Path", path((control.*e.getImage)(), (control.*e.getOrigin)()));
        return image;
    }
    case SkinRootKind::Icons: {
        wxString strip;
        int width = 0, height = 0;
        (control.*e.getIcons)(strip, width, height);
        return IconsElement(e.element, path(strip, (control.*e.getOrigin)()), width, height);
    }
    case SkinRootKind::Flags: {
        wxXmlNode* flags = NewElement(e.element);
        for (const SkinFlagField& f : kSkinRootFlags)
            AddFlag(flags, f.attribute, (control.*f.get)());
        return flags;
    }
    case SkinRootKind::Group:
        return GroupElement(control, e.element, kSkinGroups[e.group], path);
    }
    return NewElement(e.element);
}

// The 43 elements of a skin, each attribute in its written order.
wxXmlNode* SkinRoot(const wxStowlet& control, const PathWriter& path)
{
    wxXmlNode* root = NewElement("wxStowletSkin");
    for (const SkinRootElement& e : kSkinRootElements)
        if (!e.defaultColour || e.getColour(control) != e.defaultColour())
            root->AddChild(RootChild(control, e, path));
    return root;
}

} // namespace

namespace wxStowletInternal {

bool StowletSkinDocumentBytes(const wxStowlet& control, std::string& bytes, const wxString* folder)
{
    wxXmlDocument doc;
    doc.SetVersion("1.0");
    doc.SetFileEncoding("utf-8");
    doc.SetRoot(SkinRoot(control, PathWriter(folder)));
    bytes.clear();
    StringOutputStream out(bytes);
    return doc.Save(out, 2);
}

} // namespace wxStowletInternal

bool wxStowlet::SaveSkin(wxString fileName)
{
    // Each picture is named from the file's own folder, from where it was found, so the saved
    // skin names the same pictures wherever the host stands now.
    const wxString folder = SkinFolderOfFile(fileName);
    std::string bytes;
    if (!StowletSkinDocumentBytes(*this, bytes, &folder))
        return false;
    if (!StowletWriteFileAtomically(fileName, bytes.data(), bytes.size()))
        return false;
    SendStowletEvent(wxEVT_STOWLET_SKIN_SAVED);
    return true;
}
