// Any bytes as rich text, three ways. As they are: text that is read gives a document that grew
// at most by one character or paragraph per input byte; refused text raises EParserError
// naming a byte of the input (its end included) and leaves the document empty. As plain text
// written into a document: the same text comes back. As a list of editing steps (groups,
// bold, colour, size, letters): every letter comes back with the formatting its group gave
// it, and a colour only from an entry of the colour table.

#include "FuzzSupport.h"
#include "layout/RtfReader.h"
#include "system/Exception.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <array>
#include <exception>
#include <optional>
#include <vector>

namespace {

// Code page 1252 from 0x80 to 0x9F; every other byte is the Latin-1 character of its value.
// The five bytes the code page leaves unassigned stand for the C1 controls of their value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar Cp1252(uchar Byte) {
    return Byte >= 0x80 && Byte <= 0x9F ? QChar(kCp1252High[Byte - 0x80]) : QChar(Byte);
}

// The document's text with one '\n' between paragraphs, characters as they are stored.
QString TextOf(const QTextDocument& Document) {
    QStringList paragraphs;
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        paragraphs.append(block.text());
    }
    return paragraphs.join(u'\n');
}

QString Visible(const QString& Text) {
    QString shown;
    for (const QChar c : Text) {
        shown += c.unicode() >= 0x20 && c.unicode() < 0x7F
                     ? QString(c)
                     : QStringLiteral("<%1>").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown;
}

void ReadOrFind(const QByteArray& Rtf, QTextDocument& Document, const char* What) {
    try {
        RtfReader::Read(Rtf, Document);
    } catch (const std::exception& e) {
        Finding(QStringLiteral("%1 was refused: %2").arg(QLatin1String(What), e.what()));
    }
}

void ReadAnyBytes(const QByteArray& Rtf, QTextDocument& Document) {
    try {
        RtfReader::Read(Rtf, Document);
        // One character per byte at most, plus the document's closing paragraph separator.
        if (Document.characterCount() > Rtf.size() + 1) {
            Finding(QStringLiteral("%1 bytes of rich text gave %2 characters")
                        .arg(Rtf.size())
                        .arg(Document.characterCount()));
        }
    } catch (const EParserError& e) {
        const long long at =
            NumberIn(e.Message(), QStringLiteral(R"(^RTF error at byte (\d+): \S)"));
        if (at < 0 || at > Rtf.size()) {
            Finding(QStringLiteral("refused without a byte of the text: ") + e.Message());
        }
        if (!Document.isEmpty()) {
            Finding(QStringLiteral("refused text left content in the document"));
        }
    } catch (const std::exception& e) {
        Finding(QStringLiteral("refused with another exception than EParserError: ") +
                QString::fromUtf8(e.what()));
    }
}

// The bytes as the text of a document, written as a writer of rich text does: the three marks
// escaped, a line feed as \par (the line break after it is not text), a carriage return as it
// is (line breaks in the file are no text), and every other byte above 0x7F as \'hh, either
// written so or raw, by turns.
void RoundTripText(const QByteArray& Text, QTextDocument& Document) {
    QByteArray rtf("{\\rtf1\\ansi ");
    QString expected;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const auto byte = static_cast<uchar>(Text[i]);
        if (byte == '\\' || byte == '{' || byte == '}') {
            rtf += '\\';
            rtf += char(byte);
            expected += QChar(byte);
        } else if (byte == '\n') {
            rtf += "\\par\n";
            expected += u'\n';
        } else if (byte == '\r') {
            rtf += '\r';
        } else if (byte >= 0x80 && i % 2 == 1) {
            rtf += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
            expected += Cp1252(byte);
        } else {
            rtf += char(byte);
            expected += Cp1252(byte);
        }
    }
    rtf += '}';
    ReadOrFind(rtf, Document, "plain text");
    const QString text = TextOf(Document);
    if (text != expected) {
        Finding(QStringLiteral("plain text came back as \"%1\", not \"%2\"")
                    .arg(Visible(text), Visible(expected)));
    }
}

struct Formatting {
    bool Bold = false;
    int Colour = -1; // \cf index; -1 before any
    int HalfPoints = 24;
};

// A document made of editing steps, one per byte after the first few, with what each letter
// must look like worked out beside it.
class StepDocument {
public:
    explicit StepDocument(const QByteArray& Steps) : FSteps(Steps) {}

    void Check(QTextDocument& Document) {
        Build();
        ReadOrFind(FRtf, Document, "a document of editing steps");
        CompareLetters(Document);
    }

private:
    uchar Next() { return FAt < FSteps.size() ? static_cast<uchar>(FSteps[FAt++]) : 0; }

    // Up to four entries, some of them the automatic colour (no components).
    void ColourTable() {
        const int entries = Next() % 5;
        FRtf += "{\\colortbl";
        for (int i = 0; i < entries; ++i) {
            if (Next() % 4 == 0) {
                FTable.push_back(std::nullopt);
            } else {
                const QColor colour(Next(), Next(), Next());
                FRtf += QStringLiteral("\\red%1\\green%2\\blue%3")
                            .arg(colour.red())
                            .arg(colour.green())
                            .arg(colour.blue())
                            .toLatin1();
                FTable.push_back(colour);
            }
            FRtf += ';';
        }
        FRtf += '}';
    }

    void Step(uchar Byte) {
        const int value = Byte >> 3;
        switch (Byte % 8) {
        case 0:
            if (FStack.size() < 40) {
                FStack.push_back(FNow);
                FRtf += '{';
            }
            break;
        case 1:
            if (!FStack.empty()) {
                FNow = FStack.back();
                FStack.pop_back();
                FRtf += '}';
            }
            break;
        case 2:
            FNow.Bold = value % 2 == 1;
            FRtf += FNow.Bold ? "\\b " : "\\b0 ";
            break;
        case 3: // indices past the table's end too
            FNow.Colour = value % (static_cast<int>(FTable.size()) + 2);
            FRtf += "\\cf" + QByteArray::number(FNow.Colour) + ' ';
            break;
        case 4:
            FNow.HalfPoints = 2 + 2 * value;
            FRtf += "\\fs" + QByteArray::number(FNow.HalfPoints) + ' ';
            break;
        case 5:
            FNow = Formatting();
            FRtf += "\\plain ";
            break;
        default:
            FLetters.push_back(FNow);
            FText += QChar(u'a' + value % 26);
            FRtf += char('a' + value % 26);
        }
    }

    void Build() {
        FRtf = "{\\rtf1\\ansi";
        ColourTable();
        while (FAt < FSteps.size()) {
            Step(Next());
        }
        FRtf += QByteArray(static_cast<qsizetype>(FStack.size()), '}');
        FRtf += '}';
    }

    std::optional<QColor> ColourOf(const Formatting& F) const {
        if (F.Colour < 0 || F.Colour >= static_cast<int>(FTable.size())) {
            return std::nullopt;
        }
        return FTable[F.Colour];
    }

    void CompareLetters(const QTextDocument& Document) const {
        if (TextOf(Document) != FText) {
            Finding(QStringLiteral("the letters came back as \"%1\", not \"%2\"")
                        .arg(TextOf(Document), FText));
        }
        std::size_t letter = 0;
        for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (qsizetype i = 0; i < it.fragment().length(); ++i, ++letter) {
                    CompareLetter(format, letter);
                }
            }
        }
    }

    void CompareLetter(const QTextCharFormat& Format, std::size_t Letter) const {
        const Formatting& expected = FLetters.at(Letter);
        const std::optional<QColor> colour = ColourOf(expected);
        const bool hasColour = Format.hasProperty(QTextFormat::ForegroundBrush);
        if (hasColour != colour.has_value() ||
            (hasColour && Format.foreground().color() != *colour)) {
            Finding(QStringLiteral("%1 has colour %2, \\cf%3 gives %4")
                        .arg(Where(Letter), hasColour ? Format.foreground().color().name()
                                                      : QStringLiteral("none"))
                        .arg(expected.Colour)
                        .arg(colour ? colour->name() : QStringLiteral("none")));
        }
        if ((Format.fontWeight() == QFont::Bold) != expected.Bold) {
            Finding(QStringLiteral("%1 has weight %2").arg(Where(Letter)).arg(Format.fontWeight()));
        }
        if (Format.fontPointSize() != expected.HalfPoints / 2.0) {
            Finding(QStringLiteral("%1 has %2 pt, not %3")
                        .arg(Where(Letter))
                        .arg(Format.fontPointSize())
                        .arg(expected.HalfPoints / 2.0));
        }
    }

    QString Where(std::size_t Letter) const {
        return QStringLiteral("letter %1 of \"%2\" in %3")
            .arg(Letter)
            .arg(FText, QString::fromLatin1(FRtf));
    }

    const QByteArray& FSteps;
    qsizetype FAt = 0;
    QByteArray FRtf;
    std::vector<std::optional<QColor>> FTable;
    std::vector<Formatting> FStack;
    Formatting FNow;
    std::vector<Formatting> FLetters;
    QString FText;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QByteArray bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    // One document for every input, as a rich edit keeps its own: reading replaces the content.
    static QTextDocument document;
    // Without an undo stack, which would only grow from one input to the next.
    document.setUndoRedoEnabled(false);
    ReadAnyBytes(bytes, document);
    RoundTripText(bytes, document);
    StepDocument(bytes).Check(document);
    return 0;
}
