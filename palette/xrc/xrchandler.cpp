// The XRC handler: reads a wxStowlet, its skin and its tabs, items and hosted windows from a
// resource node and builds them through the control's public interface, in document order.
#include "wxstowlet/xrchandler.h"

#include <climits>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/xml/xml.h>

#include "wxstowlet/control.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxStowletXmlHandler, wxXmlResourceHandler);

namespace {

wxXmlNode* ChildElement(const wxXmlNode* node, const wxString& name)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    return nullptr;
}

// Tool object ids are the host's numbers: a number, or a name the resource system turns into
// its id (as it does for window names). 0 when absent.
int ReadId(const wxXmlNode* node)
{
    const wxXmlNode* id = ChildElement(node, "id");
    if (!id)
        return 0;
    const wxString text = id->GetNodeContent().Strip(wxString::both);
    long value = 0;
    if (text.ToLong(&value) && value >= INT_MIN && value <= INT_MAX)
        return int(value);
    return text.empty() ? 0 : wxXmlResource::GetXRCID(text);
}

} // namespace

wxStowletXmlHandler::wxStowletXmlHandler()
{
    XRC_ADD_STYLE(wxSTOWLET_KEYBOARD);
    XRC_ADD_STYLE(wxSTOWLET_REORDER);
    XRC_ADD_STYLE(wxSTOWLET_SEARCH);
    AddWindowStyles();
}

bool wxStowletXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "wxStowlet") || (m_control && IsOfClass(node, "wxStowletTab"));
}

wxObject* wxStowletXmlHandler::DoCreateResource()
{
    if (m_class == "wxStowletTab")
        return CreateTab();
    return CreateControl();
}

wxObject* wxStowletXmlHandler::CreateControl()
{
    XRC_MAKE_INSTANCE(control, wxStowlet)
    if (!control->Create(
            m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(), GetName()))
        return control;
    SetupWindow(control);
    if (HasParam("skin"))
        LoadSkin(control);

    // Tabs of a nested control belong to it; the outer control's tabs go on afterwards.
    wxStowlet* const outer = m_control;
    m_control = control;
    CreateChildren(control, true /* only this handler */);
    m_control = outer;
    return control;
}

// The control reads skins by file name, so the name is resolved against the XRC file's folder
// through the resource's file system and must name a local file. LoadSkin moves the working
// directory into the skin's folder; loading a resource leaves the host's where it was.
void wxStowletXmlHandler::LoadSkin(wxStowlet* control)
{
    const wxString name = GetFilePath(GetParamNode("skin"));
    wxString path;
    if (wxFSFile* file = GetCurFileSystem().OpenFile(name, wxFS_READ)) {
        path = wxFileSystem::URLToFileName(file->GetLocation()).GetFullPath();
        delete file;
    }
    if (path.empty() || !wxFileName::FileExists(path)) {
        ReportParamError("skin", wxString::Format("cannot open the skin file \"%s\"", name));
        return;
    }
    const wxString cwd = wxGetCwd();
    if (!control->LoadSkin(path))
        ReportParamError("skin", wxString::Format("cannot load the skin file \"%s\"", path));
    wxSetWorkingDirectory(cwd);
}

// Captions and tooltips are shown as written: translated, but with no mnemonic or escape rules.
wxString wxStowletXmlHandler::ReadText(const wxXmlNode* node, const wxString& name)
{
    const wxXmlNode* child = ChildElement(node, name);
    return child ? GetNodeText(child, wxXRC_TEXT_NO_ESCAPE) : wxString();
}

// An index into the control's icon list; -1 (no icon) when absent. Out of range of the list is
// allowed (no icon is drawn), as in code.
int wxStowletXmlHandler::ReadIcon(const wxXmlNode* node)
{
    wxXmlNode* child = ChildElement(node, "icon");
    long value = -1;
    if (child
        && !(GetNodeContent(child).Strip(wxString::both).ToLong(&value) && value >= INT_MIN
            && value <= INT_MAX)) {
        ReportError(child, "icon must be an index; no icon is shown");
        value = -1;
    }
    return int(value);
}

wxStowletItem wxStowletXmlHandler::ReadItem(const wxXmlNode* node)
{
    wxStowletItem item(ReadText(node, "caption"), ReadId(node), ReadIcon(node));
    item.SetToolTip(ReadText(node, "tooltip"));
    return item;
}

wxObject* wxStowletXmlHandler::CreateTab()
{
    wxStowletTab* tab
        = new wxStowletTab(ReadText(m_node, "caption"), ReadId(m_node), ReadIcon(m_node));
    tab->SetToolTip(ReadText(m_node, "tooltip"));
    m_control->AddTab(tab);

    wxWindow* window = nullptr;
    for (wxXmlNode* child = m_node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "item") {
            tab->AddItem(ReadItem(child));
        } else if (IsObjectNode(child)) {
            if (window) {
                ReportError(child, "a wxStowletTab hosts one window only; this one is skipped");
                continue;
            }
            // Children of the tab are windows of the control.
            window = wxDynamicCast(CreateResFromNode(child, m_control), wxWindow);
            if (window)
                tab->SetWindow(window);
        }
    }
    // A tab is no wxObject: the resource system is given its window (or nothing), as for the
    // pages of the toolkit's book controls.
    return window;
}
