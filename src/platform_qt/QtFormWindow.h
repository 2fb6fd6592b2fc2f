#pragma once
// The top-level Qt window behind a form: its client widget, below a menu bar when the form has a
// menu. It reports size, position, activation, state and close requests back to its form.

#include <QWidget>

class QMenuBar;
class QtForm;
class TForm;

class QtFormWindow : public QWidget {
public:
    QtFormWindow(QtForm* Handle, TForm* Form, QWidget* Client);
    QMenuBar* MenuBar();
    void SetMenuBarShown(bool Shown);
    bool MenuBarShown() const;
    // Places the menu bar and client widget for the current window size.
    void LayoutChildren();
    // Shown, and not yet exposed since (a window paints as it is exposed): the loop is not
    // idle while a window waits for its first paint.
    bool AwaitingFirstPaint();
    // The menu bar's height while it is shown, else 0.
    int MenuBarHeight() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    static int StyleMenuBarHeight();
    bool IsMainForm() const;
    void PaintUnseen();
    QRegion ControlsRegion() const;

    QtForm* FHandle;
    TForm* FForm;
    QWidget* FClient;
    QMenuBar* FMenuBar = nullptr;
    bool FAwaitingFirstPaint = false;
    bool FFirstFramePainted = false;
};
