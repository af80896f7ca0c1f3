#include "model/fiscal/cfesatc.h"
