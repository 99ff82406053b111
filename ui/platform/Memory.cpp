/*
 * Reads the process's own memory map line by line and tells the kernel to drop the pages of
 * read-only private font mappings; with glibc it trims the heap. On other platforms both calls are
 * empty.
 */
#include "Memory.h"

#if defined(__linux__)
#include <strings.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zxj::platform {

#if defined(__linux__)

namespace {

// Compares the last four characters without regard to case, so "A.TTF" matches; a path of four
// characters or fewer never matches.
bool isFontFile(const char* path) {
  const size_t n = std::strlen(path);
  for (const char* ext : {".ttf", ".ttc", ".otf", ".otc"})
    if (n > 4 && strcasecmp(path + n - 4, ext) == 0) return true;
  return false;
}

}  // namespace

void handBackFontPages() {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return;
  char line[4096];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long from = 0, to = 0;
    char perms[5] = {};
    int path = 0;
    // %n records where the path column begins; a line lacking any field leaves it 0.
    if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &from, &to, perms, &path) < 3 || path == 0) continue;
    // Strips the newline so the extension check sees the path's real end.
    line[std::strcspn(line, "\n")] = '\0';
    // Only private mappings nobody may write hold nothing but the file.
    if (std::strcmp(perms, "r--p") != 0 || !isFontFile(line + path)) continue;
    // Covers the whole mapping, e.g. 7f000000-7f002000 gives 0x2000 bytes.
    madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  }
  std::fclose(maps);
}

#else

void handBackFontPages() {}

#endif

#if defined(__GLIBC__)
// A pad of 0 asks glibc to keep no spare space at the top of the heap.
void handBackFreeHeap() { malloc_trim(0); }
#else
void handBackFreeHeap() {}
#endif

}  // namespace zxj::platform
