#include "Art.h"

#include <QHash>
#include <QPainter>

namespace zxj::art {

QPixmap picture(const QString& key, QSize logical, qreal dpr) {
  static QHash<QString, QPixmap> cache;
  const QString id = key + QLatin1Char('@') + QString::number(logical.width()) + QLatin1Char('x') +
                     QString::number(logical.height()) + QLatin1Char('@') + QString::number(dpr);
  auto it = cache.find(id);
  if (it != cache.end()) return *it;
  QPixmap pm(logical * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(QColor(60, 50, 40));
  QPainter p(&pm);
  p.setPen(Qt::white);
  p.drawRect(QRect(QPoint(0, 0), logical).adjusted(0, 0, -1, -1));
  p.drawText(QRect(QPoint(0, 0), logical), Qt::AlignCenter | Qt::TextWordWrap, key);
  p.end();
  cache.insert(id, pm);
  return pm;
}

}  // namespace zxj::art
