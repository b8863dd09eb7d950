// The villain's great beam: below each life threshold the turrets fall silent, the ship glides to the middle,
// the glows swell while the cannon charges, the beam fires for 3 s, and the turrets resume.
#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class AudioSource;
class FinalBossGiraTorretas;
class FinalBossMoverNave;
class FinalBossRipperController;
class FinalBossWeaponController;
class LaserScript;

class FinalBossLASERFINALController : public Component {
public:
    Ref<AudioSource> sonidoCargaLaserFinal;
    Ref<FinalBossRipperController> scriptMaestroFinalBoss;
    Ref<FinalBossMoverNave> scriptMovimientoNave;
    // Compared with VidaRipperFase2 and worked out from its value in preparaLaser, so that life
    // must be set before then.
    float vidaDisparoLaserFINAL1 = 0;
    float vidaDisparoLaserFINAL2 = 0;
    bool DisparoDeLaser1Lanzado = false;
    bool DisparoDeLaser2Lanzado = false;
    // World height given to both ends of the beam when it is created.
    float spawnValuesY = 5;
    std::vector<Ref<FinalBossWeaponController>> scriptsMaestrosArmasFinalBoss;
    std::vector<Ref<FinalBossGiraTorretas>> giroTorretas;
    const Template* templateLaserFinal = nullptr;
    // The beam made last, of either template; while it is set, crearInstanciaLaserFinal does
    // nothing.
    Ref<GameObject> intanciaLaserFinal;
    Ref<LaserScript> scriptControlLaserFinal;
    Ref<GameObject> salidaLaserFinal;
    Ref<GameObject> finalLaser;
    std::vector<Ref<GameObject>> particulasAvisoSalidaLaserFinal;
    // Seconds of beam left; it runs only once the cannon is ready.
    float temporizadorLaserFinal = 3;
    // The episode's flags rise in this order: activarLaserFinal, canyonListo, laserDisparado,
    // laserAgotado. restaurarTodo lowers them together. FinalBossMoverNave reads this one to glide
    // to the middle.
    bool activarLaserFinal = false;
    bool canyonListo = false;
    bool laserDisparado = false;
    bool laserAgotado = false;
    // Seconds of wind-down after the beam, during which the weapons stay cancelled.
    float recuperaNormalidad = 1;
    // Hold before the charge; it drains at half speed, so 1 lasts 2 s.
    float contBloqueaDisparo = 1;
    const Template* templateLaserMAX = nullptr;
    float vidaDisparoLaserFINALMAXIMO = 12;
    bool DisparoDeLaserMAXLanzado = false;

    void onStart() override;
    void onHandOut() override;
    void onReturn() override {}
    void onFrame() override;

    void crearInstanciaLaserFinal();
    void crearInstanciaLaserMAX();
    void controlActivacionLaserFinal();
    void activaAvisoLaserFINAL();
    void mantenimientoLaserFinal();
    void restaurarTodo();
    void desactivaAvisoLaserFinal();
    void desactivarArmasSecundariasFinalBoss();
    void reactivarArmasFinalBoss();

private:
    void preparaLaser();
    void creaRayo(const Template* plantilla, const char* nombreCampo);
    void apuntadoTorretas(bool activo);
};
