#include "model/fiscal/certificado/nfecert.h"
