// Per-frame hooks of the presentation components (animators, particles, trails, audio, GUI).
#pragma once

#include <cstddef>

class Animator;
class ParticleSystem;
class TrailRenderer;
class AudioSource;
class Button;

// After routines and repeating calls: runs the UI input pass, then advances animators, particle systems,
// trails and audio sources.
void updatePresentation(float scaledDt, float unscaledDt);
// Start of the immediate-mode GUI pass: clears last frame's full-screen draws.
void beginGuiPass();
// Drops every per-run presentation state (tests, fresh start). Art and audio libraries stay.
void resetPresentation();

// Live instances, kept by the components' enable and disable callbacks so a frame never scans every component.
// A subclass that overrides onEnable or onDisable must call the base version.
namespace presentation {
void track(Animator& a);
void untrack(Animator& a);
void track(ParticleSystem& p);
void untrack(ParticleSystem& p);
void track(TrailRenderer& t);
void untrack(TrailRenderer& t);
void track(AudioSource& s);
void untrack(AudioSource& s);
void track(Button& b);
void untrack(Button& b);

size_t liveAnimators();
size_t liveParticleSystems();
size_t liveTrails();
size_t liveAudioSources();
size_t liveButtons();

// The tap pass on its own: clicks the topmost eligible button under a primary press this frame.
void runUiInput();
} // namespace presentation
