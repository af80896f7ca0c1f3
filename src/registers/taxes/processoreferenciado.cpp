#include "registers/taxes/processoreferenciado.h"
