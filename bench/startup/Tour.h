#pragma once
// For the footprint benchmark only: plays one session through the real
// windows, opening every screen once (creation, main window, shop, bench
// with a description panel shown, lucky work running, titles, help, save,
// load), letting each paint, then ends the process. Peak memory of the
// whole process is what scripts/bench-startup --tour reports.
//
// With ZXJ_TOUR_BREAKDOWN set, the resident memory at the end is printed by
// kind of mapping (libraries, fonts, heap, …) on standard error.
#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ControlWidgets.h"
#include "Game.h"
#include "MessageBoxes.h"
#include "Views.h"
#include "art/Art.h"

namespace zxj::bench {

// Resident KiB of the process by kind of mapping, from /proc/self/smaps;
// `files` gets the KiB of each mapped file.
inline std::map<std::string, long> residentByKind(std::map<std::string, long>* files = nullptr) {
  std::map<std::string, long> kinds;
  std::string file;
  QFile f(QStringLiteral("/proc/self/smaps"));
  if (!f.open(QIODevice::ReadOnly)) return kinds;
  std::string kind = "other";
  for (QByteArray line : f.readAll().split('\n')) {
    const QList<QByteArray> parts = line.simplified().split(' ');
    if (parts.isEmpty() || parts[0].isEmpty()) continue;
    if (parts[0].contains('-') && parts.size() >= 5) {  // a mapping's first line
      const QByteArray path = parts.size() >= 6 ? parts[5] : QByteArray();
      file = path.toStdString();
      if (path.isEmpty() || path == "[heap]") kind = "heap (pictures among it)";
      else if (path.startsWith("/usr/share/fonts") || path.endsWith(".ttf") || path.endsWith(".ttc")) kind = "fonts";
      else if (path.contains("libQt6")) kind = "Qt libraries";
      else if (path.contains(".so")) kind = "other libraries";
      else if (path.startsWith("/memfd:") || path.startsWith("/SYSV")) kind = "window surfaces (X shm)";
      else if (path.startsWith("/")) kind = "the program's own file";
      else kind = "stack and kernel pages";
    } else if (parts[0] == "Rss:" && parts.size() >= 2) {
      kinds[kind] += parts[1].toLong();
      if (files && !file.empty()) (*files)[file] += parts[1].toLong();
    }
  }
  return kinds;
}

// Resident KiB now, from /proc/self/statm.
inline long residentKiB() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = f.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

// Peak resident KiB so far, from /proc/self/status.
inline long peakKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

class Tour : public QObject {
 public:
  Tour(ui::Views& views, Game& game) : views_(views), game_(game) {
    using K = MouseKind;
    auto click = [this](std::string s, std::string c, int i = -1) {
      return [this, s, c, i] {
        for (K k : {K::Press, K::Release, K::Click}) mouse(s, c, i, k);
      };
    };
    auto dblclick = [this](std::string s, std::string c, std::function<int()> slot) {
      return [this, s, c, slot] {
        const int i = slot();
        if (i == 0) return;
        for (K k : {K::Press, K::Release, K::Click, K::DblClick, K::Release}) mouse(s, c, i, k);
      };
    };
    auto bagSlot = [this](const char* kind) {
      return [this, kind] {
        for (int i = 1; i <= INVENTORY_SLOTS; ++i)
          if (game_.state().inventory.get(i, "").starts_with(kind)) return i;
        return 0;
      };
    };
    steps_ = {
        click("start", "Image2"),
        click("come", "rw", 4),
        click("come", "rw_s", 3),
        [this] { views_.type("come", "Text1", -1, "星河"); },
        click("come", "enter"),
        click("main", "shop"),
        [this] {
          for (int n : {1, 7, 11, 11}) {
            for (K k : {K::Press, K::Release, K::Click}) mouse("shops", "shopgoods", n, k);
            for (K k : {K::Press, K::Release, K::Click}) mouse("shops", "buygoods", -1, k);
          }
        },
        click("shops", "Image1"),
        click("main", "make"),
        dblclick("hecheng", "playergoods", bagSlot("44")),
        dblclick("hecheng", "playergoods", bagSlot("50")),
        [this] { mouse("hecheng", "playergoods", 1, K::Press); },  // the description panel
        [this] { mouse("hecheng", "playergoods", 1, K::Release); },
        click("hecheng", "makegoods"),
        click("hecheng", "Image1"),
        click("main", "dagongs"),
        click("dagong", "Command1"),  // the light runs for a few ticks
        [] {},
        [] {},
        click("dagong", "Command1"),
        click("dagong", "Image1"),
        click("main", "playch"),
        click("chs", "Image2"),
        click("main", "help"),
        click("helps", "Image2"),
        click("main", "save1"),
        click("savegame", "savenums", 2),
        [this, click] { answerNextBox(); click("savegame", "save")(); },
        [this, click] { answerNextBox(); click("main", "load1")(); },
        click("loadgame", "savenums", 2),
        [this, click] { answerNextBox(); click("loadgame", "load")(); },
    };
    clock_.start();
    // A tour that stops (a box nobody answers) fails rather than hangs.
    QTimer::singleShot(60000, this, [] {
      std::fprintf(stderr, "zhuxingji-tour: the tour did not end\n");
      std::_Exit(1);
    });
    next();
  }

 private:
  void mouse(const std::string& s, const std::string& c, int i, MouseKind k) {
    views_.mouse(s, c, i, MouseEvent{k, MouseButton::Left, 0, 0});
  }

  // Says Yes to the next message box as soon as it is open.
  void answerNextBox() {
    auto* poll = new QTimer(this);
    QObject::connect(poll, &QTimer::timeout, this, [poll] {
      auto* box = qobject_cast<ui::GameMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      box->yesButton()->click();
      poll->deleteLater();
    });
    poll->start(20);
  }

  // One step, then time for the windows to paint before the next.
  void next() {
    if (qEnvironmentVariableIsSet("ZXJ_TOUR_BREAKDOWN") && step_ > 0)
      std::fprintf(stderr, "step %2zu: resident %6.1f MiB, peak %6.1f MiB, pictures %5.1f MiB\n", step_, residentKiB() / 1024.0, peakKiB() / 1024.0,
                   art::cacheBytes() / 1048576.0);
    if (step_ < steps_.size()) {
      steps_[step_++]();
      QTimer::singleShot(120, this, [this] { next(); });
      return;
    }
    if (qEnvironmentVariableIsSet("ZXJ_TOUR_BREAKDOWN")) {
      printBreakdown();
      std::fprintf(stderr, "tour took %lld ms\n", static_cast<long long>(clock_.elapsed()));
    }
    std::fflush(nullptr);
    std::_Exit(0);
  }

  static void printBreakdown() {
    long total = 0;
    std::map<std::string, long> files;
    const auto kinds = residentByKind(&files);
    std::vector<std::pair<long, std::string>> largest;
    for (const auto& [file, kib] : files) largest.emplace_back(kib, file);
    std::sort(largest.rbegin(), largest.rend());
    for (const auto& [kind, kib] : kinds) {
      std::fprintf(stderr, "%-28s %8.1f MiB\n", kind.c_str(), kib / 1024.0);
      total += kib;
    }
    std::fprintf(stderr, "%-28s %8.1f MiB\n", "resident", total / 1024.0);
    std::fprintf(stderr, "%-28s %8.1f MiB\n", "picture cache (in the heap)", art::cacheBytes() / 1048576.0);
    std::fprintf(stderr, "largest mappings:\n");
    for (size_t i = 0; i < largest.size() && i < 8; ++i)
      std::fprintf(stderr, "  %8.1f MiB  %s\n", largest[i].first / 1024.0, largest[i].second.c_str());
  }

  ui::Views& views_;
  Game& game_;
  std::vector<std::function<void()>> steps_;
  size_t step_ = 0;
  QElapsedTimer clock_;
};

inline void playTour(ui::Views& views, Game& game) {
  QTimer::singleShot(200, [&views, &game] { new Tour(views, game); });
}

}  // namespace zxj::bench
