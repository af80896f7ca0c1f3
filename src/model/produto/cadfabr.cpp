#include "model/produto/cadfabr.h"
