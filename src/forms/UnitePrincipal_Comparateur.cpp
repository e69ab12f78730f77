#include "UnitePrincipal.h"

void TFicheCAN::connectComparateur()
{
}
