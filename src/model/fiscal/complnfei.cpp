#include "model/fiscal/complnfei.h"
