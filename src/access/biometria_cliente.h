#pragma once

// Whether the customer fingerprint check that a sale screen asked for is
// still owed: the screens that confirm a chosen customer set it before the
// check and refuse to go on while it stays set; a confirmed identification
// and any manager release clear it.
extern bool BiometriaNaoConfirmada;
