#include "model/fiscal/certificado/fuso_horario.h"
