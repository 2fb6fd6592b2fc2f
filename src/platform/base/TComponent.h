#pragma once
// Base of everything a stored layout can hold. A component is destroyed by its Owner; its
// owned components are destroyed with it, last created first.

#include "base/Types.h"

#include <QObject>
#include <QString>
#include <vector>

class TComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    // Design positions of non-visual components; they have no effect at run time.
    Q_PROPERTY(int Left READ DesignLeft WRITE SetDesignLeft)
    Q_PROPERTY(int Top READ DesignTop WRITE SetDesignTop)

public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const QString& Name() const { return FName; }
    virtual void SetName(const QString& NewName);
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }
    TComponent* Owner() const { return FOwner; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const { return FComponents.at(Index); }
    // Case-insensitive lookup among the owned components.
    TComponent* FindComponent(const QString& AName) const;

    TComponentState ComponentState() const { return FComponentState; }
    void SetLoading(bool Loading);
    bool IsLoading() const { return FComponentState.testFlag(csLoading); }
    bool IsDestroying() const { return FComponentState.testFlag(csDestroying); }

    // Where a stored layout puts a child object of this one (a control's parent, a menu's
    // item list). The default accepts none.
    virtual void SetParentComponent(TComponent* Value);
    // Called once the whole layout has been read and its references resolved.
    virtual void Loaded();

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    // The name as seen from the root of the ownership tree: "MainForm.BoardImage1".
    QString NamePath() const;

protected:
    // Destroys the owned components, last created first; a form calls it early in its
    // destructor so that its components go while it is still whole.
    void DestroyComponents();
    // Told when a component that may be referenced is going away.
    virtual void Notification(TComponent* AComponent, bool Removing);

private:
    void ValidateRename(const QString& NewName) const;

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    QString FName;
    int FTag = 0;
    int FDesignLeft = 0;
    int FDesignTop = 0;
    TComponentState FComponentState;

    int DesignLeft() const { return FDesignLeft; }
    void SetDesignLeft(int Value) { FDesignLeft = Value; }
    int DesignTop() const { return FDesignTop; }
    void SetDesignTop(int Value) { FDesignTop = Value; }
};
