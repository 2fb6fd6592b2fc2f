// Activation in the classic order: the form that loses activation hears WM_ACTIVATE before
// the one that gains it; the screen knows the active form; OnActivate and OnDeactivate fire
// even for a form class that handles WM_ACTIVATE completely itself.

#include "BackendProbe.h"
#include "TestSupport.h"
#include "controls/TForm.h"
#include "system/TScreen.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class LoggingForm : public TForm {
public:
    LoggingForm(const QString& Name, QStringList& Log, bool SwallowActivate)
        : TForm(nullptr), FLog(Log), FSwallowActivate(SwallowActivate) {
        SetName(Name);
        OnActivate = [this](TObject*) {
            FLog.append(this->Name() + QStringLiteral(":OnActivate"));
        };
        OnDeactivate = [this](TObject*) {
            FLog.append(this->Name() + QStringLiteral(":OnDeactivate"));
        };
    }

    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_ACTIVATE) {
            FLog.append(Name() + (Message.WParam == WA_INACTIVE ? QStringLiteral(":inactive")
                                                                : QStringLiteral(":active")));
            if (FSwallowActivate) {
                return; // handled completely here
            }
        }
        TForm::WndProc(Message);
    }

private:
    QStringList& FLog;
    bool FSwallowActivate;
};

} // namespace

TEST(Activation, LoserHearsBeforeWinnerAndScreenFollows) {
    QStringList log;
    LoggingForm a(QStringLiteral("A"), log, false);
    LoggingForm b(QStringLiteral("B"), log, true);
    BackendProbe::Activate(&a, true);
    EXPECT_EQ(Screen->ActiveForm(), &a);
    log.clear();

    // Qt may report the gain before the loss; the loser still hears first.
    BackendProbe::Activate(&b, true);
    BackendProbe::Activate(&a, false);
    EXPECT_EQ(log, QStringList({"A:inactive", "A:OnDeactivate", "B:active", "B:OnActivate"}));
    EXPECT_FALSE(a.Active());
    EXPECT_TRUE(b.Active());
    EXPECT_EQ(Screen->ActiveForm(), &b);

    log.clear();
    BackendProbe::Activate(&b, false); // another program's window became active
    EXPECT_EQ(log, QStringList({"B:inactive", "B:OnDeactivate"}));
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
}
