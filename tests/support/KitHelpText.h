#pragma once
// The kit's help text for a card of the company "TORVEN", put together piece by piece as the
// setup supporter writes it. The hub board page has no note paragraph and no card list;
// MultiPort adds the note paragraph.

#include <QByteArray>

QByteArray KitHelpRtf(bool MultiPort);
