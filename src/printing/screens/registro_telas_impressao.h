#pragma once

// Registers the printing screens: the page preview, the workstation's
// printers through Qt's printing, and the registers' list reports.
void registrarTelasImpressao();
