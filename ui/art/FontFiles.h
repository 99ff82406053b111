#pragma once
// Each glyph read from a font file leaves the file pages around it in the
// game's resident memory (tens of KiB per glyph in the two large Chinese
// fonts), while Qt keeps what it needs of the glyph itself. Those pages can
// go back at any time: a glyph read later maps its page again from the
// system's file cache.

namespace zxj::art {

// Unmaps the resident pages of every read-only font file mapping.
void handBackFontPages();

}  // namespace zxj::art
