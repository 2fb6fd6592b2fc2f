#pragma once
// A drop-down selection box over a native widget (the widget set's WSComboBox).
//
// Style: csDropDownList lets the user only pick an item; csDropDown and csSimple give an
// editable box (csSimple has no list that stays open here: it behaves as csDropDown). The
// owner-drawn styles are refused, since nothing here draws items.
//
// ItemIndex is -1 when nothing is selected. Setting it from code raises no OnChange; an index
// outside the list selects nothing. A choice by the user (mouse in the list, arrow keys,
// Home/End, typing an item's first letter) raises OnChange once, after ItemIndex and Text
// have the new value; so does editing the text of an editable box. When Items change, the
// selection keeps its index while that is still in the list and otherwise goes to the last
// item (nothing when the list is empty), again without OnChange. While a layout is read,
// ItemIndex and Text wait for the items and take effect in Loaded.
//
// ItemHeight is the height of each row of the drop-down list; the closed box is always
// ItemHeight + 8 pixels high (a selection field of ItemHeight + 2 in a 3-pixel frame), which
// gives the classic 21 for the default 13. Whatever height is asked for, that one is kept.
//
// Owns the string list behind Items; setting Items copies the given list.

#include "base/TStrings.h"
#include "controls/TWinControl.h"

#include <memory>
#include <optional>

class WSComboBox;

class TComboBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(Vcl::TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(TNotifyEvent OnChange READ GetOnChange WRITE SetOnChange)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(Vcl::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)

public:
    static constexpr int kFrameHeight = 8;

    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TComboBoxStyle Style() const { return FStyle; }
    // Refuses the owner-drawn styles with EInvalidOperation.
    void SetStyle(TComboBoxStyle Value);
    TStrings* Items() const { return FItems.get(); }
    // Copies the strings; the caller keeps its list. No list leaves the box empty.
    void SetItems(TStrings* Value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int ItemHeight() const { return FItemHeight; }
    // At least 1; anything less is refused with EInvalidOperation.
    void SetItemHeight(int Value);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value);
    // The selected item's text, or in an editable box what the edit field shows.
    QString Text() const;
    // Selects the first item with this text (case ignored); an editable box shows the text
    // even when no item has it.
    void SetText(const QString& Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;

    TNotifyEvent OnChange;
    TNotifyEvent GetOnChange() const { return OnChange; }
    void SetOnChange(TNotifyEvent Value) { OnChange = std::move(Value); }

    // Entry points of the back end: the user moved the selection, chose an item, or edited
    // the text of an editable box.
    void UserSelectionMoved(Badge<WSComboBox>, int Index);
    void UserChose(Badge<WSComboBox>, int Index);
    void UserEdited(Badge<WSComboBox>);

protected:
    // Calls OnChange.
    virtual void Change();
    std::unique_ptr<WSWinControl> CreateWidgetSetObject() override;
    void PushStateToHandle() override;

private:
    void ItemsChanged();
    int ClosedHeight() const { return FItemHeight + kFrameHeight; }

    std::unique_ptr<TStrings> FItems;
    WSComboBox* FBox = nullptr; // the handle, as a combo box's
    TComboBoxStyle FStyle = csDropDown;
    int FItemIndex = -1;
    int FItemHeight = 13;
    int FDropDownCount = 8;
    // Asked for while a layout is read, before the items are there.
    std::optional<int> FPendingIndex;
    std::optional<QString> FPendingText;
    // The text set in an editable box's field before its window was made; a later choice of
    // item replaces it, as it would the field's.
    std::optional<QString> FUnshownText;
};
