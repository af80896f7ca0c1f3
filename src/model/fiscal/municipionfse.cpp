#include "model/fiscal/municipionfse.h"
