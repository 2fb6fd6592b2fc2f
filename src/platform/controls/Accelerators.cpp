/*
 * Drops each "&" and keeps the character after it, so "Save &&&As" reads "Save &As"; a lone "&" at
 * the end is dropped.
 */
#include "controls/Accelerators.h"

QString WithoutAccelerators(const QString& Caption) {
    QString plain;
    plain.reserve(Caption.size());
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == u'&') {
            ++i;
            if (i == Caption.size()) {
                break;
            }
        }
        plain.append(Caption[i]);
    }
    return plain;
}
