#pragma once

// Registers what invoicing offers the layers below it.
void registrarInvoicing();
