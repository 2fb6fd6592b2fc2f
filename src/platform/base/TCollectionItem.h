#pragma once
// One item of a TCollection: an object with published properties that belongs to its
// collection, which creates and destroys it. A changed item tells its collection.

#include <QObject>

class TCollection;

class TCollectionItem : public QObject {
    Q_OBJECT

public:
    explicit TCollectionItem(TCollection* Collection) : FCollection(Collection) {}
    TCollectionItem(const TCollectionItem&) = delete;
    TCollectionItem& operator=(const TCollectionItem&) = delete;

    TCollection* Collection() const { return FCollection; }
    // The position in the collection.
    int Index() const;
    // Takes the published values of an item of the same class.
    virtual void Assign(const TCollectionItem& Source) = 0;

protected:
    void Changed();

private:
    TCollection* FCollection;
};
