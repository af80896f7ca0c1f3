#pragma once

// Registers the shared routines' screens: screens send one message (the
// contact form) through the e-mail form.
void registrarTelasRotinas();
