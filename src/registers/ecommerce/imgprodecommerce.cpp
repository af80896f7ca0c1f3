#include "registers/ecommerce/imgprodecommerce.h"
