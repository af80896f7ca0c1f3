#pragma once

// Registers what the business models offer the layers below them and each
// other: the products of the kits with their stock, the order items' stock
// and tax engine, the sales' document classes, the sale returns the
// purchase returns reach, the issued invoices' records the returns and the
// billing read, and the steps a branch's save and delete carry.
void registrarModelo();
