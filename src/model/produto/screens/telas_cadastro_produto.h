#pragma once

// The product registers the main menu opens (groups and subgroups), each
// under its menu item; registered once at start-up.
void RegistrarTelasCadastroProduto();
