/*
 * Changes font fields and fires OnChange only when a value really differs. Assign copies
 * everything and fires once. Size converts between points and the pixel Height at 96 pixels per
 * inch, and ToQFont builds the Qt font used for drawing and measuring.
 */
#include "graphics/TFont.h"

#include "base/CallEvent.h"
#include "graphics/FontMapping.h"

#include <cstdlib>

void TFont::SetName(const QString& Value) {
    if (Value != FName) {
        FName = Value;
        Changed();
    }
}

void TFont::SetHeight(int Value) {
    if (Value != FHeight) {
        FHeight = Value;
        Changed();
    }
}

int TFont::Size() const {
    // Only the magnitude of Height is used. For example, Height -11 gives 11 × 72 / 96 = 8.25,
    // which rounds to 8 points.
    return Round(std::abs(FHeight) * 72.0 / 96.0);
}

void TFont::SetSize(int Value) {
    // The height is stored as negative. For example, 8 points gives -round(10.67) = -11.
    SetHeight(-Round(Value * 96.0 / 72.0));
}

void TFont::SetColor(TColor Value) {
    if (Value != FColor) {
        FColor = Value;
        Changed();
    }
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value != FStyle) {
        FStyle = Value;
        Changed();
    }
}

void TFont::Assign(const TFont& Source) {
    FName = Source.FName;
    FHeight = Source.FHeight;
    FColor = Source.FColor;
    FCharset = Source.FCharset;
    FStyle = Source.FStyle;
    // OnChange fires even when nothing differed.
    Changed();
}

QFont TFont::ToQFont() const {
    const FontMapping::TFontChoice choice = FontMapping::ChooseFamily(FName);
    QFont font(choice.Family);
    font.setStyleHint(choice.Hint);
    // The sign of Height is dropped here, and the size is at least 1 pixel, so a zero height still
    // makes a usable font.
    font.setPixelSize(std::max(1, std::abs(FHeight)));
    font.setBold(FStyle.testFlag(Vcl::fsBold));
    font.setItalic(FStyle.testFlag(Vcl::fsItalic));
    font.setUnderline(FStyle.testFlag(Vcl::fsUnderline));
    font.setStrikeOut(FStyle.testFlag(Vcl::fsStrikeOut));
    return font;
}

void TFont::Changed() {
    CallEvent(OnChange, this);
}
