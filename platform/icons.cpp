#include "platform/icons.h"

#include "core/files/bounded_read.h"
#include "core/settings/program_folder.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace Tagomat::Icons {

namespace {

QIcon lettered(const QString& label)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1E, 0x3A, 0x8A), 2));
    p.setBrush(QColor(0xE8, 0xF0, 0xFE));
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 8, 8);
    QFont f;
    f.setBold(true);
    f.setPixelSize(label.size() <= 2 ? 22 : (label.size() == 3 ? 16 : 12));
    p.setFont(f);
    p.setPen(QColor(0x1E, 0x3A, 0x8A));
    p.drawText(QRectF(3, 3, 42, 42), Qt::AlignCenter, label);
    return QIcon(pixmap);
}

} // namespace

QIcon get(const QString& name, const QString& label)
{
    static QHash<QString, QIcon> cache;
    const QString key = name + QLatin1Char('|') + label;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QIcon icon;
    const QString shipped = ProgramFolder::shippedDataPath();
    const QString file = shipped + QStringLiteral("/icons/") + name + QStringLiteral(".svg");
    // Read by the icon engine: only a regular file of an icon's size.
    if (!shipped.isEmpty() && checkOwnFile(file, MaxIconFileBytes) == OwnFileRead::Ok)
        icon = QIcon(file);
    else
        icon = lettered(label);
    cache.insert(key, icon);
    return icon;
}

} // namespace Tagomat::Icons
