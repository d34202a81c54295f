/*
 * Decides by string comparison whether added sequences keep their windows of k letters unique.
 * AddedAreUnique gathers the windows of both strands of the existing sequences, tests the freely
 * chosen windows against them, and then counts all added windows on both strands. DeNovoAreUnique
 * hands its strings on without marks, which makes every window a chosen one. The first breach
 * found ends the check with a message.
 */
#include "tests/generator/UniquenessChecker.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

std::string lower(std::string letters)
{
    // tolower is undefined for negative values other than EOF, hence the step through unsigned
    // char.
    std::transform(letters.begin(), letters.end(), letters.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return letters;
}

std::vector<std::string> windowsOf(const std::string& letters, unsigned k)
{
    std::vector<std::string> windows;
    // Comparing i + k avoids size() - k, which would wrap around for a sequence shorter than k;
    // such a sequence gives no window. With k = 3, acgta gives acg, cgt and gta.
    for (std::size_t i = 0; i + k <= letters.size(); ++i)
        windows.push_back(letters.substr(i, k));
    return windows;
}

} // namespace

// The result is lower case whatever the input's case, so it compares directly with lowered
// strings. Other letters become ?, which keeps the length.
std::string ReverseComplementOf(const std::string& letters)
{
    std::string result;
    for (auto it = letters.rbegin(); it != letters.rend(); ++it) {
        switch (std::tolower(static_cast<unsigned char>(*it))) {
        case 'a':
            result += 't';
            break;
        case 'c':
            result += 'g';
            break;
        case 'g':
            result += 'c';
            break;
        case 't':
            result += 'a';
            break;
        default:
            result += '?';
            break;
        }
    }
    return result;
}

testing::AssertionResult AddedAreUnique(const std::vector<std::string>& existing,
                                        const std::vector<AddedSequence>& added, unsigned k)
{
    std::set<std::string> pool;
    for (const std::string& sequence : existing) {
        for (const std::string& window : windowsOf(lower(sequence), k))
            pool.insert(window);
        for (const std::string& window : windowsOf(ReverseComplementOf(sequence), k))
            pool.insert(window);
    }

    std::map<std::string, int> occurrences;
    for (const AddedSequence& sequence : added) {
        const std::string letters = lower(sequence.letters);
        const std::vector<std::string> windows = windowsOf(letters, k);
        for (std::size_t i = 0; i < windows.size(); ++i) {
            // Marks that are given must cover every window, since they are indexed by window
            // start.
            const bool chosen = sequence.freeWindows.empty() || sequence.freeWindows[i];
            if (!chosen)
                continue;
            if (windows[i] == ReverseComplementOf(windows[i]))
                return testing::AssertionFailure() << "self-complementary window " << windows[i] << " in " << letters;
            if (pool.count(windows[i]))
                return testing::AssertionFailure() << "window " << windows[i] << " of " << letters << " is in the pool";
        }
        // Fixed windows are counted too: they may lie in the existing pool, but may not repeat
        // among the added sequences.
        for (const std::string& window : windows)
            ++occurrences[window];
        for (const std::string& window : windowsOf(ReverseComplementOf(letters), k))
            ++occurrences[window];
    }
    for (const auto& [window, count] : occurrences) {
        // With k = 4, a single acgt counts 2 and passes, while a second one brings the count to 4.
        const int allowed = window == ReverseComplementOf(window) ? 2 : 1;
        if (count > allowed)
            return testing::AssertionFailure() << "window " << window << " occurs " << count << " times";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult DeNovoAreUnique(const std::vector<std::string>& existing,
                                         const std::vector<std::string>& added, unsigned k)
{
    std::vector<AddedSequence> sequences;
    for (const std::string& letters : added)
        sequences.push_back({letters, {}});
    return AddedAreUnique(existing, sequences, k);
}
