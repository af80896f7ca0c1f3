#include "model/fiscal/complnf.h"
