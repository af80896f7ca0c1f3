#pragma once

// The engine's registration for the invoice issuer: its generators, the
// printing, cancellation and e-mail of an NFS-e, the status consult that
// follows an accepted batch of the ABRASF 2.04 city halls, and the hand-off
// of issued and cancelled NFS-e to the invoice synchronisation.

// Registers the NFS-e generators for the invoice issuer.
void registrarNFSe();
