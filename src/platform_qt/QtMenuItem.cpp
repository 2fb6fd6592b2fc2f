#include "QtMenuItem.h"

#include "controls/TMenuItem.h"
#include "system/ExceptionBoundary.h"
#include "system/TextCatalog.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

QtMenuItem::QtMenuItem(TMenuItem* Item) : FItem(Item), FAction(std::make_unique<QAction>()) {
    QObject::connect(FAction.get(), &QAction::triggered, Item, [this] {
        // Qt toggles a checkable action by itself; the mark is the program's to set.
        FAction->setChecked(FChecked);
        Guarded(FItem, [this] { FItem->Chosen(WSMenuItem::Key()); });
    });
}

QtMenuItem::~QtMenuItem() {
    // Qt may still be inside this action's menu; let it finish before the menu goes.
    if (FSubMenu) {
        FSubMenu.release()->deleteLater();
    }
}

void QtMenuItem::SetCaption(const QString& Caption) {
    FCaption = Caption;
    FAction->setSeparator(Caption == QLatin1String("-"));
    const QString shown = TextCatalog::Shown(Caption);
    FAction->setText(shown);
    if (FSubMenu) {
        FSubMenu->setTitle(shown);
    }
}

void QtMenuItem::SetChecked(bool Checked) {
    FChecked = Checked;
    // Only a checked item is checkable: an unchecked one shows no mark, not an empty box, the
    // same before and after it was checked once.
    if (Checked) {
        FAction->setCheckable(true);
        FAction->setChecked(true);
    } else {
        FAction->setChecked(false);
        FAction->setCheckable(false);
    }
}

void QtMenuItem::SetEnabled(bool Enabled) {
    FAction->setEnabled(Enabled);
}

void QtMenuItem::SetVisible(bool Visible) {
    FAction->setVisible(Visible);
}

void QtMenuItem::InsertChild(WSMenuItem* ChildItem, WSMenuItem* BeforeItem) {
    auto* child = static_cast<QtMenuItem*>(ChildItem);
    auto* before = static_cast<QtMenuItem*>(BeforeItem);
    const auto at = std::find(FChildren.begin(), FChildren.end(), before);
    FChildren.insert(at, child);
    if (QWidget* container = ChildContainer()) {
        container->insertAction(before != nullptr ? before->Action() : nullptr, child->Action());
    }
}

void QtMenuItem::RemoveChild(WSMenuItem* ChildItem) {
    auto* child = static_cast<QtMenuItem*>(ChildItem);
    FChildren.erase(std::remove(FChildren.begin(), FChildren.end(), child), FChildren.end());
    if (QWidget* container = ChildContainer()) {
        container->removeAction(child->Action());
    }
}

QWidget* QtMenuItem::ChildContainer() {
    if (FContainer != nullptr) {
        return FContainer;
    }
    if (FIsRoot) {
        return nullptr; // a main menu not shown on a form
    }
    if (!FSubMenu) {
        FSubMenu = std::make_unique<QMenu>(TextCatalog::Shown(FCaption));
        FAction->setMenu(FSubMenu.get());
    }
    return FSubMenu.get();
}

void QtMenuItem::AttachContainer(QWidget* Container) {
    if (FContainer != nullptr) {
        for (QtMenuItem* child : FChildren) {
            FContainer->removeAction(child->Action());
        }
    }
    FContainer = Container;
    if (Container != nullptr) {
        for (QtMenuItem* child : FChildren) {
            Container->addAction(child->Action());
        }
    }
}
