#include "model/impostos/difal/formulasdifalporestado.h"
