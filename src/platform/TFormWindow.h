#pragma once
// The top-level Qt window behind a form: a menu bar above the form's client widget. It
// reports size, position, activation and close requests back to its form.

#include <QWidget>

class QMenuBar;
class TForm;

class TFormWindow : public QWidget {
    Q_OBJECT

public:
    TFormWindow(TForm* Form, QWidget* Client);
    QMenuBar* MenuBar() const { return FMenuBar; }
    void SetMenuBarShown(bool Shown);
    int MenuBarHeight() const;
    // Places the menu bar and client widget for the current window size.
    void LayoutChildren();
    // True while the platform itself changes the window, so its echo is not fed back.
    bool Syncing = false;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    TForm* FForm;
    QWidget* FClient;
    QMenuBar* FMenuBar;
};
