/*
 * Runs the registration calls of the preview, the two Qt printing classes and the list reports,
 * one after another.
 */
#include "printing/screens/registro_telas_impressao.h"

#include "printing/screens/impressao_desenhada_qt.h"
#include "printing/screens/impressora_sistema_qt.h"
#include "printing/screens/lista_cadastro.h"
#include "printing/screens/pf_preview.h"

void registrarTelasImpressao()
{
    TPFPreview::RegistrarPFPreview();
    TImpressoraSistemaQt::Registrar();
    TImpressaoDesenhadaQt::Registrar();
    listaCadastro::registrar();
}
