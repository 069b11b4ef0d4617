#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/text.h"

/// Turns HTML and CSS into plain shapes. There are no scripts and no forms.
namespace engine::web {

/// Pages are written for a phone of about 375 CSS pixels across.
inline constexpr float kUnitsPerCssPixel = 2;

/// A page and the files that it refers to.
struct Sources {
    std::string address;
    std::string html;
    /// Style sheets and pictures by their address; empty for one that could not be fetched.
    std::map<std::string, std::string> files;
};

/// A page laid out. Its rectangles are in screen units from its top left, with y running downward.
struct Page {
    struct Box {
        Color color;
        float cornerRadius = 0;
    };
    /// A border with rounded corners.
    struct Frame {
        Color color;
        float width = 0;
        float cornerRadius = 0;
    };
    /// One line, or a part of one.
    struct Words {
        std::string text;
        TextStyle style;
        Color color;
    };
    struct Picture {
        std::string address;
    };
    struct Link {
        std::string address;
    };
    /// Confines the pieces up to the matching `EndClip`.
    struct Clip {
        float cornerRadius = 0;
    };
    struct EndClip {};

    struct Piece {
        Rect rect;
        std::variant<Box, Frame, Words, Picture, Link, Clip, EndClip> content;
    };

    /// From back to front.
    std::vector<Piece> pieces;
    Color background;
    float height = 0;
    /// How far down each element with an id lies.
    std::map<std::string, float> anchors;
    /// The files that it refers to and that its sources lack.
    std::set<std::string> missingFiles;
};

/// Lays a page out for a view of that size. Safe on any thread.
Page layOutPage(const Sources& sources, Vec2 viewSize);

}  // namespace engine::web
