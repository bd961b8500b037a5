// Reading a skin: lenient about content (unknown names skipped, missing attributes defaulted,
// numbers clamped) and strict about shape, since the file is checked before the toolkit's loader
// sees it. Nothing in the control changes until the document has been parsed.
#include <algorithm>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "controlimpl.h"
#include "devicebitmap.h"
#include "fileio.h"
#include "skinformat.h"
#include "skinguard.h"
#include "systemlook.h"
#include "translate.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"

namespace wxStowletInternal {

namespace {

// Font sizes the toolkit and the text renderer handle; beyond them sizes overflow in the
// renderer's fixed-point units. Larger values are clamped, zero and below mean the default size.
constexpr int kMaxPointSize = 1000;

int ReadNumber(const wxXmlNode* node, const char* name, const char* fallback)
{
    return SkinParseNumber(node->GetAttribute(name, fallback));
}

bool ReadFlag(const wxXmlNode* node, const char* name, const char* fallback)
{
    return ReadNumber(node, name, fallback) != 0;
}

// Each channel keeps its low 8 bits, so 300 reads as 44 and -1 as 255; alpha is always opaque.
wxColour ReadColour(const wxXmlNode* node)
{
    auto channel = [node](const char* name) {
        return static_cast<unsigned char>(ReadNumber(node, name, "192") & 0xFF);
    };
    return wxColour(channel("Red"), channel("Green"), channel("Blue"), wxALPHA_OPAQUE);
}

// The toolkit checks family, style, weight and encoding codes with assertions; a code it does not
// know becomes its default here rather than an assertion failure.
wxFont ReadFont(const wxXmlNode* node)
{
    int family = ReadNumber(node, "Family", "74");
    if (family < wxFONTFAMILY_DEFAULT || family > wxFONTFAMILY_TELETYPE)
        family = wxFONTFAMILY_DEFAULT;
    int style = ReadNumber(node, "Style", "90");
    if (style != wxFONTSTYLE_ITALIC && style != wxFONTSTYLE_SLANT)
        style = wxFONTSTYLE_NORMAL;
    int encoding = ReadNumber(node, "DefaultEncoding", "-1");
    if (encoding < wxFONTENCODING_SYSTEM || encoding >= wxFONTENCODING_MAX)
        encoding = wxFONTENCODING_SYSTEM;
    const int size = ReadNumber(node, "PointSize", "8");

    wxFontInfo info = size > 0 ? wxFontInfo(std::min(size, kMaxPointSize)) : wxFontInfo();
    info.Family(static_cast<wxFontFamily>(family))
        .FaceName(node->GetAttribute("FaceName", "MS Shell Dlg 2"))
        .Style(static_cast<wxFontStyle>(style))
        .Weight(SkinNumericWeight(ReadNumber(node, "Weight", "90")))
        .Underlined(ReadFlag(node, "Underlined", "0"))
        .Encoding(static_cast<wxFontEncoding>(encoding));
    return wxFont(info);
}

bool IsNamed(const wxXmlNode* node, const char* name) { return node->GetName() == name; }

// The folder a skin's relative image paths resolve against: the file's own folder, with its
// volume; empty when the name has no folder part.
wxString FolderOf(const wxFileName& name)
{
    if (name.GetDirCount() == 0 && name.IsAbsolute())
        return wxFileName::GetPathSeparator();
    return name.GetPath(wxPATH_GET_VOLUME);
}

} // namespace

// Applies one document to the control. Nine bitmap sets are gathered while reading and handed over
// at the end; everything else goes to the control as its element is met.
class SkinReader
{
public:
    explicit SkinReader(wxStowlet& control)
        : m_control(control)
    {
    }

    bool Load(const wxString& fileName);

private:
    void ReadRootChild(const wxXmlNode* node);
    // After a colour element's values were applied to setting: the system colour it names.
    void ReadSystemColour(const wxXmlNode* node, const char* setting);
    void ReadGroup(const wxXmlNode* node, int group);

    wxStowlet& m_control;
    wxStowletBitmapSet m_pending[SkinGroupCount][SkinStateCount];
    bool m_styleSeen = false;
};

bool SkinReader::Load(const wxString& fileName)
{
    // The name is made absolute first, so a relative name with a folder part still names the file
    // the caller meant once the working directory has moved into that folder.
    wxFileName name(fileName);
    if (!fileName.empty())
        name.MakeAbsolute();
    const wxString folder = fileName.empty() ? wxString() : FolderOf(name);
    if (!folder.empty() && wxDirExists(folder))
        wxSetWorkingDirectory(folder);

    std::string bytes;
    if (!StowletReadFile(fileName.empty() ? fileName : name.GetFullPath(), kStowletMaxSkinFileBytes,
            StowletFileKind::Skin, bytes))
        return false;
    if (!StowletCheckSkinDocument(bytes, fileName))
        return false;
    wxXmlDocument doc;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    if (!doc.Load(stream, "UTF-8") || !doc.GetRoot())
        return false;

    // An optional element that is absent has its default.
    for (const SkinRootElement& e : kSkinRootElements)
        if (e.defaultColour)
            e.setColour(m_control, e.defaultColour());
    // The root's own name is not looked at.
    for (const wxXmlNode* child = doc.GetRoot()->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE)
            ReadRootChild(child);
    }

    for (int g = 0; g < SkinGroupCount; ++g) {
        const wxStowletBitmapSet* sets = m_pending[g];
        const auto set = kSkinGroups[g].setBackground;
        (m_control.*set)(sets[SkinNormal], sets[SkinHover], sets[SkinSelected]);
    }
    // The pictures of the skin before are let go once no slot holds them.
    StowletReleaseUnusedPictures();
    m_control.Refresh(true);
    m_control.PreDrawBackgroundBitmaps();
    m_control.SetStyle(m_styleSeen ? m_control.m_impl->m_style : wxSTOWLET_STYLE_LIST);
    m_control.SendStowletEvent(wxEVT_STOWLET_SKIN_LOADED);
    return true;
}

void SkinReader::ReadRootChild(const wxXmlNode* node)
{
    const auto& elements = kSkinRootElements;
    const auto e = std::find_if(elements.begin(), elements.end(),
        [node](const SkinRootElement& element) { return IsNamed(node, element.element); });
    if (e == elements.end())
        return;
    switch (e->kind) {
    case SkinRootKind::Style:
        // Stored without a layout: the style is applied once, after the whole file.
        m_control.m_impl->m_style = ReadNumber(node, "StyleValue", "0");
        m_styleSeen = true;
        break;
    case SkinRootKind::Colour:
        e->setColour(m_control, ReadColour(node));
        ReadSystemColour(node, e->element);
        break;
    case SkinRootKind::Image:
        (m_control.*e->setImage)(node->GetAttribute("Path", wxString()));
        break;
    case SkinRootKind::Icons:
        (m_control.*e->setIcons)(node->GetAttribute("Path", wxString()),
            ReadNumber(node, "ImageWidth", "16"), ReadNumber(node, "ImageHeight", "16"), true);
        break;
    case SkinRootKind::Flags:
        for (const SkinFlagField& f : kSkinRootFlags)
            (m_control.*f.set)(ReadFlag(node, f.attribute, f.readDefault));
        break;
    case SkinRootKind::Group:
        ReadGroup(node, e->group);
        break;
    }
}

void SkinReader::ReadSystemColour(const wxXmlNode* node, const char* setting)
{
    // The values hold, whatever the system does (the window's own colour has no setter of the
    // list to say so), unless the element names a system colour this reader knows.
    StowletSettingStored(m_control, setting);
    wxString name;
    if (!node->GetAttribute("System", &name) || m_control.SetSystemColour(setting, name))
        return;
    wxLogWarning(STOWLET_TR("The skin's %s names the system colour \"%s\", which this version "
                            "does not know; its red, green and blue values are used."),
        setting, name);
}

void SkinReader::ReadGroup(const wxXmlNode* node, int g)
{
    const SkinGroup& group = kSkinGroups[g];
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        bool matched = false;
        for (const SkinColourField& f : group.colours) {
            if ((matched = IsNamed(child, f.element))) {
                (m_control.*f.set)(ReadColour(child));
                ReadSystemColour(child, f.element);
                break;
            }
        }
        if (matched)
            continue;
        if (IsNamed(child, "Flags")) {
            for (const SkinFlagField& f : group.flags)
                (m_control.*f.set)(ReadFlag(child, f.attribute, f.readDefault));
            continue;
        }
        if (group.sizes.size() > 0 && IsNamed(child, "Sizes")) {
            // Only height and spacing: the caption spacings are written but never read.
            for (const SkinSizeField& f : group.sizes) {
                if (f.set)
                    (m_control.*f.set)(ReadNumber(child, f.attribute, f.readDefault));
            }
            continue;
        }
        for (int state = 0; state < SkinStateCount && !matched; ++state) {
            if ((matched = IsNamed(child, kSkinBackgroundElements[state]))) {
                wxStowletBitmapSet& set = m_pending[g][state];
                set.SetLeft(child->GetAttribute("Left", wxString()));
                set.SetMiddle(child->GetAttribute("Middle", wxString()));
                set.SetRight(child->GetAttribute("Right", wxString()));
            }
        }
        for (const SkinFontField& f : group.fonts) {
            if (matched)
                break;
            if ((matched = IsNamed(child, f.element)))
                (m_control.*f.set)(ReadFont(child));
        }
    }
}

} // namespace wxStowletInternal

bool wxStowlet::LoadSkin(wxString fileName)
{
    wxStowletInternal::SkinReader reader(*this);
    return reader.Load(fileName);
}
