#pragma once
// Giving memory back to the system, where the system lets the game do so:
// font pages on Linux, the heap with glibc. Elsewhere the calls do nothing
// and the game simply keeps what it has read. ui/FontPages decides when.

namespace zxj::platform {

// Drops the resident pages of every read-only private mapping of a font
// file. Each glyph read leaves the file's pages around it resident (tens of
// KiB per glyph in the large Chinese fonts) while Qt keeps the glyph
// itself; a glyph read later maps its page again from the file cache.
void handBackFontPages();

// Hands the heap's free pages back (the allocator would keep them).
void handBackFreeHeap();

}  // namespace zxj::platform
