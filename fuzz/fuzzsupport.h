// What both fuzz targets share: the toolkit started once on the display, a scratch folder in
// memory, and toolkit assertions turned into crashes so the fuzzer records them.
#ifndef STOWLET_FUZZSUPPORT_H
#define STOWLET_FUZZSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

class wxFrame;

// Starts the toolkit (GTK needs an X display: run under xvfb-run), registers every image reader,
// silences the log and creates a hidden frame to hold controls. Idempotent.
wxFrame* FuzzInitialise();
// A folder private to this process, on a memory file system when there is one.
const std::string& FuzzScratchDir();
// Writes bytes to path, replacing it; aborts when the scratch folder cannot be written.
void FuzzWriteFile(const std::string& path, const uint8_t* data, size_t size);

#endif
