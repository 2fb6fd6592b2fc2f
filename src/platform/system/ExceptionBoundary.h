#pragma once
// The boundary between the toolkit and the system: every call from Qt into our code (events,
// timers, idle) goes through Guarded, so that no exception unwinds through Qt. A caught
// exception goes to Application->HandleException, which reports it and goes on.

#include "base/Types.h"

#include <exception>
#include <stdexcept>

void ReportException(TObject* Sender, const std::exception& E);
// As ReportException, but after the current event: an error box must not open inside a paint.
void ReportExceptionLater(TObject* Sender, const std::exception& E);

template <class Report, class F> void GuardedWith(Report&& Reporter, TObject* Sender, F&& Call) {
    try {
        Call();
    } catch (const std::exception& e) {
        Reporter(Sender, e);
    } catch (...) {
        Reporter(Sender, std::runtime_error("Unknown error"));
    }
}

template <class F> void Guarded(TObject* Sender, F&& Call) {
    GuardedWith(ReportException, Sender, std::forward<F>(Call));
}

template <class F> void GuardedDeferred(TObject* Sender, F&& Call) {
    GuardedWith(ReportExceptionLater, Sender, std::forward<F>(Call));
}
