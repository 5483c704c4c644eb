/*
 * Turns the trusted-key map into one settings value of blank-separated "host:port=key" pairs and
 * back, so read and entries carry the same map.
 */
#include "core/ftp/ftp_trust.h"

namespace Tagomat {

namespace {
const QString Key = QStringLiteral("certifikaty");
} // namespace

FtpTrustedCertificates FtpTrustedCertificates::read(const SettingsSnapshot& stored)
{
    FtpTrustedCertificates trust;
    const QString text = stored.value(QString::fromLatin1(Section), Key);
    for (const QString& entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        // Splits at the first '=', so a key may itself hold '='. Entries with no '=' or an empty
        // name are dropped.
        if (eq > 0)
            trust.keys.insert(entry.left(eq), entry.mid(eq + 1));
    }
    return trust;
}

QList<SettingsEntry> FtpTrustedCertificates::entries() const
{
    QStringList parts;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value();
    return {{QString::fromLatin1(Section), Key,
             parts.isEmpty() ? std::nullopt : std::optional(parts.join(QLatin1Char(' ')))}};
}

} // namespace Tagomat
