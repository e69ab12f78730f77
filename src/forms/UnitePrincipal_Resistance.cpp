#include "UnitePrincipal.h"

void TFicheCAN::connectResistance()
{
}
