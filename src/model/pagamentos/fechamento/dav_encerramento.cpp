#include "model/pagamentos/fechamento/dav_encerramento.h"
