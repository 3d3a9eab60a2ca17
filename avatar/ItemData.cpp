#include "avatar/ItemData.h"
