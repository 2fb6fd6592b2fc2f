#include "FontMapping.h"

#include <QFontDatabase>
#include <QHash>
#include <array>

namespace {

struct TSubstitute {
    const char* LayoutName;
    QFont::StyleHint Hint;
    // Tried in order; the first installed one is used.
    std::array<const char*, 2> Candidates;
};

// Liberation fonts (fonts-liberation2) have the widths of the fonts they replace, so text
// fits where the layout was designed to hold it; the classic dialog fonts MS Sans Serif and
// Tahoma are close to Arial in width. Verdana is wide with a large x-height, and DejaVu Sans
// (fonts-dejavu-core), which descends from the same design brief, is its nearest relative.
// DejaVu is the last resort for every name because it is always installed.
const std::array<TSubstitute, 7> kSubstitutes{{
    {"MS Sans Serif", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans"}},
    {"Microsoft Sans Serif", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans"}},
    {"Arial", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans"}},
    {"Tahoma", QFont::SansSerif, {"Liberation Sans", "DejaVu Sans"}},
    {"Verdana", QFont::SansSerif, {"DejaVu Sans", "Liberation Sans"}},
    {"Times New Roman", QFont::Serif, {"Liberation Serif", "DejaVu Serif"}},
    {"Courier New", QFont::TypeWriter, {"Liberation Mono", "DejaVu Sans Mono"}},
}};

const TSubstitute kUnknownName{"", QFont::SansSerif, {"DejaVu Sans", "Liberation Sans"}};

const TSubstitute& SubstituteFor(const QString& LayoutName) {
    for (const TSubstitute& entry : kSubstitutes) {
        if (LayoutName.compare(QLatin1String(entry.LayoutName), Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return kUnknownName;
}

FontMapping::TFontChoice Choose(const QString& LayoutName) {
    const TSubstitute& substitute = SubstituteFor(LayoutName);
    if (!LayoutName.isEmpty() && QFontDatabase::hasFamily(LayoutName)) {
        return {LayoutName, substitute.Hint};
    }
    for (const char* candidate : substitute.Candidates) {
        const QString family = QString::fromLatin1(candidate);
        if (QFontDatabase::hasFamily(family)) {
            return {family, substitute.Hint};
        }
    }
    // Nothing of ours is installed: leave the choice to the system's matching.
    return {QString::fromLatin1(substitute.Candidates.front()), substitute.Hint};
}

} // namespace

FontMapping::TFontChoice FontMapping::ChooseFamily(const QString& LayoutName) {
    // Fonts are painted often and the installed families do not change while the program
    // runs; all of this happens on the one user-interface thread.
    static QHash<QString, TFontChoice> chosen;
    const QString key = LayoutName.toCaseFolded();
    auto it = chosen.constFind(key);
    if (it == chosen.constEnd()) {
        it = chosen.insert(key, Choose(LayoutName));
    }
    return *it;
}

void FontMapping::InstallSubstitutions() {
    for (const TSubstitute& entry : kSubstitutes) {
        const QString name = QString::fromLatin1(entry.LayoutName);
        if (!QFontDatabase::hasFamily(name)) {
            QFont::insertSubstitution(name, ChooseFamily(name).Family);
        }
    }
}
