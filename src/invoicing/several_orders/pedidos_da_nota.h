#pragma once

// Makes the invoice links of the billed orders (NFEPEDI) the answer the
// delivery checks ask for an invoice's orders.
void registrarPedidosDaNota();
