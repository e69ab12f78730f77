#include "UnitePrincipal.h"

void TFicheCAN::connectFin()
{
}
