#include "graphics/FontMapping.h"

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

QStringList CandidatesOf(const TSubstitute& Substitute) {
    QStringList candidates;
    for (const char* candidate : Substitute.Candidates) {
        candidates.append(QString::fromLatin1(candidate));
    }
    return candidates;
}

// Qt tries a family itself before its substitutes and takes the first substitute that is
// installed, so nothing here needs to ask which families are installed: asking would make
// Qt read the whole font catalogue at start-up.
FontMapping::TFontChoice Choose(const QString& LayoutName) {
    const TSubstitute& substitute = SubstituteFor(LayoutName);
    if (LayoutName.isEmpty()) {
        return {QString::fromLatin1(substitute.Candidates.front()), substitute.Hint};
    }
    if (&substitute == &kUnknownName) {
        QFont::insertSubstitutions(LayoutName, CandidatesOf(substitute));
    }
    return {LayoutName, substitute.Hint};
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
        QFont::insertSubstitutions(QString::fromLatin1(entry.LayoutName), CandidatesOf(entry));
    }
}
