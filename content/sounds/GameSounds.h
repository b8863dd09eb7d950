// The game's sound set: clip names used by scenes and templates, and the parameters each clip is made from.
#pragma once

#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace sounds {
inline constexpr const char* kPlayerShot = "player_shot";
inline constexpr const char* kEnemyShot = "enemy_shot";
inline constexpr const char* kHit = "hit";
inline constexpr const char* kExplosion = "explosion";
inline constexpr const char* kBigExplosion = "big_explosion";
inline constexpr const char* kPickup = "pickup";
inline constexpr const char* kExtraLife = "extra_life";
inline constexpr const char* kIncomingCall = "incoming_call"; // the dialog banner's ring
inline constexpr const char* kCallEnd = "call_end";           // a dialog box closing
// One voice per dialog portrait: a short burst of synthetic chatter.
inline constexpr const char* kVoiceDog = "voice_dog";
inline constexpr const char* kVoiceClassicDog = "voice_classic";
inline constexpr const char* kVoiceCat = "voice_cat";
inline constexpr const char* kVoiceHawk = "voice_hawk";
inline constexpr const char* kVoiceRizo = "voice_rizo";
inline constexpr const char* kVoiceRipper = "voice_ripper";
inline constexpr const char* kUiClick = "ui_click";
inline constexpr const char* kPause = "pause";
inline constexpr const char* kRumble = "rumble";
// The space snake: its breath while it lurks, the cry as it surfaces, bite, spit, hurt and death.
inline constexpr const char* kSnakeBreath = "snake_breath";
inline constexpr const char* kSnakeSurface = "snake_surface";
inline constexpr const char* kSnakeBite = "snake_bite";
inline constexpr const char* kSnakeSpit = "snake_spit";
inline constexpr const char* kSnakeHurt = "snake_hurt";
inline constexpr const char* kSnakeDeath = "snake_death";
inline constexpr const char* kMusicStage1 = "music_stage1";
inline constexpr const char* kMusicStage2 = "music_stage2";
inline constexpr const char* kMusicStage3 = "music_stage3";
inline constexpr const char* kMusicFinalBattle = "music_final_battle"; // the final fight's second phase
inline constexpr const char* kBeamCharge = "beam_charge";              // the boss's cannon charging
inline constexpr const char* kBeamLoop = "beam_loop";                  // the great beam while it burns
inline constexpr const char* kShipFlyOff = "ship_fly_off";     // a cinematic ship's engines as it is sent off
inline constexpr const char* kMusicOpening = "music_opening";  // the squad's theme: the opening and the regroup
inline constexpr const char* kMusicOuterBelt = "music_outer_belt"; // the quiet before the snake
inline constexpr const char* kMusicGameOver = "music_game_over";
inline constexpr const char* kMusicEnding = "music_ending"; // the squad home again, under the results
inline constexpr const char* kMusicReward = "music_reward"; // a light fanfare in the prize room
inline constexpr const char* kMusicMenu = "music_menu";     // from the language screen to the mission banner
} // namespace sounds

// Every clip of the game, built once.
const std::vector<SoundRecipe>& gameSounds();
// Every piece of music made of sections, built once; played by name like a clip.
const std::vector<SongRecipe>& gameSongs();
// Adds every clip and song to the audio library: its length, so that sources end on time with or without a sound
// device, and its recipe, from which the platform makes the samples.
void registerSounds();
// Notes from text such as "E5:1 G#5:0.5 r:0.5" (pitch name and octave, or r for a rest, then beats);
// a bad token is logged and skipped.
std::vector<Note> parseNotes(const char* text);
