/*
 * Every edit, even Clear of an empty list or SetStrings with the same lines, changes or replaces
 * the list and then calls OnChange once.
 */
#include "base/TStrings.h"

#include "base/CallEvent.h"
void TStrings::SetStrings(const QStringList& Value) {
    FStrings = Value;
    Changed();
}

void TStrings::Add(const QString& S) {
    FStrings.append(S);
    Changed();
}

void TStrings::Insert(int Index, const QString& S) {
    FStrings.insert(Index, S);
    Changed();
}

void TStrings::Delete(int Index) {
    FStrings.removeAt(Index);
    Changed();
}

void TStrings::Clear() {
    FStrings.clear();
    Changed();
}

void TStrings::Changed() {
    CallEvent(OnChange, this);
}
