#pragma once
// The help text of a card of the company "TORVEN" as the setup supporter writes it, kept
// byte for byte in tests/data/help: hub.rtf for the hub board page (no note paragraph, no card
// list), multiport.rtf with the note paragraph after the others.

#include <QByteArray>
#include <QStringList>

// The bytes of the file; throws when it cannot be read, so that no test runs on an empty text.
QByteArray HelpRtf(bool MultiPort);
// The hub page's help text as a reader sees it, paragraph by paragraph (the empty strings are
// the empty paragraphs), worked out by hand.
QStringList HelpParagraphs();
