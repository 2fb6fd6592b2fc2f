// Any bytes as rich text. Text that is read gives a document that grew at most by one
// character or paragraph per input byte; refused text raises EParserError naming a byte of
// the input (its end included) and leaves the document empty.

#include "Exception.h"
#include "FuzzSupport.h"
#include "RtfReader.h"

#include <QTextDocument>
#include <exception>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QByteArray rtf(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    // One document for every input, as a rich edit keeps its own: reading replaces the content.
    static QTextDocument document;
    try {
        RtfReader::Read(rtf, document);
        // One character per byte at most, plus the document's closing paragraph separator.
        if (document.characterCount() > rtf.size() + 1) {
            Finding(QStringLiteral("%1 bytes of rich text gave %2 characters")
                        .arg(rtf.size())
                        .arg(document.characterCount()));
        }
    } catch (const EParserError& e) {
        const long long at =
            NumberIn(e.Message(), QStringLiteral(R"(^RTF error at byte (\d+): \S)"));
        if (at < 0 || at > rtf.size()) {
            Finding(QStringLiteral("refused without a byte of the text: ") + e.Message());
        }
        if (!document.isEmpty()) {
            Finding(QStringLiteral("refused text left content in the document"));
        }
    } catch (const std::exception& e) {
        Finding(QStringLiteral("refused with another exception than EParserError: ") +
                QString::fromUtf8(e.what()));
    }
    return 0;
}
