#include "content/templates/SnakeAnimator.h"

#include "engine/presentation/AnimatorBuilder.h"

#include <initializer_list>
#include <utility>

namespace {
using P = AnimationTrack::Property;
using Pose = std::pair<float, Vector3>;

// Head poses of the main snake, in the snake's own space; the second snake mirrors x and z.
constexpr Vector3 kOculta{-3, 0, -3};
constexpr Vector3 kArriba{-4, 0, 7.5f};

// The snake's components compare normalised time with fractions of these lengths in seconds, so Hit, Death,
// Aparecer and RugidoPreAtaque stay under 2 s, the lunges under 5.5 s and the spit under 3 s.
struct Largos {
    // Each length is also the time of its state's last key. The keys in between are fixed, so
    // Descansa can't shrink below 1.9 s without its last swing landing after the closing pose.
    static constexpr float Aparecer = 1.5f, Rugido = 1.2f, Moverse = 1.0f, ZonaA = 1.6f, ZonaB = 1.4f,
                           Veneno = 1.5f, Descansa = 2.5f, Desaparece = 1.5f, Hit = 1.2f, Death = 1.8f;
};

AnimatorController construye(int id) {
    const float s = id == 2 ? -1.0f : 1.0f;
    auto m = [s](Vector3 v) { return Vector3{v.x * s, v.y, v.z * s}; };
    AnimatorBuilder b(id == 2 ? "SnakeSecond" : "SnakeMain");
    auto cabeza = [&](std::initializer_list<Pose> poses) {
        b.track(P::LocalPosition, "Head");
        for (const Pose& p : poses) b.key(p.first, m(p.second));
    };
    // What can cut short any move once the snake is above ground.
    auto interrupciones = [&](bool herida) {
        b.to("Death").less("vidaSerpiente", 0.0001f);
        if (herida) b.to("Hit").when("retiradaSerpiente");
        b.to("Desaparece").when("retiradaEspecial");
    };

    b.boolParam("apareceSerpiente")
        .boolParam("retiradaSerpiente")
        .boolParam("retiradaEspecial")
        .boolParam("disparaVeneno")
        .boolParam("muerto")
        .floatParam("vidaSerpiente", 30)
        .floatParam("posicionZNaveRival")
        .floatParam("posicionXNaveRival");

    b.state("Oculta", 1.0f).loop();
    cabeza({{0, kOculta}});
    b.to("Aparecer").when("apareceSerpiente");

    b.state("Aparecer", Largos::Aparecer).tag("APARECE");
    cabeza({{0, kOculta}, {Largos::Aparecer, kArriba}});
    interrupciones(false);
    b.to("RugidoPreAtaque").exitTime(1);

    // The roar and the lining up belong to the bite: the head is open to shots only while it rests.
    b.state("RugidoPreAtaque", Largos::Rugido).tag("ATAQUE");
    cabeza({{0, kArriba}, {0.5f, {-4.6f, 0, 8.3f}}, {Largos::Rugido, kArriba}});
    interrupciones(true);
    b.to("DisparoVeneno").exitTime(1).when("disparaVeneno");
    b.to("Moverse").exitTime(1);

    b.state("Moverse", Largos::Moverse).tag("ATAQUE");
    cabeza({{0, kArriba}, {0.5f, {-4.3f, 0, 7.2f}}, {Largos::Moverse, kArriba}});
    interrupciones(true);
    // The near lunge for a ship close to the snake's own side, the far one otherwise.
    if (id == 2) b.to("ZonaAtaqueA").exitTime(1).greater("posicionXNaveRival", -2);
    else b.to("ZonaAtaqueA").exitTime(1).less("posicionXNaveRival", 2);
    b.to("ZonaAtaqueB").exitTime(1);

    b.state("ZonaAtaqueA", Largos::ZonaA).tag("ATAQUE");
    cabeza({{0, kArriba}, {0.45f, {-14, 0, 7.5f}}, {0.7f, {-13.5f, 0, 7.5f}}, {Largos::ZonaA, kArriba}});
    interrupciones(true);
    b.to("Descansa").exitTime(1);

    b.state("ZonaAtaqueB", Largos::ZonaB).tag("ATAQUE");
    cabeza({{0, kArriba}, {0.4f, {-8, 0, 7.5f}}, {0.6f, {-7.6f, 0, 7.5f}}, {Largos::ZonaB, kArriba}});
    interrupciones(true);
    b.to("Descansa").exitTime(1);

    b.state("DisparoVeneno", Largos::Veneno).tag("ATAQUE");
    cabeza({{0, kArriba}, {0.5f, {-3, 0, 8.5f}}, {0.8f, {-5, 0, 7}}, {Largos::Veneno, kArriba}});
    interrupciones(true);
    b.to("Descansa").exitTime(1);

    b.state("Descansa", Largos::Descansa);
    cabeza({{0, kArriba}, {0.6f, {-4.6f, 0, 7.1f}}, {1.25f, {-3.4f, 0, 7.9f}}, {1.9f, {-4.6f, 0, 7.1f}},
            {Largos::Descansa, kArriba}});
    interrupciones(true);
    b.to("Desaparece").exitTime(1);

    b.state("Desaparece", Largos::Desaparece);
    cabeza({{0, kArriba}, {Largos::Desaparece, kOculta}});
    b.to("Death").less("vidaSerpiente", 0.0001f);
    b.to("Oculta").exitTime(1);

    b.state("Hit", Largos::Hit);
    cabeza({{0, kArriba}, {0.2f, {-2.8f, 0, 8.2f}}, {Largos::Hit, kOculta}});
    b.to("Death").less("vidaSerpiente", 0.0001f);
    b.to("Oculta").exitTime(1);

    b.state("Death", Largos::Death);
    cabeza({{0, kArriba}, {0.3f, {-5.2f, 0, 6.6f}}, {0.6f, {-3, 0, 8}}, {0.9f, {-5.2f, 0, 6.6f}},
            {Largos::Death, kOculta}});
    b.to("Muerta").exitTime(1);

    b.state("Muerta", 1.0f).loop();
    cabeza({{0, kOculta}});
    return b.build();
}
} // namespace

const AnimatorController& snakeAnimator(int idSerpiente) {
    static const AnimatorController main = construye(1);
    static const AnimatorController second = construye(2);
    return idSerpiente == 2 ? second : main;
}
