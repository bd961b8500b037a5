// A wxStowlet in a shown frame at a given client size, with an event recorder on its parent.
#ifndef STOWLET_TEST_FIXTURE_H
#define STOWLET_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <wxstowlet/stowlet.h>

#include "eventloop.h"
#include "eventrecorder.h"

class StowletTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)creates the control at the given client size (the default fixture uses 160 x 300).
    wxStowlet* CreateControl(int width = 160, int height = 300);
    // Adds n tabs "Tab 0" ... with ids 0.. and returns the control.
    void AddTabs(int n);
    // Adds n items "Item 0".. to the tab at tabIndex.
    void AddItems(int tabIndex, int n);
    // Delivers the queued notifications and clears nothing.
    void Deliver() { DeliverQueuedEvents(); }

    wxFrame* frame = nullptr;
    wxStowlet* ctrl = nullptr;
    EventRecorder recorder;
};

#endif
