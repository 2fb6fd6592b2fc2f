#pragma once
// A menu command or submenu. The items form a model (caption with "&" marks, check mark,
// enabled, visible, OnClick, children in order) that the widget set's menu item (WSMenuItem)
// mirrors into the toolkit's menus. An item owns nothing of its children: they are components of
// their Owner. A parent item that goes away first destroys its children.

#include "base/Badge.h"
#include "base/TComponent.h"

#include <QString>
#include <memory>
#include <vector>

class TForm;
class TMainMenu;
class WSMenuItem;

class TMenuItem : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE SetRadioItem)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    // The check mark changes only here: choosing the command does not toggle it.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) { FRadioItem = Value; }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value) { FGroupIndex = Value; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int Index) const { return FItems.at(Index); }
    TMenuItem* Parent() const { return FParent; }
    int IndexOf(const TMenuItem* Item) const;
    int MenuIndex() const { return FParent != nullptr ? FParent->IndexOf(this) : -1; }
    void Add(TMenuItem* Item) { Insert(Count(), Item); }
    // The item appears in a shown menu at its position at once.
    void Insert(int Index, TMenuItem* Item);
    void Remove(TMenuItem* Item);
    // Finds a child by its caption without "&" marks, whatever the case.
    TMenuItem* Find(const QString& ACaption) const;
    // Finds a child whose caption is exactly ACaption, "&" marks and case included.
    TMenuItem* FindExact(const QString& ACaption) const;

    void SetParentComponent(TComponent* Value) override;

    // Runs the command: calls OnClick.
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent GetOnClick() const { return OnClick; }
    void SetOnClick(TNotifyEvent Value) { OnClick = std::move(Value); }

    // Entry point of the item's widget-set object: the user chose the command.
    void Chosen(Badge<WSMenuItem>);
    // The widget-set object, for the back end's probe of the toolkit's menus.
    WSMenuItem* Handle(Badge<WSMenuItem>) const { return FHandle.get(); }
    // The widget-set object, for the form that shows the menu and the main menu that holds it.
    WSMenuItem* Handle(Badge<TForm>) const { return FHandle.get(); }
    WSMenuItem* Handle(Badge<TMainMenu>) const { return FHandle.get(); }

private:
    WSMenuItem* Handle() const { return FHandle.get(); }

    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    QString FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FRadioItem = false;
    int FGroupIndex = 0;
    std::unique_ptr<WSMenuItem> FHandle;
};
