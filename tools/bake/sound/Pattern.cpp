/*
 * Turns the text of a node into notes with a start, a length and a frequency, or into chords.
 * ReadSteps and ReadBars cut the text into words and hand them in playing order to a single
 * NoteWriter, whose state lets a word reach back to the one before. Pitches pass as semitones
 * above C from TakePitchClass or Chord::Tone to Frequency.
 */
#include "bake/sound/Pattern.h"

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

#include "bake/Node.h"
#include "bake/sound/Signal.h"

namespace gorath::bake::sound {
namespace {

constexpr float softHitGain = 0.45f;

// An empty part between two separators is kept, but nothing follows a trailing one: "a||b" gives
// three parts, "a|" one and empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// Takes a letter and its accidental off the front of `name`.
int TakePitchClass(std::string_view& name, const Node& origin) {
    // The index is the semitone itself: C is 0, D is 2 and A is 9, with dots at the raised notes.
    // An empty name looks for "?", which is not there, so the test below stops before it reads
    // name[0].
    const std::size_t letter = std::string_view("C.D.EF.G.A.B").find(name.empty() ? '?' : name[0]);
    if (letter == std::string_view::npos || name[0] == '.') {
        origin.Fail("\"" + std::string(name) + "\" is no note");
    }
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    // Not wrapped into 0 to 11: Cb gives -1 and B# gives 12, so that Cb4 comes out as the pitch of
    // B3.
    return static_cast<int>(letter) + accidental;
}

float Frequency(int semitone, int octave) {
    return 440 * FromSemitones(static_cast<float>((octave - 4) * 12 + semitone - 9));
}

float NoteFrequency(std::string_view name, const Node& origin) {
    std::string_view rest = name;
    const int semitone = TakePitchClass(rest, origin);
    if (rest.size() != 1 || !std::isdigit(static_cast<unsigned char>(rest[0]))) {
        origin.Fail("\"" + std::string(name) + "\" needs an octave, as in C4");
    }
    return Frequency(semitone, rest[0] - '0');
}

/// Turns words into notes, remembering the last ones so that "-" can hold them.
class NoteWriter {
public:
    NoteWriter(const Node& origin, int octave) : origin(origin), octave(octave) {}

    void Add(const std::string& word, float start, float length, const Chord* chord) {
        if (word == "-") {
            for (std::size_t i = held; i < notes.size(); ++i) notes[i].length += length;
            return;
        }
        // Moved on before the rest returns, so a "-" after "." finds nothing to lengthen, while
        // one after "C4+E4" lengthens both notes.
        held = notes.size();
        if (word == ".") return;
        if (word == "x" || word == "o") {
            notes.push_back({start, length, 0, word == "x" ? 1 : softHitGain});
            return;
        }
        for (const std::string& name : Split(word == "*" ? "1+3+5" : word, '+')) {
            notes.push_back({start, length, FrequencyOf(name, chord)});
        }
    }

    std::vector<PatternNote> notes;

private:
    float FrequencyOf(const std::string& name, const Chord* chord) const {
        if (name != "1" && name != "3" && name != "5" && name != "8") {
            return NoteFrequency(name, origin);
        }
        if (!chord) origin.Fail("chord degrees need the music's chords");
        return Frequency(chord->Tone(name[0]), octave);
    }

    const Node& origin;
    int octave;
    std::size_t held = 0;
};

}  // namespace

int Chord::Tone(char degree) const {
    // Roots above F sharp drop an octave, which keeps a progression close together.
    const int base = root > 6 ? root - 12 : root;
    // G major has root 7 and base -5, which gives -5, -1, 2 and 7 for its four degrees.
    switch (degree) {
        case '3': return base + (minor ? 3 : 4);
        case '5': return base + 7;
        case '8': return base + 12;
        default: return base;
    }
}

float ReadFrequency(const Node& node) {
    const float frequency = node.IsNumber() ? node.AsFloat() : NoteFrequency(node.AsText(), node);
    if (frequency <= 0) node.Fail("must be above zero");
    return frequency;
}

std::vector<Chord> ReadChords(const Node& node) {
    std::vector<Chord> chords;
    for (const std::string& word : Words(node.AsText())) {
        std::string_view rest = word;
        const int root = TakePitchClass(rest, node);
        if (!rest.empty() && rest != "m") node.Fail("\"" + word + "\" is no major or minor chord");
        chords.push_back({root, rest == "m"});
    }
    if (chords.empty()) node.Fail("needs at least one chord");
    return chords;
}

std::vector<PatternNote> ReadSteps(const Node& node) {
    NoteWriter writer(node, 0);
    float step = 0;
    for (const std::string& word : Words(node.AsText())) writer.Add(word, step++, 1, nullptr);
    return writer.notes;
}

std::vector<PatternNote> ReadBars(const Node& node, int first, int end,
                                  const std::vector<Chord>& chords, int octave) {
    const std::vector<std::string> bars = Split(node.AsText(), '|');
    const int count = static_cast<int>(bars.size());
    // An empty text is caught first, as the remainder would divide by zero. Four written bars fill
    // eight by playing twice; three do not.
    if (count == 0 || (end - first) % count != 0) {
        node.Fail(std::to_string(count) + " bars do not fill " + std::to_string(end - first));
    }
    // One writer serves every bar, so a "-" that opens a bar holds the last notes across the bar
    // line.
    NoteWriter writer(node, octave);
    for (int bar = first; bar < end; ++bar) {
        const std::vector<std::string> words = Words(bars[(bar - first) % count]);
        if (words.empty()) node.Fail("has an empty bar; write \".\" for a rest");
        const float length = 1 / static_cast<float>(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            const float start = static_cast<float>(bar) + static_cast<float>(i) * length;
            // The chords are indexed by the absolute bar and at() throws past their end, so there
            // must be a chord for each bar up to end, even where no degree is used.
            writer.Add(words[i], start, length, &chords.at(bar));
        }
    }
    return writer.notes;
}

}  // namespace gorath::bake::sound
