/*
 * Tests three ownership rules. Names must be unique among an owner's components without regard to
 * case, and must be well formed. An owner destroys its remaining components in reverse creation
 * order. NamePath joins the names up the owner chain with dots.
 */
#include "base/TComponent.h"
#include "system/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(TComponent, NamesAreUniqueAmongTheOwnersComponentsWithoutRegardToCase) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName(QStringLiteral("Button1"));
    auto* b = new TComponent(&owner);
    // A clash that differs only in case throws, and b keeps its empty name.
    EXPECT_THROW(b->SetName(QStringLiteral("BUTTON1")), EComponentError);
    EXPECT_TRUE(b->Name().isEmpty());
    a->SetName(QStringLiteral("button1")); // its own name in another case is fine
    EXPECT_EQ(owner.FindComponent(QStringLiteral("BUTTON1")), a);
    // A name may not start with a digit or contain a space.
    EXPECT_THROW(b->SetName(QStringLiteral("1abc")), EComponentError);
    EXPECT_THROW(b->SetName(QStringLiteral("a b")), EComponentError);
}

TEST(TComponent, OwnerDestroysItsComponentsLastCreatedFirst) {
    // Static, so the local struct's destructor can reach it without a capture. It is cleared
    // first, so a repeated run starts empty.
    static QStringList gone;
    struct Tracked : TComponent {
        using TComponent::TComponent;
        ~Tracked() override { gone.append(Name()); }
    };
    gone.clear();
    {
        TComponent owner(nullptr);
        for (const char* name : {"A", "B", "C"}) {
            (new Tracked(&owner))->SetName(QString::fromLatin1(name));
        }
        // B's deletion comes first. The owner then destroys C before A when it goes out of scope,
        // which gives the order B, C, A.
        delete owner.FindComponent(QStringLiteral("B")); // leaves its owner's list
        EXPECT_EQ(owner.ComponentCount(), 2);
    }
    EXPECT_EQ(gone, QStringList({"B", "C", "A"}));
}

TEST(TComponent, NamePathGoesUpTheOwners) {
    TComponent root(nullptr);
    root.SetName(QStringLiteral("MainForm"));
    auto* child = new TComponent(&root);
    child->SetName(QStringLiteral("Panel1"));
    auto* grandchild = new TComponent(child);
    grandchild->SetName(QStringLiteral("Label1"));
    EXPECT_EQ(grandchild->NamePath(), "MainForm.Panel1.Label1");
}
