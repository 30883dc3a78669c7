// tessel/tessel.hpp — the whole grid library in one include: directions, charts, topologies,
// object containers, distance fields (and their compact steps) and line walks. Adds nothing of
// its own.
#pragma once

#include "tessel/chart.hpp"
#include "tessel/check.hpp"
#include "tessel/directions.hpp"
#include "tessel/flood_graph.hpp"
#include "tessel/glue_topology.hpp"
#include "tessel/neighbour_walk.hpp"
#include "tessel/objects.hpp"
#include "tessel/paths.hpp"
#include "tessel/step_field.hpp"
#include "tessel/topology.hpp"
