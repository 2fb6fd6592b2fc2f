// The hub board page's parked panels, which wait for their popups without costing a widget at
// start-up, and get hidden ones at the first idle moment after the first paint.

#include "BackendProbe.h"
#include "HubPage.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Counts the times a widget is shown in a given window.
class ShownInWindow : public QObject {
public:
    explicit ShownInWindow(const QWidget* Window) : FWindow(Window) {}
    int Count = 0;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Show && static_cast<QWidget*>(Watched)->window() == FWindow) {
            ++Count;
        }
        return false;
    }

private:
    const QWidget* FWindow;
};

std::vector<TWinControl*> ParkedPanels(const TMainForm& Form) {
    return {Form.USBUpstreamPanel, Form.LEDUpstreamPanel, Form.DCInPanel, Form.USBDownstreamPanel,
            Form.LEDDownstreamPanel};
}

} // namespace

// The page's parked panels and its selection box cost no widget at start-up. At the first idle
// moment after the first paint they get theirs, hidden where they wait and without a native
// window, so that a first popup only has to show them; a popup then takes its panel along.
TEST(LazyHandleHubPage, ParkedPanelsGetHiddenWidgetsAfterTheFirstPaint) {
    {
        TMainForm shown(nullptr);
        shown.Show();
        for (TWinControl* c : ParkedPanels(shown)) {
            EXPECT_FALSE(BackendProbe::HasWidget(c))
                << "before the first paint: " << qPrintable(c->Name());
        }
        EXPECT_FALSE(BackendProbe::HasWidget(shown.DCInCombo)) << "before the first paint";
    }

    HubPage page;
    TMainForm& form = *page.Form;
    const QWidget* mainWindow = BackendProbe::Widget(&form)->window();
    for (TWinControl* c : ParkedPanels(form)) {
        ASSERT_TRUE(BackendProbe::HasWidget(c)) << "after it: " << qPrintable(c->Name());
        const QWidget* parked = BackendProbe::Widget(c);
        EXPECT_TRUE(parked->isHidden()) << qPrintable(c->Name());
        EXPECT_EQ(parked->window(), mainWindow) << qPrintable(c->Name());
        EXPECT_FALSE(parked->testAttribute(Qt::WA_NativeWindow)) << qPrintable(c->Name());
    }
    ASSERT_TRUE(BackendProbe::HasWidget(form.DCInCombo));
    EXPECT_FALSE(BackendProbe::ComboBox(form.DCInCombo)->isVisible());

    // Shown only once it is in its popup: never on the main window, under the mouse there.
    QWidget* panel = BackendProbe::Widget(form.DCInPanel);
    ShownInWindow onMainWindow(mainWindow);
    panel->installEventFilter(&onMainWindow);
    page.MoveOnto(form.DCInHighlight);
    TPopupForm* popup = page.Popup(Spot::DCPower);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Visible());
    EXPECT_EQ(onMainWindow.Count, 0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), BackendProbe::Widget(popup));
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 176, 176));
    QComboBox* box = BackendProbe::ComboBox(form.DCInCombo);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parentWidget(), panel);
    EXPECT_EQ(box->geometry(), QRect(8, 152, 160, 21));
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(0), "Bus Powered");
    EXPECT_EQ(box->itemText(2), "Power Jack");
    for (TWinControl* c : ParkedPanels(form)) {
        if (c != form.DCInPanel) {
            EXPECT_FALSE(BackendProbe::Widget(c)->isVisible()) << qPrintable(c->Name());
            EXPECT_EQ(BackendProbe::Widget(c)->window(), mainWindow) << qPrintable(c->Name());
        }
    }
}
