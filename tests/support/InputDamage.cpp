/*
 * Makes damage reproducible: every random choice comes from the caller's generator, so one seed
 * gives the same damaged inputs on every run.
 */
#include "InputDamage.h"

#include <algorithm>

namespace {
constexpr int kCutsPerInput = 200;
} // namespace

QByteArray Mutate(QByteArray data, std::mt19937& random, const std::vector<Span>& structure) {
    // A draw in [0, limit); a limit of 0 or less gives 0.
    const auto pick = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
    };
    const auto structuralPosition = [&] {
        // With a single span no draw is spent on choosing it.
        const Span& span = structure.size() == 1
                               ? structure.front()
                               : structure[pick(static_cast<int>(structure.size()))];
        // Earlier edits may have shortened the data; stay inside it.
        const int end = std::min(span.End, static_cast<int>(data.size()));
        // Example: span [10, 20) on data shrunk to 15 bytes gives positions 10 to 14; shrunk to 5
        // bytes, begin drops to 4 and only position 4 is left.
        const int begin = std::min(span.Begin, end - 1);
        return begin + pick(end - begin);
    };
    // One to four edits; the loop stops early once the data is empty, since no position is left to
    // edit.
    const int edits = 1 + pick(4);
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        const int pos = pick(2) == 0 ? structuralPosition() : pick(static_cast<int>(data.size()));
        switch (pick(6)) {
        case 0: // flip a bit
            data[pos] = static_cast<char>(data[pos] ^ (1 << pick(8)));
            break;
        case 1: // any byte
            data[pos] = static_cast<char>(pick(256));
            break;
        case 2: // cut a piece out
            data.remove(pos, 1 + pick(64));
            break;
        case 3: // repeat a piece
            data.insert(pos, data.mid(pos, 1 + pick(64)));
            break;
        case 4: // truncate
            data.truncate(pos);
            break;
        default: { // a word the reader knows, in the wrong place
            static const char* const words[] = {
                " end ",   "object X: TBoardImage\n", " = ", "{", "}", "'", "[", "(", "\xFF\xD8",
                "\xFF\xC2"};
            data.insert(pos, words[pick(10)]);
            break;
        }
        }
    }
    return data;
}

int FirstAcceptedCut(const QByteArray& Data, int End, std::mt19937& random,
                     const std::function<bool(const QByteArray&)>& Accepts) {
    for (int i = 0; i < kCutsPerInput; ++i) {
        // Each cut is drawn independently, so positions can repeat; End must be at least 1.
        const int at = static_cast<int>(random() % static_cast<unsigned>(End));
        if (Accepts(Data.left(at))) {
            return at;
        }
    }
    return -1;
}
