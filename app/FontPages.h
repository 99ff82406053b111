#pragma once
// Text is drawn from glyphs Qt keeps once rendered, but each glyph read from
// a font file leaves the file pages around it in the game's resident memory
// (tens of KiB per glyph in the two large Chinese fonts). Shortly after a
// window is shown or hidden, when the new screen has painted, the game hands
// those pages back, together with the heap's free pages. A glyph read later
// maps its page again from the system's file cache.
#include <sys/mman.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <strings.h>

namespace zxj::app {

class FontPages : public QObject {
 public:
  explicit FontPages(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(60);
    QObject::connect(&timer_, &QTimer::timeout, this, [] { release(); });
  }

  // Unmaps the resident pages of every read-only font file mapping.
  static void release() {
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
      unsigned long from = 0, to = 0;
      char perms[5] = {};
      int path = 0;
      if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &from, &to, perms, &path) < 3 || path == 0) continue;
      line[std::strcspn(line, "\n")] = '\0';
      // Only private mappings nobody may write hold nothing but the file.
      if (std::strcmp(perms, "r--p") != 0 || !isFontFile(line + path)) continue;
      madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
    std::fclose(maps);
    malloc_trim(0);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !timer_.isActive())
      timer_.start();
    return false;
  }

 private:
  static bool isFontFile(const char* path) {
    const size_t n = std::strlen(path);
    for (const char* ext : {".ttf", ".ttc", ".otf", ".otc"})
      if (n > 4 && strcasecmp(path + n - 4, ext) == 0) return true;
    return false;
  }

  QTimer timer_;
};

}  // namespace zxj::app
