// Per-frame hooks of the presentation components (animators, particles, trails, audio, GUI).
#pragma once

// After routines and repeating calls: advances animators, particle systems and trails.
void updatePresentation(float scaledDt, float unscaledDt);
// Start of the immediate-mode GUI pass: clears last frame's full-screen draws.
void beginGuiPass();
// Drops every per-run presentation state (tests, fresh start).
void resetPresentation();
