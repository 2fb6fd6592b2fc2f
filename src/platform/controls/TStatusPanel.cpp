/*
 * Keeps the properties of one status-bar panel. Each setter stores a new value and calls Changed
 * only when it differs, so writing an equal value notifies nobody. Assign copies another
 * TStatusPanel's properties through those setters and throws EInvalidOperation for any other item
 * kind.
 */
#include "controls/TStatusPanel.h"

#include "system/Exception.h"

void TStatusPanel::SetText(const QString& Value) {
    if (Value != FText) {
        FText = Value;
        Changed();
    }
}

void TStatusPanel::SetWidth(int Value) {
    if (Value != FWidth) {
        FWidth = Value;
        Changed();
    }
}

void TStatusPanel::SetBevel(TStatusPanelBevel Value) {
    if (Value != FBevel) {
        FBevel = Value;
        Changed();
    }
}

void TStatusPanel::SetAlignment(TAlignment Value) {
    if (Value != FAlignment) {
        FAlignment = Value;
        Changed();
    }
}

void TStatusPanel::Assign(const TCollectionItem& Source) {
    const auto* panel = qobject_cast<const TStatusPanel*>(&Source);
    if (panel == nullptr) {
        throw EInvalidOperation(QStringLiteral("Cannot assign a %1 to a TStatusPanel")
                                    .arg(QLatin1String(Source.metaObject()->className())));
    }
    // Because this goes through the setters, Changed runs once for each property that actually
    // differs.
    SetText(panel->FText);
    SetWidth(panel->FWidth);
    SetBevel(panel->FBevel);
    SetAlignment(panel->FAlignment);
}
