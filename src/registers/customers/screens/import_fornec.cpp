/*
 * Shows a single modal dialog that takes a supplier code and passes its events to an engine
 * object. The base class supplies the controls, the constructor wires their events to the engine,
 * and the engine calls back through the view methods to search for a supplier or close. One
 * file-level pointer marks the open dialog.
 */
#include "registers/customers/screens/import_fornec.h"

#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/pesq_fornece.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDialogoImportacaoCodigo* importFornecAberto = nullptr;

}  // namespace

TFImportFornec::TFImportFornec(IVisaoCadClie& Tela, IDestinoImportacaoFornecedor& Destino, QWidget* Pai)
    : TDialogoImportacaoCodigo({u"FImportFornec"_s, u"Importar Fornecedores"_s, u"CodFornec"_s, u"Fornecedor :"_s,
                                u"MostraFornec"_s},
                               importFornecAberto, Pai),
      TVisaoPorControles<IVisaoImportFornec>(Controles(), *this)
{
    motor_ = std::make_unique<TImportacaoFornecedorCliente>(*this, Tela, Destino, ConexaoPrincipal());
    TImportacaoFornecedorCliente& m = *motor_;
    Ligar({[&m] { m.CodFornecChange(); }, [&m] { m.CodFornecExit(); }, [&m] { m.BtOkClick(); },
           [&m] { m.BtCancelarClick(); }, [&m](int Tecla) { m.FormKeyDown(Tecla); }});
}

TFImportFornec::~TFImportFornec() = default;

TFImportFornec* TFImportFornec::Instancia()
{
    // The cast holds because the pointer is private to this file, where TFImportFornec is the
    // class made for it.
    return static_cast<TFImportFornec*>(importFornecAberto);
}

void TFImportFornec::Executar(IVisaoCadClie& Tela, IDestinoImportacaoFornecedor& Destino, QWidget* Dono)
{
    ExecutarUnico(importFornecAberto, Dono, [&] { new TFImportFornec(Tela, Destino); });
}

void TFImportFornec::Fechar()
{
    TFrmBasico::Fechar();
}

// --- IVisaoImportFornec

bool TFImportFornec::PesquisarFornecedor(QString& CodFornec, QString& Nome)
{
    if (TFPesqFornece::Instancia())
        return false;
    // Cleared first, so a search closed without a choice leaves no earlier supplier to be read;
    // both outputs then stay untouched.
    ResultadoPesqFornece() = {};
    TFPesqFornece::Pesquisar(this);
    const TResultadoPesqFornece r = ResultadoPesqFornece();
    if (r.CodFornecPesq.trimmed().isEmpty())
        return false;
    CodFornec = r.CodFornecPesq;
    Nome = r.NomeFornecPesq;
    return true;
}
