// The RIZO rescue: two chasers ride behind RIZO up the field; shoot both before he reaches the top and he rests
// and hands over a gift, else he is driven off with the chasers. The whole event leaves a few seconds after RIZO.
#pragma once

#include "engine/core/Component.h"

class AllyLifeController;
class AllyMovementController;
class DialogController;

class ControlaEscenaEspecialRizo : public Component {
public:
    Ref<GameObject> Perseguidor1;
    Ref<GameObject> Perseguidor2;
    bool perseguidor1KO = false;
    bool perseguidor2KO = false;
    Ref<AllyLifeController> scriptVidaAliado;
    Ref<AllyMovementController> scriptMovimientoAliado;
    Ref<DialogController> scriptDialogoRizoSALVADO;
    Ref<DialogController> scriptDialogoRizoDANYADO;
    float contadorBorrarRastro = 8;

    void onStart() override;
    void onFrame() override;
    void onHandOut() override;
    void onReturn() override;

private:
    void buscaReferencias();
    void rizoSalvado();
    void rizoPerdido(float limiteSup);
    static bool fuera(const Ref<GameObject>& perseguidor);
    static void retiraPerseguidor(Ref<GameObject>& perseguidor);

    bool salvadoAnunciado_ = false; // the rest has been ordered
};
