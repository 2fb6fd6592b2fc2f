/*
 * Supplies the expected help text two ways: HelpParagraphs lists the hub page's paragraphs as
 * plain strings, and HelpRtf loads the stored RTF bytes from the test data directory. The two are
 * independent, so a test can compare what a reader makes of the bytes with the list.
 */
#include "HelpText.h"
#include "TestSupport.h"

#include <stdexcept>

namespace {
// One paragraph as a reader sees it: the red-circle sentences and the repeat sentence run on
// without a break.
const char* const kRepeatParagraph =
    "Red circles handle calibration and types of configuration that require actually "
    "controlling the hardware device. Run this settings program again once the card is "
    "installed. Repeat the setup circles (using the same settings) to configure this program, "
    "then perform the calibration circles.";
const char* const kMouseOverParagraph =
    "Mouse over the highlight circles to see configuration or information popups for setup, "
    "features, and calibration. Click a highlight circle to make its popup remain on-screen. "
    "You can have all or as many of these popups onscreen at the same time as you desire.";
} // namespace

// Six text paragraphs, each followed by the empty string for the empty paragraph after it, twelve
// entries in all.
QStringList HelpParagraphs() {
    return {QStringLiteral("TORVEN KP4-SS-30 Settings Program"),
            QString(),
            QStringLiteral("This program will help you configure the option jumpers and "
                           "settings associated with this product. You should have the product "
                           "in-hand when first using this program."),
            QString(),
            QStringLiteral("Yellow circles provide information on configuring jumpers and "
                           "switches."),
            QString(),
            QStringLiteral("Blue circles are informational only. They provide information on "
                           "standard and optional features of the product family."),
            QString(),
            QString::fromUtf8(kRepeatParagraph),
            QString(),
            QString::fromUtf8(kMouseOverParagraph),
            QString()};
}

QByteArray HelpRtf(bool MultiPort) {
    const QString path = QStringLiteral(TEST_DATA_DIR "/help/") +
                         (MultiPort ? QStringLiteral("multiport.rtf") : QStringLiteral("hub.rtf"));
    const QByteArray rtf = ReadFileBytes(path);
    // An empty result counts as unreadable, so even an existing file of zero bytes throws.
    if (rtf.isEmpty()) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    return rtf;
}
