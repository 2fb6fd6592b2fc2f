#pragma once
// The kit's help text for a card of the company "TORVEN", put together piece by piece as the
// setup supporter writes it. The hub board page has no note paragraph and no card list;
// MultiPort adds the note paragraph.

#include <QByteArray>
#include <QStringList>

QByteArray KitHelpRtf(bool MultiPort);
// The hub page's help text as a reader sees it, paragraph by paragraph (the empty strings are
// the empty paragraphs), worked out from the pieces by hand.
QStringList KitHelpParagraphs();
