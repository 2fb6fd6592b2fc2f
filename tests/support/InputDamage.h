#pragma once
// Deterministic damage to the bytes of an input, for the tests that feed readers corrupted
// layouts, pictures and texts: each must be read or refused, never crash or hang.

#include <QByteArray>
#include <functional>
#include <random>
#include <vector>

// Bytes [Begin, End) of the input.
struct Span {
    int Begin;
    int End;
};

// Half of the edits land in one of the structure's spans, where damage changes what the reader
// understands; the other half anywhere.
QByteArray Mutate(QByteArray data, std::mt19937& random, const std::vector<Span>& structure);

// Cuts Data at 200 positions spread over [0, End) and hands each piece to Accepts,
// which reads it; every piece must be refused. Returns the first accepted cut, or -1.
int FirstAcceptedCut(const QByteArray& Data, int End, std::mt19937& random,
                     const std::function<bool(const QByteArray&)>& Accepts);
