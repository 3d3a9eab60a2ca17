#include "app/tracking/TrackingAttPopup.h"
