#pragma once
// A form for reading layouts in tests: it records which handlers ran and binds two members.
// It needs the platform alone; Board takes any panel class a test registers.

#include "controls/TCustomPanel.h"
#include "controls/TForm.h"
#include "controls/TMainMenu.h"

#include <QStringList>

class TTestForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TCustomPanel* Board MEMBER Board)
    Q_PROPERTY(TMainMenu* Menu1 MEMBER Menu1)

public:
    explicit TTestForm(TComponent* AOwner = nullptr) : TForm(AOwner) {}

    TCustomPanel* Board = nullptr;
    TMainMenu* Menu1 = nullptr;
    QStringList Calls;

    Q_INVOKABLE void FormCreate(TObject* Sender) { Record(QStringLiteral("FormCreate"), Sender); }
    Q_INVOKABLE void ItemClick(TObject* Sender) { Record(QStringLiteral("ItemClick"), Sender); }
    // As many parameters as a notify event has, but not its sender or its result.
    Q_INVOKABLE void CountChange(int Count) { Calls.append(QString::number(Count)); }
    Q_INVOKABLE bool SenderCheck(TObject* Sender) { return Sender != nullptr; }

    void Loaded() override {
        TForm::Loaded();
        Calls.append(QStringLiteral("Loaded:") + Name());
    }

private:
    void Record(const QString& What, TObject* Sender) {
        const auto* component = qobject_cast<TComponent*>(Sender);
        Calls.append(What + u':' +
                     (component != nullptr ? component->Name() : QStringLiteral("?")));
    }
};
