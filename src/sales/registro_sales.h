#pragma once

// Registers what the counter sales offer the layers below them.
void registrarSales();
