#pragma once

// The cities register behind its menu item ("&Cidades").
void RegistrarTelasCidades();
