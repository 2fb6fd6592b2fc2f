#pragma once
// The platform test page: the forms of one scenario, read from stored layouts, in real
// windows. Besides what the forms report themselves (see TPlatformTestPageForm), the page
// reports, whenever the message loop is about to wait, what changed since it last looked:
// "position <form> <Left> <Top>" and "focus <control>". Scenarios:
//   leave      a form holding a panel holding a button; the button and the panel report their
//              own OnMouseEnter and OnMouseLeave as "<name> OnMouseEnter" / "OnMouseLeave"
//   activation two forms A (the main form) and B side by side
//   keys       a read-only memo with the focus, an OK (Default), a Cancel (Cancel) and an Other
//              button
//   stayontop  a maximised main form and a stay-on-top tool window over it
//   placement  a form that the window manager places (poDefault), designed at 617, 533

#include "PlatformTestPageForm.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class TPlatformTestPage {
public:
    // Creates and shows the scenario's secondary forms; the application shows the main form
    // when it runs. Throws Exception for a scenario it does not know.
    explicit TPlatformTestPage(const QString& Scenario);
    ~TPlatformTestPage();
    TPlatformTestPage(const TPlatformTestPage&) = delete;
    TPlatformTestPage& operator=(const TPlatformTestPage&) = delete;

    static QStringList Scenarios();
    // Makes the page's own classes known to the layout reader.
    static void RegisterClasses();

private:
    static const std::map<QString, std::function<void(TPlatformTestPage&)>>& Builders();
    TPlatformTestPageForm* AddForm(const char* Layout);
    void BuildLeave();
    void BuildActivation();
    void BuildKeys();
    void BuildStayOnTop();
    void BuildPlacement();
    void ReportChanges();
    void ReportPositions();
    void ReportFocus();

    struct TReportedForm {
        TPlatformTestPageForm* Form;
        int Left;
        int Top;
        bool Reported;
    };
    std::vector<TReportedForm> FForms;
    QString FFocusName;
};
