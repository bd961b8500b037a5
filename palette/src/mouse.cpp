// Placeholder: mouse handling lands with the input work.
#include "wxstowlet/control.h"

void wxStowlet::OnLeftDown(wxMouseEvent&) {}
void wxStowlet::OnLeftUp(wxMouseEvent&) {}
void wxStowlet::OnMouseWheel(wxMouseEvent&) {}
void wxStowlet::OnMotion(wxMouseEvent&) {}
void wxStowlet::OnLeaveWindow(wxMouseEvent&) {}
void wxStowlet::SetToolTipFrom(const wxToolObject*) {}
void wxStowletTab::OnLeftDown(wxMouseEvent&) {}
void wxStowletTab::OnLeftUp(wxMouseEvent&) {}
void wxStowletTab::OnMotion(wxMouseEvent&) {}
void wxStowletTab::OnClientMotion(wxMouseEvent&) {}
