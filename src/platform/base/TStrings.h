#pragma once
// A list of strings, as controls own it behind properties such as Lines and Items.

#include "base/Types.h"

#include <QObject>
#include <QStringList>

class TStrings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)

public:
    TStrings() = default;

    const QStringList& Strings() const { return FStrings; }
    void SetStrings(const QStringList& Value);
    void Assign(const TStrings& Source) { SetStrings(Source.FStrings); }

    int Count() const { return static_cast<int>(FStrings.size()); }
    const QString& operator[](int Index) const { return FStrings.at(Index); }
    void Add(const QString& S);
    void Insert(int Index, const QString& S);
    void Delete(int Index);
    void Clear();
    // The lines joined by line breaks, as a text box shows them.
    QString Text() const { return FStrings.join(u'\n'); }

    TNotifyEvent OnChange;

private:
    void Changed();

    QStringList FStrings;
};
