// The game playing itself as a player would: it reads what the screen shows (the UI's buttons by their text, the play
// field's objects by where they are, how big and of what kind) and answers with the touches a finger would make, fed
// into Input as a script's are. Windowed it is the attract mode; headless, a run of the whole game.
#pragma once

#include "app/StateDump.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class GameObject;
class LineRenderer;

enum class AutopilotDifficulty { Normal, Original };

// How well the autopilot plays. Skilled reacts to every frame at once; casual stands in for a person: it sees the
// field a quarter second late, misjudges where things are and where it aims by a few tenths of a unit, and misses
// some pickups; idle taps through the screens and never touches the ship.
enum class PilotSkill { Skilled, Casual, Idle };

namespace pilot {

enum class Kind { Enemy, Hazard, Shot, Pickup, Wall, Beam };

// Something in view on the play field, in the plane (x, z): its footprint's centre and half sizes, and how fast it
// moved since the frame before (units per second). A beam is the strand from `at` to `to`, `half.x` thick each side.
struct Seen {
    Kind kind = Kind::Enemy;
    Vector2 at;
    Vector2 half{0.5f, 0.5f};
    Vector2 velocity;
    Vector2 to;
};

// The play field as the pilot sees it.
struct Field {
    Vector2 ship;
    Vector2 shipHalf{0.9f, 0.8f};
    Vector2 forward{0, 1}; // where the ship flies and fires: up the screen, or along a landscape stage
    Vector2 min{-5, -9}, max{5, 9}; // where the ship can go
    std::vector<Seen> seen;
};

// A well-stirred 64-bit hash: the casual pilot's noise, the same for the same seed.
uint64_t mix(uint64_t x);

// Where the ship should be headed: away from what would hit it, toward pickups, under the nearest enemy ahead.
Vector2 chooseDestination(const Field& field);

// The buttons tapped so far in this scene, with the frame of each tap.
struct MenuMemory {
    std::vector<std::pair<std::string, long long>> taps;
    bool tappedWithin(std::string_view text, long long now, long long frames) const;
    bool tapped(std::string_view text) const;
};

// The element to tap next on a menu screen, or null: the game's own way from the first screens to a new mission at
// `difficulty`. A button tapped in the last two seconds waits, in case its screen was still fading in.
const UiElement* chooseButton(const std::vector<UiElement>& ui, AutopilotDifficulty difficulty,
                              const MenuMemory& memory, long long now);

} // namespace pilot

class Autopilot {
public:
    // `endAtMenu`: once a stage has been played, coming back to the main menu ends the run (headless runs).
    // `seed` draws the casual pilot's misjudgements; the skilled pilot draws nothing.
    Autopilot(AutopilotDifficulty difficulty, bool endAtMenu, PilotSkill skill = PilotSkill::Skilled,
              uint64_t seed = 0);

    // Reads the screen and feeds this frame's touches; call after the platform's and the script's input.
    void feed(long long frame);

private:
    struct Track {
        uint64_t key;
        Vector2 at;
        long long frame;
    };
    // One touch of a gesture: the finger goes down, moves or lifts at `frame`.
    struct Touch {
        enum Verb { Down, Move, Up } verb;
        long long frame;
        Vector2 at;
    };
    bool steer(GameObject& ship, long long frame);
    void lift();
    bool playGesture(long long frame);
    void tap(Vector2 screen, long long frame);
    void doubleTap(Vector2 screen, long long frame);
    void swipe(Vector2 from, Vector2 to, long long frame);
    void menus(long long frame);
    void gather(const class Camera& camera, long long frame);
    void gatherBeams(long long frame, Vector2 lo, Vector2 hi);
    Vector2 velocityOf(uint64_t key, Vector2 at, long long frame);
    // The casual pilot's view: what it saw a reaction time ago, a little off.
    void seeLate(long long frame);
    Vector2 misjudge(uint64_t key) const;
    float draw();

    // A casual player's reaction time, in frames; the fields seen since are kept in a ring.
    static constexpr int kReactionFrames = 15;

    AutopilotDifficulty difficulty_;
    bool endAtMenu_;
    PilotSkill skill_;
    uint64_t seed_;
    uint64_t noise_;
    std::array<std::vector<pilot::Seen>, kReactionFrames + 1> seenBefore_;
    long long seenSince_ = 0, seenLast_ = -10;
    Vector2 aimError_;
    bool played_ = false;
    bool steering_ = false;
    // The gesture under way, played touch by touch; a fixed array, so that gestures allocate nothing.
    std::array<Touch, 8> gesture_{};
    int gestureLength_ = 0;
    int gestureNext_ = 0;
    // Screens that wait for a gesture get a double tap and a swipe in turn.
    int waits_ = 0;
    long long lastTap_ = -1000;
    long long sceneSince_ = 0;
    std::string scene_;
    pilot::MenuMemory memory_;
    pilot::Field field_;
    std::vector<UiElement> ui_;
    std::vector<GameObject*> live_;
    std::vector<Track> tracks_, nextTracks_;
    // Strands drawn on the field by anything but the hero's side, found now and then and read every frame.
    std::vector<Ref<LineRenderer>> beams_;
    // The glows that swell at a cannon's mouth before its beam: a beam about to be.
    std::vector<Ref<GameObject>> glows_;
    long long beamsFound_ = -1000;
};
