// Thousands of deterministic corruptions of the program's own layout: each must be read or
// refused with the reader's exception and the line where it stopped; none may crash, hang or
// end the process. When only string contents changed the component tree stays as it was; a
// cut inside the structure must be refused. Most valuable in the sanitizer build.

#include "InputDamage.h"
#include "TestSupport.h"
#include "system/Exception.h"
#include "template.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int kLayoutVariants = 1200;
constexpr int kStringEditVariants = 150;

// True when a layout error ends with "(line N)" for a line N of the text read.
bool NamesALineOf(const QString& message, const QString& text) {
    static const QRegularExpression line(QStringLiteral(R"(\(line (\d+)\)$)"));
    const QRegularExpressionMatch match = line.match(message);
    const int n = match.hasMatch() ? match.captured(1).toInt() : 0;
    return n >= 1 && n <= text.count(u'\n') + 1;
}

// The component tree as names, classes and parents, in creation order.
QStringList TreeOf(const TComponent& Root) {
    QStringList tree{Root.NamePath() + u':' + QString::fromLatin1(Root.metaObject()->className())};
    for (int i = 0; i < Root.ComponentCount(); ++i) {
        const TComponent* c = Root.Components(i);
        const auto* control = qobject_cast<const TControl*>(c);
        const QString parent = control != nullptr && control->Parent() != nullptr
                                   ? control->Parent()->Name()
                                   : QStringLiteral("-");
        tree.append(TreeOf(*c).join(u'|') + u'@' + parent);
    }
    return tree;
}

// The string literals of a layout outside its binary data: where each one's content starts
// and ends (the quotes excluded).
std::vector<Span> StringContents(const QByteArray& Layout) {
    static const QRegularExpression literal(QStringLiteral("'((?:[^'\\n]|'')*)'"));
    std::vector<Span> spans;
    const QString text = QString::fromLatin1(Layout);
    for (auto it = literal.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength(1) > 0) {
            spans.push_back(
                {static_cast<int>(match.capturedStart(1)), static_cast<int>(match.capturedEnd(1))});
        }
    }
    return spans;
}

// Replaces, removes or adds characters inside string literals only: never a quote, and never
// next to one that is half of an escaped quote pair.
QByteArray EditStrings(QByteArray layout, std::mt19937& random, std::vector<Span> strings) {
    const auto pick = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
    };
    static const char kCharacters[] = "abcXYZ019 &.,;:-()/\\#{}<>=[]";
    const int edits = 1 + pick(4);
    for (int e = 0; e < edits; ++e) {
        Span& span = strings[pick(static_cast<int>(strings.size()))];
        const int at = span.Begin + pick(span.End - span.Begin);
        if (layout[at] == '\'' || (at > span.Begin && layout[at - 1] == '\'')) {
            continue;
        }
        const char c = kCharacters[pick(sizeof kCharacters - 1)];
        int shift = 0;
        switch (pick(3)) {
        case 0:
            layout[at] = c;
            break;
        case 1:
            if (span.End - span.Begin > 1) {
                layout.remove(at, 1);
                shift = -1;
            }
            break;
        default:
            layout.insert(at, c);
            shift = 1;
            break;
        }
        span.End += shift;
        for (Span& other : strings) {
            if (other.Begin > at) {
                other.Begin += shift;
                other.End += shift;
            }
        }
    }
    return layout;
}

} // namespace

TEST(HostileInput, DamagedLayoutsAreReadOrRefused) {
    const QByteArray original(kTemplateLayout);
    const int structuralEnd = static_cast<int>(original.indexOf("Picture.Data"));
    std::mt19937 random(20261212);
    int refused = 0;
    QStringList unplaced;
    for (int i = 0; i < kLayoutVariants; ++i) {
        const QString damaged =
            QString::fromUtf8(Mutate(original, random, {{0, structuralEnd + 64}}));
        try {
            TMainForm form(nullptr, damaged);
        } catch (const EReadError& e) {
            ++refused;
            if (!NamesALineOf(e.Message(), damaged)) {
                unplaced.append(e.Message());
            }
        }
    }
    // Most damage must be noticed; a few variants (a changed caption) are still valid layouts.
    EXPECT_GT(refused, kLayoutVariants / 2);
    EXPECT_TRUE(unplaced.isEmpty()) << unplaced.size() << " errors name no line of the layout, "
                                    << "for example: " << unplaced.value(0).toStdString();
}

TEST(HostileInput, CutLayoutsAreRefused) {
    const QByteArray original(kTemplateLayout);
    // Up to the last letter of the last "end": every shorter piece misses part of it.
    const int end = static_cast<int>(original.lastIndexOf("end")) + 3;
    std::mt19937 random(4711);
    const int accepted = FirstAcceptedCut(original, end, random, [](const QByteArray& piece) {
        try {
            TMainForm form(nullptr, QString::fromUtf8(piece));
            return true;
        } catch (const EReadError&) {
            return false;
        }
    });
    EXPECT_EQ(accepted, -1) << "the layout cut after " << accepted << " bytes was read";
}

TEST(HostileInput, EditsInsideStringsKeepTheComponentTree) {
    const QByteArray original(kTemplateLayout);
    const QStringList tree = TreeOf(TMainForm(nullptr, QString::fromUtf8(original)));
    const std::vector<Span> strings = StringContents(original);
    ASSERT_GT(strings.size(), 20u);
    std::mt19937 random(3112);
    for (int i = 0; i < kStringEditVariants; ++i) {
        const QByteArray edited = EditStrings(original, random, strings);
        std::string error;
        QStringList editedTree;
        try {
            editedTree = TreeOf(TMainForm(nullptr, QString::fromUtf8(edited)));
        } catch (const Exception& e) {
            error = e.what();
        }
        ASSERT_EQ(error, "") << "variant " << i;
        ASSERT_EQ(editedTree, tree) << "variant " << i;
    }
}
