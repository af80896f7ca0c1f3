#include "model/pagamentos/titulos/docupag.h"
