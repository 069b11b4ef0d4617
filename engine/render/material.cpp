/*
 * Derives a material's blend, depth and queue settings from its mode alone, overwriting earlier
 * values.
 */
#include "engine/render/material.h"

namespace engine {

void Material::setMode(Mode next) {
    mode = next;
    alphaTest = mode == Mode::Cutout;
    alphaBlend = mode == Mode::Fade;
    alphaPremultiply = mode == Mode::Transparent;

    const bool blended = alphaBlend || alphaPremultiply;
    renderType = blended ? "Transparent" : alphaTest ? "TransparentCutout" : "";
    // Premultiplied colour already carries its opacity, so `SourceAlpha` here would apply it
    // twice.
    srcBlend = alphaBlend ? Factor::SourceAlpha : Factor::One;
    dstBlend = blended ? Factor::OneMinusSourceAlpha : Factor::Zero;
    zWrite = !blended;
    // Opaque stores -1, which `queue()` reads as 2000, ahead of cutouts at 2450.
    renderQueue = blended ? kBlendedQueue : alphaTest ? kCutoutQueue : kOwnQueue;
}

}  // namespace engine
