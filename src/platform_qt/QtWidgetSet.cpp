#include "QtWidgetSet.h"

#include "QtApplication.h"
#include "QtButton.h"
#include "QtComboBox.h"
#include "QtForm.h"
#include "QtMemo.h"
#include "QtMenuItem.h"
#include "QtRichEdit.h"
#include "QtStatusBar.h"
#include "RegisterQtWidgetSet.h"
#include "controls/TForm.h"
#include "controls/TMemo.h"
#include "controls/TRichEdit.h"
#include "controls/TStatusBar.h"
#include "graphics/TFont.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

std::unique_ptr<WSWinControl> QtWidgetSet::CreateWinControl(TWinControl* Control) {
    return std::make_unique<QtWinControl>(Control);
}

std::unique_ptr<WSForm> QtWidgetSet::CreateForm(TForm* Form) {
    return std::make_unique<QtForm>(Form);
}

std::unique_ptr<WSButton> QtWidgetSet::CreateButton(TButton* Button) {
    return std::make_unique<QtButton>(Button);
}

std::unique_ptr<WSMemo> QtWidgetSet::CreateMemo(TMemo* Memo) {
    return std::make_unique<QtMemo>(Memo);
}

std::unique_ptr<WSRichEdit> QtWidgetSet::CreateRichEdit(TRichEdit* RichEdit) {
    return std::make_unique<QtRichEdit>(RichEdit);
}

std::unique_ptr<WSComboBox> QtWidgetSet::CreateComboBox(TComboBox* ComboBox) {
    return std::make_unique<QtComboBox>(ComboBox);
}

std::unique_ptr<WSStatusBar> QtWidgetSet::CreateStatusBar(TStatusBar* StatusBar) {
    return std::make_unique<QtStatusBar>(StatusBar);
}

std::unique_ptr<WSMenuItem> QtWidgetSet::CreateMenuItem(TMenuItem* Item) {
    return std::make_unique<QtMenuItem>(Item);
}

std::unique_ptr<WSApplication> QtWidgetSet::CreateApplication(TApplication* Application,
                                                              const QString& ProgramName) {
    return std::make_unique<QtApplication>(Application, ProgramName);
}

void QtWidgetSet::SetTabChain(const std::vector<WSWinControl*>& Chain) {
    QtWinControl::SetTabChain(Chain);
}

// Widgets of the kinds, in a parent that is never shown and goes at the end: polishing and
// measuring them fills the style's caches. Text drawn into an image in the fonts loads them and
// renders their glyphs into the caches that windows paint from. Painting the widgets themselves
// would give their parent a native window, so they are only measured. A control whose font was
// never set shows in the toolkit's own, so both fonts are readied.
void QtWidgetSet::PrepareFirstControls(const TFont& Font) {
    static const QString sample =
        QStringLiteral(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                       "abcdefghijklmnopqrstuvwxyz{|}~");
    QWidget host;
    const QPushButton button(QStringLiteral("Done"), &host);
    const QPlainTextEdit text(QStringLiteral("Done"), &host);
    QImage image(600, 40, QImage::Format_RGB32);
    for (const QFont& font : {QApplication::font(), Font.ToQFont()}) {
        host.setFont(font);
        for (const QWidget* control :
             {static_cast<const QWidget*>(&button), static_cast<const QWidget*>(&text)}) {
            control->ensurePolished();
            (void)control->sizeHint();
        }
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, sample);
    }
}

void RegisterQtWidgetSet() {
    RegisterWidgetSet(std::make_unique<QtWidgetSet>());
}
