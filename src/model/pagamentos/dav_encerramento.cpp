#include "model/pagamentos/dav_encerramento.h"
