#pragma once

// Registers what the reference data offer the core: the CST/CFOP links and
// the postal-code web look-up the registers fill an address from.
void registrarRefdata();
