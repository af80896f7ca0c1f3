#pragma once

// Registers what the NF-e folder offers the forms through their ports.
void registrarNfe();
