#include "model/impostos/formulasdifalporestado.h"
