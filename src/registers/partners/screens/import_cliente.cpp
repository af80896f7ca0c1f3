#include "registers/partners/screens/import_cliente.h"

#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

TDialogoImportacaoCodigo* importClienteAberto = nullptr;

}  // namespace

TFImportCliente::TFImportCliente(IVisaoCadForne& Tela, std::function<void()> ReabrirCidades, QWidget* Pai)
    : TDialogoImportacaoCodigo({u"FImportCliente"_s, u"Importar Clientes"_s, u"CodCliente"_s, u"Cliente :"_s,
                                u"MostraCliente"_s},
                               importClienteAberto, Pai),
      TVisaoPorControles<IVisaoImportCliente>(Controles(), *this)
{
    motor_ = std::make_unique<TImportacaoClienteFornecedor>(*this, Tela, ConexaoPrincipal(),
                                                            std::move(ReabrirCidades));
    TImportacaoClienteFornecedor& m = *motor_;
    Ligar({[&m] { m.CodClienteChange(); }, [&m] { m.CodClienteExit(); }, [&m] { m.BtOkClick(); },
           [&m] { m.BtCancelarClick(); }, [&m](int Tecla) { m.FormKeyDown(Tecla); }});
}

TFImportCliente::~TFImportCliente() = default;

TFImportCliente* TFImportCliente::Instancia()
{
    return static_cast<TFImportCliente*>(importClienteAberto);
}

void TFImportCliente::Executar(IVisaoCadForne& Tela, QWidget* Dono, std::function<void()> ReabrirCidades)
{
    ExecutarUnico(importClienteAberto, Dono, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        new TFImportCliente(Tela, std::move(ReabrirCidades));
        QApplication::restoreOverrideCursor();
    });
}

void TFImportCliente::Fechar()
{
    TFrmBasico::Fechar();
}

// --- IVisaoImportCliente

bool TFImportCliente::PesquisarCliente(QString& CodCliente, QString& Nome)
{
    if (TFPesqCliente::Instancia())
        return false;
    ResultadoPesqCliente() = {};
    TFPesqCliente::Pesquisar(this);
    const TResultadoPesqCliente r = ResultadoPesqCliente();
    if (r.CodClientePesq.trimmed().isEmpty())
        return false;
    CodCliente = r.CodClientePesq;
    Nome = r.NomeClientePesq;
    return true;
}
