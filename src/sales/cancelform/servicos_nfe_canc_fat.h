#pragma once

// The NF-e layer as the billing-cancellation screen asks it
// (IServicosNFeCancFat): the SVC contingency of the invoice and its switch,
// the authority's service status, the web-service address, the coded
// contingency series and the summary of the stored cancellation event. Each
// operation is the exchange's own routine.

// Registers it for the screen; run by the screen's registration at start-up.
void registrarServicosNFeCancFat();
