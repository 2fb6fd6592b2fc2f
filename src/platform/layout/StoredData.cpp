/*
 * Checks that the 4-byte little-endian length at the front of stored picture data equals the count
 * of bytes after it, and returns those bytes without copying. For example, 10 bytes headed by 6
 * give a 6-byte payload, while a header of 7 throws EInvalidGraphic.
 */
#include "layout/StoredData.h"

#include "system/Exception.h"

#include <QtEndian>

QByteArray StoredData::LengthPrefixed(const QByteArray& Data, const char* What) {
    if (Data.size() < 4) {
        throw EInvalidGraphic(
            QStringLiteral("Stored %1 data is too short").arg(QLatin1String(What)));
    }
    const quint32 length = qFromLittleEndian<quint32>(Data.constData());
    if (length != static_cast<quint32>(Data.size() - 4)) {
        throw EInvalidGraphic(
            QStringLiteral("Stored %1 data length %2 does not match the %3 bytes present")
                .arg(QLatin1String(What))
                .arg(length)
                .arg(Data.size() - 4));
    }
    return QByteArray::fromRawData(Data.constData() + 4, Data.size() - 4);
}
