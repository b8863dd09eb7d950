// What a backend does for the main loop: events in, a picture and sound out.
#pragma once

#include <memory>
#include <string>

class Platform {
public:
    virtual ~Platform() = default;
    // Feeds this frame's input into the engine; false once the user closes the game.
    virtual bool pumpEvents() = 0;
    // Draws the current frame of the loaded scenes.
    virtual void present() = 0;
    // Writes the current frame to a PNG file, whole or not at all; false with the reason when it cannot.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    // Seconds the last frame took, as this backend measures time.
    virtual float frameSeconds() = 0;
    // Finishes what the backend writes as it runs; false with the reason when some of it could not be written.
    virtual bool close(std::string& error) {
        (void)error;
        return true;
    }
};
