// Image files made to get past a size check that parses a header differently from the decoder,
// or to make a decoder work far beyond the size it declares. Built in code, so nothing large is
// stored; the fuzz corpus holds copies written by HostileImagesTest.WriteCorpusOnRequest.
#ifndef STOWLET_TEST_HOSTILEIMAGES_H
#define STOWLET_TEST_HOSTILEIMAGES_H

#include <string>
#include <vector>

struct HostileImage
{
    const char* name; // a file name with the format's extension
    std::string bytes;
};

// A GIF whose graphic control extension declares a longer sub-block than the decoder's fixed six
// bytes, hiding an image descriptor of 65535 x 65535 right after them (72 bytes).
std::string GifHiddenDescriptor();
// A TIFF giving ImageWidth and ImageLength twice: 16384 first, 1 last.
std::string TiffSizeTwice();
// An IFF picture with two bitmap headers: 1 x 1 first, 16384 x 16384 last.
std::string IffTwoHeaders();
// An animated cursor whose header declares more steps than the file holds frames.
std::string AniMoreStepsThanFrames(unsigned steps);
// A progressive JPEG with one of its scans repeated until the file has scans in all.
std::string JpegWithScans(const std::string& progressive, int scans);
// An XPM whose first string in a comment says 1 x 1, the array's own header 20000 x 20000.
std::string XpmHeaderInComment();

// An 8-bit bitmap of 4 x 1 whose palette has one colour and whose pixels name colour 200.
std::string BmpShortPalette();

// All of the above, the JPEG built from the given progressive one.
std::vector<HostileImage> HostileImages(const std::string& progressiveJpeg);

#endif
