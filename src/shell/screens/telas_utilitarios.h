#pragma once

// The screens of the "Utilitários" menu that talk to the maker: the contact
// form and the remote-support download.
void RegistrarTelasUtilitarios();
