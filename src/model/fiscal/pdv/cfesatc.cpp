#include "model/fiscal/pdv/cfesatc.h"
