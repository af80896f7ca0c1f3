#include "model/fiscal/emissao/municipionfse.h"
