/*
 * Keeps items, selection, style and text in the control and mirrors them to the widget-set combo
 * box once it exists: PushStateToHandle sends everything at creation, and each setter forwards its
 * own change. While a layout is read, ItemIndex and Text are held in FPendingIndex and
 * FPendingText, because the items may not be read yet, and Loaded applies them afterward. Text
 * given to an editable box before its handle exists waits in FUnshownText, which any change of
 * items, index or style discards. The back end reports the user's picks and edits through the
 * Badge<WSComboBox> entry points.
 */
#include "controls/TComboBox.h"

#include "base/CallEvent.h"
#include "system/Exception.h"
#include "ws/WSComboBox.h"
#include "ws/WidgetSet.h"

#include <QMetaEnum>
#include <algorithm>
#include <utility>

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, THandleCreation::ByDerivedKind), FItems(std::make_unique<TStrings>()) {
    // Every change to the list, by code or by a layout, comes back through ItemsChanged.
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    // The height passed here does not matter: the SetBounds override always uses ClosedHeight().
    SetBounds(Left(), Top(), 145, ClosedHeight());
    SetTabStop(true);
}

TComboBox::~TComboBox() {
    FItems->OnChange = nullptr;
}

std::unique_ptr<WSWinControl> TComboBox::CreateWidgetSetObject() {
    std::unique_ptr<WSComboBox> box = WidgetSet::Current().CreateComboBox(this);
    FBox = box.get();
    return box;
}

void TComboBox::PushStateToHandle() {
    TWinControl::PushStateToHandle();
    // Only csDropDownList is read-only; csSimple and csDropDown let the user type.
    FBox->SetEditable(FStyle != csDropDownList);
    FBox->SetItemHeight(FItemHeight);
    FBox->SetDropDownCount(FDropDownCount);
    if (FItems->Count() > 0) {
        FBox->SetItems(FItems->Strings(), FItemIndex);
    }
    // Text set before the handle existed goes over now, unless the style became a list, and is
    // discarded either way.
    if (FUnshownText && FStyle != csDropDownList) {
        FBox->SetText(*FUnshownText);
    }
    FUnshownText.reset();
}

void TComboBox::SetStyle(TComboBoxStyle Value) {
    // Checked before the equality test, so setting an owner-drawn style always throws; the message
    // names the style by its value name.
    if (Value == csOwnerDrawFixed || Value == csOwnerDrawVariable) {
        throw EInvalidOperation(
            QStringLiteral("Combo box style %1 is not supported: nothing draws the items")
                .arg(QLatin1String(QMetaEnum::fromType<TComboBoxStyle>().valueToKey(Value))));
    }
    if (Value == FStyle) {
        return;
    }
    FStyle = Value;
    FUnshownText.reset();
    if (FBox != nullptr) {
        FBox->SetEditable(Value != csDropDownList);
        FBox->SetItemIndex(FItemIndex);
    }
}

void TComboBox::SetItems(TStrings* Value) {
    if (Value == FItems.get()) {
        return;
    }
    // Null clears the list rather than failing; any other list is copied, not adopted, so the
    // caller keeps it.
    if (Value == nullptr) {
        FItems->Clear();
        return;
    }
    FItems->Assign(*Value);
}

void TComboBox::ItemsChanged() {
    // While loading, the index is left alone, since FPendingIndex is applied in Loaded once all
    // items are in. Otherwise index 4 with the list cut to 3 items becomes 2, and an emptied list
    // gives -1.
    if (!IsLoading()) {
        // Keep the index while it is in the list, else the last item; -1 stays -1.
        FItemIndex = std::min(FItemIndex, FItems->Count() - 1);
    }
    FUnshownText.reset();
    if (FBox != nullptr) {
        FBox->SetItems(FItems->Strings(), FItemIndex);
    }
}

void TComboBox::SetItemIndex(int Value) {
    if (IsLoading()) {
        // Only the latest value is kept, and range checking waits for Loaded, when the items it
        // refers to have been read.
        FPendingIndex = Value;
        return;
    }
    // Out-of-range values, such as 5 with 3 items or -7, all mean no selection.
    const int index = Value >= 0 && Value < FItems->Count() ? Value : -1;
    if (index != FItemIndex) {
        FItemIndex = index;
        FUnshownText.reset();
        if (FBox != nullptr) {
            FBox->SetItemIndex(index);
        }
    }
}

void TComboBox::SetItemHeight(int Value) {
    // Checked before the equality test, so 0 always throws.
    if (Value < 1) {
        throw EInvalidOperation(
            QStringLiteral("Combo box ItemHeight must be at least 1, not %1").arg(Value));
    }
    if (Value == FItemHeight) {
        return;
    }
    FItemHeight = Value;
    if (FBox != nullptr) {
        FBox->SetItemHeight(Value);
    }
    // The closed height follows the item height, so the bounds are refreshed; the SetBounds
    // override supplies the height.
    SetBounds(Left(), Top(), Width(), ClosedHeight());
}

void TComboBox::SetDropDownCount(int Value) {
    if (Value != FDropDownCount) {
        FDropDownCount = Value;
        if (FBox != nullptr) {
            FBox->SetDropDownCount(Value);
        }
    }
}

QString TComboBox::Text() const {
    // A list-style box's text is its selected item and needs no handle; an editable one reads what
    // the user typed, making the handle first if none exists.
    if (FStyle == csDropDownList) {
        return FItemIndex >= 0 ? (*FItems)[FItemIndex] : QString();
    }
    const_cast<TComboBox*>(this)->HandleNeeded();
    return FBox->EditText();
}

void TComboBox::SetText(const QString& Value) {
    if (IsLoading()) {
        FPendingText = Value;
        return;
    }
    const QStringList& items = FItems->Strings();
    // Case-insensitive, first match wins: "apple" selects "Apple"; with no match the selection is
    // cleared.
    const auto found = std::find_if(items.begin(), items.end(), [&](const QString& Item) {
        return Item.compare(Value, Qt::CaseInsensitive) == 0;
    });
    SetItemIndex(found != items.end() ? static_cast<int>(found - items.begin()) : -1);
    // A list-style box shows only its selected item, so text that matched nothing is dropped.
    if (FStyle == csDropDownList) {
        return;
    }
    if (FBox != nullptr) {
        FBox->SetText(Value);
    } else {
        // Set after SetItemIndex above, which resets FUnshownText, so the waiting text is not
        // lost.
        FUnshownText = Value;
    }
}

void TComboBox::SetBounds(int ALeft, int ATop, int AWidth, int /*AHeight*/) {
    // The height argument is ignored: a closed combo box always has ClosedHeight(), whatever the
    // caller passes.
    TWinControl::SetBounds(ALeft, ATop, AWidth, ClosedHeight());
}

void TComboBox::Loaded() {
    TWinControl::Loaded();
    // exchange also empties both pending values, so a later Loaded finds nothing to apply again.
    const std::optional<int> index = std::exchange(FPendingIndex, std::nullopt);
    const std::optional<QString> text = std::exchange(FPendingText, std::nullopt);
    if (index) {
        SetItemIndex(*index);
    }
    // A stored index decides the selection; an editable box still shows its stored text.
    if (text && (!index || FStyle != csDropDownList)) {
        SetText(*text);
    }
}

void TComboBox::UserSelectionMoved(Badge<WSComboBox>, int Index) {
    // The highlight moved without a final choice: the index follows the back end's value, and no
    // OnChange runs.
    FItemIndex = Index;
}

void TComboBox::UserChose(Badge<WSComboBox>, int Index) {
    // Stored before OnChange, so the handler reads the new ItemIndex.
    FItemIndex = Index;
    Change();
}

void TComboBox::UserEdited(Badge<WSComboBox>) {
    // Typing changes only the edit text, which Text reads from the box, so nothing is stored here.
    Change();
}

void TComboBox::Change() {
    CallEvent(OnChange, this);
}
