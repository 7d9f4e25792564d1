// Fills a model object with the model of a 3D sight. The model reads the host's model of the
// sight from then on. On a failure (no sight, no model object, or the host cannot give the
// sight's model) the model stays empty and the host's error comes back.
#pragma once

#include "ModelerAPI/Model.h"
