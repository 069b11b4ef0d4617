/*
 * Turns the text of a tune into timed notes. The parser takes one line at a time: it changes a
 * setting, adds chords, opens a voice or extends the steps of the latest voice. Notes are made
 * after the last line, because their times need the final tempo and their pitches may need chords
 * that come further down. They are appended voice by voice, so the list is not in order of start
 * time. Anything it cannot read ends in fail().
 */
#include "content/builder/sound/score.h"

#include <algorithm>
#include <map>
#include <span>

#include "content/builder/core/error.h"
#include "content/builder/core/sources.h"

namespace content {
namespace {

using Words = std::span<const std::string>;

constexpr int kOctave = 12;
constexpr int kBeatsInBar = 4;

// "drums" stands for the whole kit here: Kick marks such a voice, and strike() picks the real drum
// for each step.
const std::map<std::string, Timbre> kTimbres{
    {"bell", Timbre::Bell},   {"marimba", Timbre::Marimba}, {"keys", Timbre::Keys},
    {"pluck", Timbre::Pluck}, {"flute", Timbre::Flute},     {"pad", Timbre::Pad},
    {"bass", Timbre::Bass},   {"bubble", Timbre::Bubble},   {"drums", Timbre::Kick}};
const std::map<std::string, Timbre> kDrums{{"k", Timbre::Kick}, {"s", Timbre::Snare}, {"h", Timbre::Hat}};
const std::map<std::string, int> kLetters{{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};

/// Semitones above the root of a chord's 1, 3, 5 and 7. A plain triad has its octave for the last.
using Intervals = std::array<int, 4>;
const std::map<std::string, Intervals> kChordKinds{
    {"", {0, 4, 7, 12}},   {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}}, {"M7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}}, {"sus4", {0, 5, 7, 12}}, {"dim", {0, 3, 6, 9}}};

struct Chord {
    // Semitones from C, from -4 to 7.
    int root;
    Intervals intervals;
};

struct Voice {
    Timbre timbre;
    double level = 1;
    double pan = 0;
    int octave = 4;
    // Words as written, without the bar lines. They are read when the voice is played.
    std::vector<std::string> steps;
};

template <class Value>
Value lookUp(const std::map<std::string, Value>& table, const std::string& name, std::string_view what) {
    const auto found = table.find(name);
    if (found == table.end()) fail("\"{}\" is not {}", name, what);
    return found->second;
}

/// Takes "C", "F#" or "Bb" off the front of `word` and gives its semitones above C.
int takePitchClass(std::string& word) {
    // An empty word fails here, before word[1] is read. In a word of one letter word[1] is the
    // terminating null, so there is no shift.
    const int letter = lookUp(kLetters, word.substr(0, 1), "a note");
    const int shift = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    // The rest is left for the caller: "Bbm7" gives 11 - 1 = 10 and leaves "m7".
    word.erase(0, shift == 0 ? 1 : 2);
    return letter + shift;
}

std::vector<std::string> splitAt(char separator, std::string word) {
    std::ranges::replace(word, separator, ' ');
    return words(word);
}

// Needs read() for the lines in their order and then finish() once, since finish() adds notes to
// the score that it returns.
class Parser {
public:
    void read(Words line) {
        const std::string& first = line.front();
        if (first == "loop") {
            score_.loops = true;
        } else if (first == "chords") {
            for (const std::string& symbol : line.subspan(1)) addChord(symbol);
        } else if (kTimbres.contains(first)) {
            addVoice(kTimbres.at(first), line.subspan(1));
        } else if (double* value = setting(first); value && line.size() == 2) {
            *value = number(line[1]);
        } else {
            addSteps(line);
        }
    }

    Score finish() {
        // The longest part sets the length, and chords count even if no voice uses them.
        size_t steps = chords_.size() * stepsInBar();
        for (const Voice& voice : voices_) steps = std::max(steps, voice.steps.size());
        // With four chords of 8 steps there are 32 steps: a loop plays a voice of 16 steps twice
        // to fill them, anything else plays it once.
        for (const Voice& voice : voices_) play(voice, score_.loops ? steps : voice.steps.size());
        if (score_.notes.empty()) fail("there are no notes");
        score_.length = steps * stepSeconds();
        return score_;
    }

private:
    double* setting(const std::string& name) {
        if (name == "tempo") return &tempo_;
        if (name == "steps") return &stepsInBar_;
        if (name == "reverb") return &score_.reverb;
        if (name == "peak") return &score_.peak;
        return nullptr;
    }

    // Drops any fraction and stays at 1 or more, because other methods divide by it.
    size_t stepsInBar() const { return std::max<size_t>(1, stepsInBar_); }
    // At tempo 120 with 8 steps, 60 / 120 * 4 / 8 makes a step of 0.25 seconds.
    double stepSeconds() const { return 60 / tempo_ * kBeatsInBar / stepsInBar(); }

    // "Am7" has the root 9, which is stored as -3, and "m7" is left to look up.
    void addChord(std::string symbol) {
        const int root = takePitchClass(symbol);
        // Roots lie round C, so that an accompaniment stays in one register.
        chords_.push_back({root > 7 ? root - kOctave : root, lookUp(kChordKinds, symbol, "a kind of chord")});
    }

    void addVoice(Timbre timbre, Words options) {
        Voice voice{timbre};
        for (const std::string& option : options) {
            const auto sides = splitAt('=', option);
            // An option that is not one name and one value gets no name, and so reaches the
            // failure below.
            const std::string name = sides.size() == 2 ? sides[0] : "";
            if (name == "level") {
                voice.level = number(sides[1]);
            } else if (name == "pan") {
                voice.pan = number(sides[1]);
            } else if (name == "octave") {
                voice.octave = static_cast<int>(number(sides[1]));
            } else {
                fail("\"{}\" is not an option of a voice", option);
            }
        }
        voices_.push_back(voice);
    }

    void addSteps(Words line) {
        if (voices_.empty()) fail("\"{}\" is neither a setting nor a voice", line.front());
        auto& steps = voices_.back().steps;
        for (const std::string& word : line) {
            // A bar line is not stored. It checks that the steps since the voice began fill whole
            // bars, by the "steps" setting as it stands at this line, so that setting has to come
            // first.
            if (word != "|") {
                steps.push_back(word);
            } else if (steps.size() % stepsInBar() != 0) {
                fail("a bar does not have {} steps", stepsInBar());
            }
        }
    }

    double pitchOf(std::string word, const Voice& voice, size_t step) const {
        // The test for one character matters, as find() would also accept an empty word or "13".
        if (const size_t degree = std::string_view("13578").find(word); word.size() == 1 && degree != word.npos) {
            if (chords_.empty()) fail("\"{}\" needs chords", word);
            // Chords change with each bar and start over: of two chords with 8 steps a bar, step
            // 17 is in bar 2 and takes the first.
            const Chord& chord = chords_[step / stepsInBar() % chords_.size()];
            // In octave 4 over a C chord, "5" is 5 * 12 + 0 + 7 = 67. "8" is found at index 4,
            // past the end of the intervals, so it is handled apart.
            return (voice.octave + 1) * kOctave + chord.root + (word == "8" ? kOctave : chord.intervals[degree]);
        }
        const int pitchClass = takePitchClass(word);
        // "A4" is (4 + 1) * 12 + 9 = 69.
        return (number(word) + 1) * kOctave + pitchClass;
    }

    void strike(const std::string& word, const Voice& voice, size_t step) {
        Note note{voice.timbre, step * stepSeconds(), stepSeconds(), 0, 0, voice.level, voice.pan};
        if (voice.timbre == Timbre::Kick) {
            note.timbre = lookUp(kDrums, word, "a drum");
        } else {
            // Without a ">" there is one part, so front and back agree and the pitch stays level.
            // "C4>G4" goes from 60 to 67.
            const auto glide = splitAt('>', word);
            note.pitch = pitchOf(glide.at(0), voice, step);
            note.endPitch = pitchOf(glide.back(), voice, step);
        }
        score_.notes.push_back(note);
    }

    void play(const Voice& voice, size_t steps) {
        if (voice.steps.empty()) fail("a voice has no steps");
        // Starting at the end of the list keeps a leading "-" from lengthening notes of the voice
        // before.
        size_t sounding = score_.notes.size();  // The first of the notes that a "-" holds.
        for (size_t step = 0; step < steps; ++step) {
            const std::string& word = voice.steps[step % voice.steps.size()];
            if (word == "-") {
                for (Note& note : std::span(score_.notes).subspan(sounding)) note.length += stepSeconds();
                continue;
            }
            // Moved before the test for a rest, so that a "-" after "." holds nothing. The notes
            // joined by "+" all come after this index and are held together.
            sounding = score_.notes.size();
            if (word == ".") continue;
            for (const std::string& part : splitAt('+', word)) within(word, [&] { strike(part, voice, step); });
        }
    }

    Score score_;
    double tempo_ = 120;
    // A double, like the other settings, because setting() returns a pointer to double.
    double stepsInBar_ = 8;
    std::vector<Chord> chords_;
    std::vector<Voice> voices_;
};

}  // namespace

Score parseScore(const std::string& notation) {
    Parser parser;
    for (const SourceLine& line : dataLines(notation)) within(line.place, [&] { parser.read(line.words); });
    return parser.finish();
}

}  // namespace content
