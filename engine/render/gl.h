#pragma once

// For the sources of engine/render only: everything else draws through a Painter or a camera.

#include <GLES3/gl3.h>

#include <string_view>

namespace engine::gl {

/// Makes sure of a current context: the window's, or else an offscreen one that stays until the process ends.
void requireContext();

/// Compiles and links a program. `defines` goes between the version line and both sources. Throws on an error.
GLuint buildProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

/// A new texture, left bound, that is sampled smoothly and does not repeat.
GLuint createTexture();

/// Makes every texel of a texture that has storage transparent black, by drawing: on a rasteriser that runs on the
/// processor that is far cheaper than uploading as many zeros. Leaves the framebuffer, the scissor and the clearing
/// state as they were.
void clearTexture(GLuint texture);

}  // namespace engine::gl
