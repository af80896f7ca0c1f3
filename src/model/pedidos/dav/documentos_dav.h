#pragma once

// Registers the document classes of the sales with the factory of sale
// kinds (and the removal of an old-style quote a pre-sale replaces): the
// program runs it at start-up. Kind 10 (billed DAV) takes the DAV's class
// when PAF-ECF is in use or no branch is given; otherwise its own classes.
void RegistrarDocumentosDav();
// Takes the registration back.
void RemoverDocumentosDav();
