#include "engine/presentation/PresentationSystems.h"

void updatePresentation(float, float) {}
void beginGuiPass() {}
void resetPresentation() {}
