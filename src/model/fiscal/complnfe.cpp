#include "model/fiscal/complnfe.h"
