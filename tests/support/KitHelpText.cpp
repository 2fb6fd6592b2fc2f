/*
 * Builds the help RTF in code from the company and card names, as pieces in the order a reader
 * meets them, and lists the paragraphs the hub variant should read as. Every paragraph piece ends
 * with \par\par, which is what gives each text paragraph in KitHelpParagraphs its following empty
 * string.
 */
#include "KitHelpText.h"

namespace {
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

// Six text paragraphs interleaved with six empty ones; the note paragraph is absent because it
// belongs only to the multiport text.
QStringList KitHelpParagraphs() {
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

QByteArray KitHelpRtf(bool MultiPort) {
    const QByteArray company = "TORVEN";
    const QByteArray card = "KP4-SS-30";
    // Header: one Verdana font, a four-entry colour table and 16-point text (fs32 is in
    // half-points) for the title.
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
    // The title is bold and joins both names with one space, giving the first paragraph of the
    // list.
    rtf += company + " " + card;
    // Switches to 12-point text for the rest.
    rtf += " Settings Program}\\par\\par\\fs24\r\n";
    rtf += "This program will help you configure the option jumpers and settings associated with "
           "this product. You should have the product in-hand when first using this "
           "program.\\par\\par\r\n";
    rtf += "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
           "switches.\\par\\par\r\n";
    rtf += "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on "
           "standard and optional features of the product family.\\par\\par\r\n";
    // Ends with a space and no \par, so the next piece continues the same paragraph;
    // kRepeatParagraph holds both pieces as one.
    rtf += "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that "
           "require actually controlling the hardware device. Run this settings program again "
           "once the card is installed. ";
    rtf += "Repeat the {\\cf1 setup circles} (using the same settings) to configure this program, "
           "then perform the {\\cf3 calibration circles}.\\par\\par\r\n";
    // Colour groups such as {\cf1 setup} change only colour, so the words read as plain text in
    // kMouseOverParagraph.
    rtf += "Mouse over the highlight circles to see configuration or information popups for {\\cf1 "
           "setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make "
           "its popup remain on-screen. ";
    rtf += "You can have all or as many of these popups onscreen at the same time as you "
           "desire.\\par\\par\r\n";
    if (MultiPort) {
        // Of the two spaces after \emdash, the first ends the control word and the second is kept
        // in the text.
        rtf += "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
               "configuration options for each port are handled identically; ";
        rtf += "this program only shows the setup once, but you need to perform this setup for "
               "each group of options on your device.\\par\\par\r\n";
    }
    // Closes the group opened by the header's first brace.
    rtf += "}";
    return rtf;
}
