/*
 * Converts between TColor, stored as 0x00BBGGRR, and QColor, and looks up colour and font
 * character-set names as integers. A colour with the top bit set is a system colour whose low byte
 * indexes two parallel 31-entry tables. One table gives the palette group and role used when
 * palette following is on and an application object exists. The other gives a fixed BGR value used
 * in every other case. The following flag is one file-wide global, read on every conversion.
 */
#include "graphics/Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace {

// Off by default, so system colours resolve to the fixed table until
// SetSystemColorsFollowPalette(true) is called.
bool gSystemColorsFollowPalette = false;

// The palette colour that stands for each classic system colour index.
struct TPaletteColor {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};
// Builds an entry in the Active group; clGrayText alone uses the Disabled group's text colour.
constexpr TPaletteColor kActive(QPalette::ColorRole Role) {
    return {QPalette::Active, Role};
}
// Indexed by the same low byte as kSystemColors, so position n in both tables describes the same
// system colour.
constexpr std::array<TPaletteColor, 31> kPaletteColors = {
    kActive(QPalette::Window),            // clScrollBar
    kActive(QPalette::Window),            // clBackground
    kActive(QPalette::Highlight),         // clActiveCaption
    kActive(QPalette::Window),            // clInactiveCaption
    kActive(QPalette::Window),            // clMenu
    kActive(QPalette::Base),              // clWindow
    kActive(QPalette::Shadow),            // clWindowFrame
    kActive(QPalette::WindowText),        // clMenuText
    kActive(QPalette::Text),              // clWindowText
    kActive(QPalette::HighlightedText),   // clCaptionText
    kActive(QPalette::Window),            // clActiveBorder
    kActive(QPalette::Window),            // clInactiveBorder
    kActive(QPalette::Dark),              // clAppWorkSpace
    kActive(QPalette::Highlight),         // clHighlight
    kActive(QPalette::HighlightedText),   // clHighlightText
    kActive(QPalette::Window),            // clBtnFace
    kActive(QPalette::Dark),              // clBtnShadow
    {QPalette::Disabled, QPalette::Text}, // clGrayText
    kActive(QPalette::ButtonText),        // clBtnText
    kActive(QPalette::WindowText),        // clInactiveCaptionText
    kActive(QPalette::Light),             // clBtnHighlight
    kActive(QPalette::Shadow),            // cl3DDkShadow
    kActive(QPalette::Midlight),          // cl3DLight
    kActive(QPalette::ToolTipText),       // clInfoText
    kActive(QPalette::ToolTipBase),       // clInfoBk
    kActive(QPalette::Window),            // (unused index)
    kActive(QPalette::Link),              // clHotLight
    kActive(QPalette::Highlight),         // clGradientActiveCaption
    kActive(QPalette::Window),            // clGradientInactiveCaption
    kActive(QPalette::Highlight),         // clMenuHighlight
    kActive(QPalette::Window),            // clMenuBar
};

// Classic system colours by index (0x00BBGGRR), as a default desktop shows them.
constexpr std::array<std::uint32_t, 31> kSystemColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x544E43, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0};

// Searched in order with a case-insensitive comparison, and the first match wins; colour and
// character-set names share one table.
constexpr std::pair<const char*, int> kIdents[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clBtnHighlight", clBtnHighlight},
    {"clInfoBk", clInfoBk},
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
};

} // namespace

// Only later conversions are affected; QColors already returned keep their values.
void SetSystemColorsFollowPalette(bool Follow) {
    gSystemColorsFollowPalette = Follow;
}

// For a system colour only the low byte counts. For example, 0x80000005 gives index 5 (clWindow):
// the palette's Base colour when following, otherwise 0xFFFFFF, which is white.
QColor ColorToQColor(TColor Color) {
    auto bgr = static_cast<std::uint32_t>(Color);
    if ((bgr & 0x80000000u) != 0) {
        const std::uint32_t index = bgr & 0xFFu;
        if (gSystemColorsFollowPalette && index < kPaletteColors.size() && qGuiApp != nullptr) {
            const TPaletteColor entry = kPaletteColors.at(index);
            return QGuiApplication::palette().color(entry.Group, entry.Role);
        }
        // Also reached when no application exists or the index has no palette entry; an index of
        // 31 or more gives black.
        bgr = index < kSystemColors.size() ? kSystemColors.at(index) : 0;
    }
    // Example: 0x0000FF unpacks to red 255, green 0, blue 0; the top byte is ignored here.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// Alpha is dropped, and the top bit is never set, so the result is always a direct colour.
TColor QColorToColor(const QColor& Color) {
    return static_cast<TColor>(Color.red() | (Color.green() << 8) | (Color.blue() << 16));
}

std::optional<int> IdentToInt(const QString& Ident) {
    for (const auto& [name, value] : kIdents) {
        if (Ident.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    // Reached when no name matches, including for an empty string.
    return std::nullopt;
}
