#include "UnitePrincipal.h"

void TFicheCAN::connectPresentation()
{
}
