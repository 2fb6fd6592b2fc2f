#pragma once
// Reads the small part of RTF that the kit writes (groups, font and colour tables, font,
// size, colour and bold, paragraphs, code page 1252 text with its escapes) into a Qt
// rich-text document. Everything else is skipped. Bad input raises EParserError naming the
// byte where reading stopped. Nesting and numbers have fixed bounds and the document grows
// at most by one character or paragraph per input byte, so no input exhausts stack or memory.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>
#include <vector>

class RtfReader {
public:
    static constexpr int kMaxDepth = 100; // deeper nesting of groups is refused
    static constexpr int kMaxDigits = 9;  // longer numbers are refused: all values fit int
    static constexpr int kMaxWordLength = 32;
    static constexpr int kMaxHalfPoints = 3276; // the largest font size RTF knows, 1638 pt

    // Replaces the document's content with the text of Rtf. On an error the document is
    // left empty and EParserError is thrown.
    static void Read(const QByteArray& Rtf, QTextDocument& Document);

private:
    enum class Destination { Text, FontTable, ColourTable, Skipped };

    struct CharProps {
        int Font = -1; // index into the font table; -1 is the document's default font
        int HalfPoints = 24;
        int Colour = -1; // index into the colour table; -1 is the automatic colour
        bool Bold = false;
        bool operator==(const CharProps&) const = default;
    };

    // What a group saves on entry and gets back on exit.
    struct GroupState {
        CharProps Chars;
        Destination Dest = Destination::Text;
        int UnicodeFallback = 1; // characters after \uN that stand in for it (\ucN)
    };

    RtfReader(const QByteArray& Rtf, QTextDocument& Document);
    void ReadDocument();
    void OpenGroup();
    void CloseGroup();
    void ReadTextRun();
    void ReadEscape();
    void ReadHexByte(qsizetype Start);
    void ReadControlWord(qsizetype Start);
    std::optional<int> ReadParameter(qsizetype Start);
    bool ConsumedByFallback();
    void ControlWord(const QByteArray& Word, std::optional<int> Parameter, qsizetype Start);
    bool StartsDestination(const QByteArray& Word);
    void UnicodeCharacter(int Code, qsizetype Start);
    void ColourComponent(const QByteArray& Word, std::optional<int> Parameter, qsizetype Start);
    bool CharacterFormatting(const QByteArray& Word, std::optional<int> Parameter, qsizetype Start);
    void SpecialCharacter(const QByteArray& Word);
    void AddBytes(const char* Bytes, qsizetype Count);
    void Put(const QString& Text);
    void PutText(const QString& Text);
    void PutFontTableText(const QString& Text);
    void PutColourTableText(const QString& Text);
    void EndParagraph();
    void Flush();
    QTextCharFormat CharFormat(const CharProps& Chars) const;
    void CheckTrailer();
    [[noreturn]] void FailAt(qsizetype Position, const QString& Message) const;

    const QByteArray& FRtf;
    qsizetype FPos = 0;
    QTextCursor FCursor;
    QStringDecoder FDecoder;
    std::vector<GroupState> FSaved; // one entry per open group: the state to restore
    GroupState FState;
    int FFallbackLeft = 0; // fallback characters of the last \uN still to skip
    int FDefaultFont = 0;
    QHash<int, QString> FFonts;
    int FFontBeingDefined = 0;
    QString FFontName;
    std::vector<QColor> FColours; // an invalid colour stands for the automatic colour
    int FRed = 0;
    int FGreen = 0;
    int FBlue = 0;
    bool FColourGiven = false;
    QString FPending; // text not yet inserted, all in FPendingChars
    CharProps FPendingChars;
};
