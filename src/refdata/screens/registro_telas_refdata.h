#pragma once

// Registers the reference data screens the lower layers open: the
// chart-of-accounts chooser.
void registrarTelasRefdata();
