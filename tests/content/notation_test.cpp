/*
 * Checks the notations that content is written in: SVG templates, shape models and scores, and the
 * sound made from a score. The SVG and shape tests write their sources into a temporary folder and
 * call `setSourceFolder` before anything is read. The score and sound tests pass their text in
 * directly.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "content/builder/core/sources.h"
#include "content/builder/model/shapes.h"
#include "content/builder/picture/svg.h"
#include "content/builder/sound/synth.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace content {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Svg, FillsInValuesPartsAndFiltersAndNamesTheFileOfAMistake) {
    const support::TempFolder temp;
    setSourceFolder(temp.path());
    platform::files::write(temp / "art/dot.svg", "<svg id='a'>[{{x}} {{fill | mix #ffffff 50}}]</svg>");
    platform::files::write(temp / "art/page.svg", "<svg><!-- {{no}} -->{{> {{part}} x=2}}{{x}}{{icon alarm}}</svg>");

    // The part gets its own x of 2, while the page keeps 1.5 after it. `fill` reaches the part
    // from the page's values, and half of #0000ff with half of #ffffff is #8080ff. The part's
    // outer svg element is dropped, and so is the comment, whose unknown name would otherwise be
    // an error.
    EXPECT_EQ(svg("page", {{"part", "dot"}, {"x", 1.5}, {"fill", "#0000ff"}}), "<svg>[2 #8080ff]1.5&#xe855;</svg>");
    const auto withoutFill = [] { svg("page", {{"part", "dot"}}); };
    // The message must name the part that lacks the value, not the page that was asked for.
    EXPECT_THAT(withoutFill, ThrowsMessage<std::runtime_error>(HasSubstr("art/dot.svg: no value for {{fill}}")));
}

TEST(Shapes, FinenessThinsOutTheCornersOfCurvesWithinItsBlockAndLeavesTheOutline) {
    const support::TempFolder temp;
    setSourceFolder(temp.path());
    platform::files::write(temp / "data/models/test.shape", R"(model test
  set line=.5
  node plain
    ball size=8
  end
  group fineness=.5
    node coarse
      ball size=8
    end
  end
  node after
    ball size=8
  end
end
)");
    const Figure figure = Shapes().figure("test");
    std::map<std::string, const Figure::Surface*> balls;
    // The map holds pointers into `figure`, which must therefore outlive it and stay unchanged.
    for (const Figure::Node& node : figure.nodes) {
        if (!node.surfaces.empty()) balls[node.name] = &node.surfaces.front();
    }
    ASSERT_EQ(balls.size(), 3u);
    const auto triangles = [&](const char* name) { return balls.at(name)->indices.size() / 3; };
    // Half the corners around and half the rows from pole to pole.
    EXPECT_NEAR(float(triangles("coarse")) / triangles("plain"), 0.25f, 0.08f);
    // This node follows the group's `end`, so an equal count shows that the fineness did not leak
    // out.
    EXPECT_EQ(triangles("after"), triangles("plain"));
    EXPECT_EQ(balls.at("coarse")->finish.outline, balls.at("plain")->finish.outline);
}

TEST(Score, APatternRepeatsAndFollowsTheChords) {
    std::vector<std::string> played;
    for (const Note& note : parseScore("tempo 60\nsteps 4\nloop\nchords C Am\nbass octave=2\n1 - . 3+F#4 |").notes) {
        played.push_back(fmt::format("{:g}+{:g}:{:g}", note.start, note.length, note.pitch));
    }
    // "1 -" holds the root for two steps, "." is a rest and "+" joins notes at one step. On C the
    // degrees 1 and 3 are 36 and 40; when the bar repeats on Am they become 33 and 36. F#4 is a
    // fixed pitch and stays 66 on both.
    EXPECT_THAT(played, testing::ElementsAre("0+2:36", "3+1:40", "3+1:66", "4+2:33", "7+1:36", "7+1:66"));

    for (const char* mistake : {"bell\nC4 D4 |", "bell\nH4", "bell\n1", "C4", "drums\nC4", "chords Cx\nbell\nC4"}) {
        EXPECT_THROW(parseScore(mistake), std::runtime_error) << mistake;
    }
}

TEST(Synth, ALoopHasNoJumpAtItsJoint) {
    const Samples samples = synthesise(parseScore("tempo 240\nsteps 4\nloop\nreverb 0.3\npad\n. . C#3 - |"));
    // Four steps at tempo 240 last 4 × 60 / 240 = 1 second, so neither the reverb nor the end of
    // the note may lengthen the loop.
    ASSERT_EQ(samples.size(), size_t{kSampleRate});
    float largestStep = 0;
    for (size_t at = 1; at < samples.size(); ++at) {
        largestStep = std::max(largestStep, glm::distance(samples[at - 1], samples[at]));
    }
    EXPECT_LT(largestStep, 0.05f);
    // The step from the last sample back to the first may be no larger than the largest one
    // inside, which the line above keeps small.
    EXPECT_LE(glm::distance(samples.back(), samples.front()), largestStep);
    // The bar opens with two rests, so sound here can only have come round from its end. One
    // sample alone might lie near a zero crossing.
    EXPECT_GT(glm::length(samples[0]) + glm::length(samples[80]), 0.1f) << "the last note rings on at the start";
}

}  // namespace content
