/*
 * Its handlers are invokable and its members are properties, so a layout can name them. Every
 * handler goes through Record, which leaves Calls in the order the handlers ran.
 */
#pragma once
// A form for reading layouts with radio panels and jumpers: it binds two members and records
// which handlers ran, with whom as Sender.

#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "controls/TForm.h"

#include <QStringList>

class TJumperTestForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TRadioPanel* Panel1 MEMBER Panel1)
    Q_PROPERTY(TThreeJumper* Jumper1 MEMBER Jumper1)

public:
    explicit TJumperTestForm(TComponent* AOwner = nullptr) : TForm(AOwner) {}

    TRadioPanel* Panel1 = nullptr;
    TThreeJumper* Jumper1 = nullptr;
    QStringList Calls;

    Q_INVOKABLE void JumperClick(TObject* Sender) { Record(QStringLiteral("JumperClick"), Sender); }
    Q_INVOKABLE void PanelActivate(TObject* Sender) {
        Record(QStringLiteral("PanelActivate"), Sender);
    }
    Q_INVOKABLE void PanelDeactivate(TObject* Sender) {
        Record(QStringLiteral("PanelDeactivate"), Sender);
    }
    Q_INVOKABLE void PanelRadioChange(TObject* Sender) {
        Record(QStringLiteral("PanelRadioChange"), Sender);
    }

private:
    // Appends entries such as "JumperClick:Jumper1"; a sender that is null or not a component
    // shows as "?".
    void Record(const QString& What, TObject* Sender) {
        const auto* component = qobject_cast<TComponent*>(Sender);
        Calls.append(What + u':' +
                     (component != nullptr ? component->Name() : QStringLiteral("?")));
    }
};
