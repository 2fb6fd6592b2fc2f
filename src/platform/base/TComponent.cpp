/*
 * Keeps the ownership tree: each component holds raw pointers to the components it owns and a
 * pointer back to its owner, and destroying one deletes its owned components, last first, before
 * it leaves its own owner. InsertComponent, RemoveComponent and DestroyComponents change both
 * sides together. They also keep names unique within one owner, compared case-insensitively, and
 * send Notification to the components left behind. The csDestroying flag, set first in the
 * destructor, stops RemoveComponent in a dying owner from notifying anyone.
 */
#include "base/TComponent.h"

#include "system/Exception.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr) {
        AOwner->InsertComponent(this);
    }
}

TComponent::~TComponent() {
    FComponentState |= csDestroying;
    DestroyComponents();
    if (FOwner != nullptr) {
        FOwner->RemoveComponent(this);
    }
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        // Popped and unowned before delete, so the child's destructor does not come back through
        // RemoveComponent; the siblings still held are told first, so they can drop references to
        // it.
        TComponent* last = FComponents.back();
        FComponents.pop_back();
        last->FOwner = nullptr;
        for (TComponent* other : FComponents) {
            other->Notification(last, true);
        }
        delete last;
    }
}

void TComponent::InsertComponent(TComponent* AComponent) {
    // A component has one owner: moving it removes it from the old owner first, which may notify
    // that owner's other components.
    if (AComponent->FOwner != nullptr) {
        AComponent->FOwner->RemoveComponent(AComponent);
    }
    // Empty names never clash; a named one must be new here, and ValidateRename throws before the
    // list changes.
    if (!AComponent->FName.isEmpty()) {
        ValidateRename(AComponent->FName);
    }
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    const auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    // A component not owned here, or already removed, leaves everything as it was.
    if (it == FComponents.end()) {
        return;
    }
    FComponents.erase(it);
    AComponent->FOwner = nullptr;
    if (!IsDestroying()) {
        for (TComponent* other : FComponents) {
            other->Notification(AComponent, true);
        }
        Notification(AComponent, true);
    }
}

TComponent* TComponent::FindComponent(const QString& AName) const {
    // An empty name matches nothing, so unnamed components are never found.
    if (AName.isEmpty()) {
        return nullptr;
    }
    for (TComponent* c : FComponents) {
        if (c->FName.compare(AName, Qt::CaseInsensitive) == 0) {
            return c;
        }
    }
    return nullptr;
}

void TComponent::ValidateRename(const QString& NewName) const {
    if (FindComponent(NewName) != nullptr) {
        throw EComponentError(QStringLiteral("A component named %1 already exists").arg(NewName));
    }
}

void TComponent::SetName(const QString& NewName) {
    if (NewName == FName) {
        return;
    }
    // Empty passes so that a name can be cleared; otherwise a letter or underscore, then letters,
    // digits or underscores: "_a1" passes, "1a" and "a-b" throw.
    static const auto isIdentifier = [](const QString& s) {
        if (s.isEmpty()) {
            return true;
        }
        if (!(s[0].isLetter() || s[0] == u'_')) {
            return false;
        }
        return std::all_of(s.begin(), s.end(),
                           [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
    };
    if (!isIdentifier(NewName)) {
        throw EComponentError(QStringLiteral("\"%1\" is not a valid component name").arg(NewName));
    }
    // A change only of case skips the owner's check: renaming "Button1" to "BUTTON1" would
    // otherwise find this very component and throw.
    if (FOwner != nullptr && FName.compare(NewName, Qt::CaseInsensitive) != 0) {
        FOwner->ValidateRename(NewName);
    }
    FName = NewName;
    setObjectName(NewName);
}

void TComponent::SetLoading(bool Loading) {
    FComponentState.setFlag(csLoading, Loading);
}

void TComponent::SetParentComponent(TComponent* /*Value*/) {}

void TComponent::Loaded() {
    FComponentState.setFlag(csLoading, false);
}

void TComponent::Notification(TComponent* /*AComponent*/, bool /*Removing*/) {}

QString TComponent::NamePath() const {
    // An unnamed button owned by MainForm gives "MainForm.<TButton>"; an unnamed owner adds only
    // its dot.
    QString path = FName.isEmpty() ? QStringLiteral("<%1>").arg(metaObject()->className()) : FName;
    for (const TComponent* o = FOwner; o != nullptr; o = o->FOwner) {
        path.prepend(o->FName + u'.');
    }
    return path;
}
