#include "content/Content.h"

void registerContent() {}
