// Creating a wxStowlet from an XRC resource file. Lives in the library wxStowlet::wxstowlet_xrc,
// so that hosts without XRC never link the toolkit's xrc module.
#ifndef WXSTOWLET_XRCHANDLER_H
#define WXSTOWLET_XRCHANDLER_H

#include <wx/xrc/xmlres.h>

#include "wxstowlet/xrcexport.h"

class wxStowlet;
class wxStowletItem;

// Handles `<object class="wxStowlet">` with the usual pos, size, style (and the other window
// properties), skin (a skin file, relative to the XRC file) and child
// `<object class="wxStowletTab">` elements, each with caption, icon, id, tooltip, `<item>`
// children (caption, icon, id, tooltip) and at most one child object: the tab's hosted window.
// Register it once with wxXmlResource::Get()->AddHandler(new wxStowletXmlHandler).
class WXSTOWLET_XRC_EXPORT wxStowletXmlHandler : public wxXmlResourceHandler
{
public:
    // Knows the toolkit's window styles.
    wxStowletXmlHandler();
    // Builds the control or, inside one, a tab; an unreadable skin or a second hosted window is
    // reported as a resource error and skipped.
    wxObject* DoCreateResource() override;
    // True for the control's node, and for a tab's node inside a control.
    bool CanHandle(wxXmlNode* node) override;

private:
    wxObject* CreateControl();
    wxObject* CreateTab();
    void LoadSkin(wxStowlet* control);
    wxString ReadText(const wxXmlNode* node, const wxString& name);
    int ReadIcon(const wxXmlNode* node);
    wxStowletItem ReadItem(const wxXmlNode* node);

    wxStowlet* m_control = nullptr; // the control whose children are being created

    wxDECLARE_DYNAMIC_CLASS(wxStowletXmlHandler);
};

#endif
