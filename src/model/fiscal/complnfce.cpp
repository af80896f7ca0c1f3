#include "model/fiscal/complnfce.h"
