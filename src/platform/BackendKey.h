#pragma once
// Entry points through which the back end reports toolkit events take this key. Only the
// back-end classes can make one, so the kit cannot call those entry points.

class BackendKey {
    BackendKey() = default;

    friend class QtWidgetHost;
    friend class QtWinControl;
    friend class QtFormWindow;
    friend class QtForm;
    friend class QtMenuItem;
    friend class QtApplication;
    friend class QtComboBox;
    friend class QtEnterLeave;
    friend class QtButton;
    friend class QtMemo;
    friend class QtRichEdit;
    friend class QtAccessibility;
    // The unit tests reach the back end through this one class of theirs.
    friend class BackendProbe;
};
