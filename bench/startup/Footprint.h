#pragma once
// What the benchmarks read of their own memory, from /proc (Linux).
#include <QFile>
#include <map>
#include <string>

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

// One "Name: <n> kB" field of a /proc/self file, in KiB; 0 when unreadable.
inline long procField(const char* file, const char* name) {
  QFile f(QString::fromLatin1(file));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray key = QByteArray(name) + ':';
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
  return 0;
}

// Resident KiB now, and the peak so far (VmHWM).
inline long residentKiB() { return procField("/proc/self/status", "VmRSS"); }
inline long peakKiB() { return procField("/proc/self/status", "VmHWM"); }
// Pages only this process has written: its heap, stacks and changed data.
inline long privateDirtyKiB() { return procField("/proc/self/smaps_rollup", "Private_Dirty"); }

}  // namespace zxj::bench
