#pragma once

// Registers what the shared routines offer the core: the reports sent to
// the maker.
void registrarRotinas();
