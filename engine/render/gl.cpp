/*
 * Builds shader programs and creates textures for OpenGL ES 3, and makes sure there is a context
 * to do it in. A program's two stages are compiled and attached one after the other and then
 * linked, and each step's status goes through the same check, which throws with the driver's log.
 * Textures come out without storage, which the caller must allocate before clearing them.
 */
#include "engine/render/gl.h"

#include "platform/window.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine::gl {
namespace {

constexpr int kMaxLogLength = 1024;

// Shader and program queries share their signatures, so the caller passes the pair that fits the
// object. A query that fails leaves the status at GL_FALSE and so counts as a failure.
void requireSuccess(GLuint object, GLenum step, PFNGLGETSHADERIVPROC getStatus, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded) return;
    char log[kMaxLogLength] = {};
    getLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("a shader cannot be built: {}", log));
}

void attachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version directive has to come first in the source, so the defines can only follow it.
    // The formatted string also gives the terminating zero that glShaderSource relies on when no
    // lengths are passed.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    requireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when the program does; deleting it before
    // attaching would destroy it at once.
    glDeleteShader(shader);
}

}  // namespace

void requireContext() {
    if (platform::Window::isOpen()) return;
    // Never destroyed, so that it outlives the textures that static objects hold.
    [[maybe_unused]] static auto* volatile offscreen = new platform::Window({.offscreen = true});
}

// Unlike createTexture, this needs a context that is already current.
GLuint buildProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, defines, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);
    requireSuccess(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    return program;
}

GLuint createTexture() {
    requireContext();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, without which the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void clearTexture(GLuint texture) {
    GLint drawn = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    GLfloat colour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The scissor and the colour mask both limit glClear, so either could leave old texels behind.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDeleteFramebuffers(1, &framebuffer);

    // Binding to GL_FRAMEBUFFER replaced both the draw and the read binding, and these may have
    // differed, so each is put back by itself.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
