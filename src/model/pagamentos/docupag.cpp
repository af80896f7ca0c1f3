#include "model/pagamentos/docupag.h"
