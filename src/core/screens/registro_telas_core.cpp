#include "core/screens/registro_telas_core.h"

#include "core/interface/impressao/impressora_padrao.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/cursor_mascara.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/janela_progresso.h"

namespace {

// The printing system's default printer (CUPS on this platform).
class TImpressoraPadraoQt : public IImpressoraPadrao {
public:
    bool VerificarImpressoraPadrao(bool Exibir, int Documento) override
    {
        return TFuncoesTela::VerificarImpressoraPadrao(Exibir, Documento);
    }
};

TImpressoraPadraoQt g_impressoraPadrao;

}  // namespace

void registrarTelasCore()
{
    apresentadorQt::instalar();
    // Work the user waits for runs behind a window that can cancel it.
    janelaProgresso::instalar();
    // Typing goes into an empty masked box wherever it was clicked.
    cursorMascara::instalar();
    Registro<IImpressoraPadrao>::registrar(&g_impressoraPadrao);
}
