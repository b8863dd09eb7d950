// Templates of the portrait field's hazards: asteroids, meteors and their fragments, the space separator.
#pragma once

#include "engine/scene/Template.h"

extern const Template Asteroid;     // "Asteroid": a tumbling rock; shots only stop it
extern const Template BIGAsteroid;  // "BIGAsteroid": three times the size, slower, tougher
extern const Template Meteor;       // "Meteor": a glowing hot rock that bursts into fragments when shot
extern const Template FragA;        // "MeteorFragA": a molten shard of a burst meteor
extern const Template FragB;        // "MeteorFragB": a second shard shape
extern const Template Separator;    // "SpaceSeparator": a long bar of force that nothing breaks
