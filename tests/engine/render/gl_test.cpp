/*
 * Checks that gl::clearTexture zeroes a whole texture and leaves the caller's GL state alone. The
 * test sets a framebuffer, a scissor, a clear colour and a colour mask, calls the function and
 * queries them again. Only then does it clear through that state and read both textures back,
 * because pixelsOf changes the framebuffer binding.
 */
#include "engine/render/gl.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<uint8_t> pixelsOf(GLuint texture, int side) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::vector<uint8_t> pixels(side * side * 4);
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Deleting the bound framebuffer sets the binding to 0, not to what it was before the call.
    // The texture stays.
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
}

GLuint filledTexture(int side, uint8_t value) {
    // createTexture has to leave the new texture bound, because glTexImage2D fills the bound one.
    const GLuint texture = gl::createTexture();
    const std::vector<uint8_t> pixels(side * side * 4, value);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

TEST(Gl, ClearingATextureBlanksAllOfItAndLeavesTheCallersDrawingAsItWas) {
    constexpr int kSide = 16;
    gl::requireContext();
    const GLuint cleared = filledTexture(kSide, 200);
    const GLuint drawnInto = filledTexture(kSide, 50);

    // A caller in the middle of drawing into a texture of its own, through a scissor.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawnInto, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(.25f, .5f, .75f, 1);
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);

    gl::clearTexture(cleared);

    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), framebuffer);
    // GL_FRAMEBUFFER binds for drawing and for reading at once, so both bindings are checked.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), framebuffer);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLfloat colour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_EQ(std::vector(colour, colour + 4), (std::vector<GLfloat>{.25f, .5f, .75f, 1}));
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_EQ(std::vector(mask, mask + 4), (std::vector<GLboolean>{GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE}));

    // The caller's own clearing still goes where it went.
    glClear(GL_COLOR_BUFFER_BIT);
    // Scissor and mask belong to the context, not to the framebuffer, and would go on limiting
    // later drawing.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const auto drawn = pixelsOf(drawnInto, kSide);
    // Only the corner pixel passes the scissor: 0.25 * 255 rounds to 64 and 0.75 * 255 to 191,
    // while the masked green keeps its 50.
    EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + 4), (std::vector<uint8_t>{64, 50, 191, 255}));
    EXPECT_EQ(std::vector(drawn.begin() + 4, drawn.begin() + 8), (std::vector<uint8_t>{50, 50, 50, 50}));

    EXPECT_EQ(pixelsOf(cleared, kSide), std::vector<uint8_t>(kSide * kSide * 4, 0)) << "every texel, scissor or not";
}

}  // namespace
}  // namespace engine
