#include "registers/customers/screens/ficha_cadastral_topicos.h"

#include "core/funcoes/registro.h"

namespace {

// Until the sheet's storage and checks are in, each of their calls answers
// "Rotina não implementada!".
class TArmazenamentoFichaPendente : public IArmazenamentoFichaCadastral {
public:
    void PNovaFicha() override { registroDetalhe::naoImplementada(); }
    bool AbrirFichasCliente(const QString&) override { registroDetalhe::naoImplementada(); }
    bool AbrirFichasCgcCpf(const QString&, const QString&) override { registroDetalhe::naoImplementada(); }
    void PAtribuiCampos() override { registroDetalhe::naoImplementada(); }
    bool TemFicha() const override { registroDetalhe::naoImplementada(); }
    void EditarFicha() override { registroDetalhe::naoImplementada(); }
    void FecharFichas() override { registroDetalhe::naoImplementada(); }
    bool Pesquisar(const QString&) override { registroDetalhe::naoImplementada(); }
    QList<QStringList> LinhasPesquisa() const override { registroDetalhe::naoImplementada(); }
    void SelecionarLinhaPesquisa(int) override { registroDetalhe::naoImplementada(); }
    void ImportarCliente() override { registroDetalhe::naoImplementada(); }
    bool Gravar() override { registroDetalhe::naoImplementada(); }
    void PExcluiFicha() override { registroDetalhe::naoImplementada(); }
};

class TChecagensFichaPendente : public IChecagensFichaCadastral {
public:
    bool FValidaDados() override { registroDetalhe::naoImplementada(); }
    bool CGCCPFCLIExit2() override { registroDetalhe::naoImplementada(); }
    bool DataAdmissaoExit2() override { registroDetalhe::naoImplementada(); }
    void CampoEntrado(const QString&) override { registroDetalhe::naoImplementada(); }
    void CampoSaido(const QString&) override { registroDetalhe::naoImplementada(); }
    bool TeclaJanela(int, bool) override { registroDetalhe::naoImplementada(); }
    bool CaractereDigitado(const QString&, const QString&) override { registroDetalhe::naoImplementada(); }
};

}  // namespace

TTopicosFichaCadastral criarTopicosFichaCadastral(IVisaoFichaCadastral&, TEstadoFichaCadastral&, TCustomConnection*)
{
    TTopicosFichaCadastral t;
    t.Armazenamento = std::make_unique<TArmazenamentoFichaPendente>();
    t.Checagens = std::make_unique<TChecagensFichaPendente>();
    return t;
}
