// The payment forms of the several-orders invoice: the composite made for a
// closed selection, the payment-forms screen, the summary beside the totals
// and the emptying of the composite.

#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <algorithm>

namespace nfvarped_pagamento {

// Keeps one payment composite for the closed selection, together with the amount it must cover and
// the flags that steer the payment screen. Preparing it loads the marked orders and sets that
// amount; the screen then edits the composite, and the summary compares what was paid with what is
// due. The services-only flag is worked out separately and must be set before the screen opens,
// because it is copied into the opening data. Resetting the display and emptying the composite are
// separate steps, and neither does the other's work.
double arredonda(double Valor) { return TFuncoes::Arredondar(2, Valor); }

// The customer's state, kind and person type, empty when the code is unknown.
using TDadosClientePagamento = TClienteDao::TDadosPagamento;

TDadosClientePagamento dadosCliente(const QString& CodCliente)
{
    return TClienteDao(conexaoNfVarPed()).DadosPagamento(CodCliente);
}

QString rotuloResumo(int Indice) { return QStringLiteral("FPagto%1").arg(Indice); }

}  // namespace nfvarped_pagamento

using namespace nfvarped_pagamento;

// Both members are references, so the engine and its view must outlive this object.
TEncerramentoNfVarPed::TEncerramentoNfVarPed(TMotorNfVarPed& Motor) : m_(Motor), v_(Motor.Visao()) {}

TEncerramentoNfVarPed::~TEncerramentoNfVarPed() = default;

void TEncerramentoNfVarPed::btnFormaPagamentoClick()
{
    PInformaFormasPagamento();
}

void TEncerramentoNfVarPed::PInformaFormasPagamento()
{
    // The screen is looked up in a registry at each call, so it must have been registered before
    // the button is used.
    const auto& tela = Registro<TTelaFormasPagamentoNfVarPed>::atual();
    if (!tela)
        registroDetalhe::naoImplementada();
    // The screen is handed a composite even when none was prepared; in that case the amounts
    // passed along are whatever the members hold.
    if (!FormaPagamento_)
        FormaPagamento_ = std::make_shared<TFormaPagamentoMovanta>();
    TAberturaFormasPagamentoNfVarPed abertura;
    abertura.Conexao = conexaoNfVarPed();
    abertura.EmitirNF = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    // Applies only when an invoice is issued for services alone; receiving only is then imposed
    // just where NFS-e is not in use. In other cases both fields keep their defaults.
    if (SomenteServicos_ && abertura.EmitirNF) {
        abertura.ApenasReceber = !m_.UsaNFSe();
        abertura.PrazoPermitido = true;
    }
    abertura.ExibePaginaPrazo = true;
    abertura.ReformularPagamento = ReformularPagamento_;
    abertura.ValorNota = ValorNotaPagamento_;
    abertura.TotalRetido = TotalRetidoPagamento_;
    std::shared_ptr<TFormaPagamentoMovanta> forma = tela(FormaPagamento_, abertura);
    // The screen may return another composite, which replaces the current one; a null result keeps
    // the one held. The summary is redrawn either way.
    if (forma)
        FormaPagamento_ = std::move(forma);
    PExibeFormasPagamento();
}

bool TEncerramentoNfVarPed::FPriorizaPerfilSimplesNacional(const QString& UF)
{
    const QString filial = sessaoAtual::codigoFilial();
    TFiliaisDao dao(conexaoNfVarPed());
    QString estadoFilial;
    dao.RetornaEstado(filial, estadoFilial);
    estadoFilial = estadoFilial.trimmed();
    // Tested first because it needs only the state: the full branch record, the parameter and the
    // customer are read only when branch and customer are both in "BA".
    if (estadoFilial != QLatin1String("BA") || UF.trimmed() != estadoFilial)
        return false;
    const std::unique_ptr<TFiliais> dados = dao.Busca(filial);
    if (!dados || dados->GetRegimetributario().trimmed() != QLatin1String("S"))
        return false;
    const TLinhaParaDivEmp linha =
        TParametrosBO::getInstancia()->RetornaParaDivEmp(filial, QStringLiteral("PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"));
    // A missing parameter row counts as switched off.
    if (!linha || linha->GetCampoInteger() != 1)
        return false;
    const TDadosClientePagamento cliente = dadosCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
    return cliente.TipoCliente == QLatin1String("0") && cliente.PessoaFJ == QLatin1String("F");
}

QString TEncerramentoNfVarPed::FEstadoCliente(const QString& CodCliente)
{
    return dadosCliente(CodCliente).Estado;
}

void TEncerramentoNfVarPed::PExibeFormasPagamento()
{
    const QStringList resumo = FormaPagamento_ ? FormaPagamento_->RetornaResumo() : QStringList();
    // The labels count from 1 and the list from 0. With three lines, FPagto1 to FPagto3 are filled
    // and FPagto4 to FPagto9 are emptied and hidden; lines after the ninth are not shown.
    for (int i = 1; i <= 9; ++i) {
        const bool temLinha = i <= resumo.size();
        v_.DefinirTexto(rotuloResumo(i), temLinha ? resumo.at(i - 1) : QString());
        v_.Mostrar(rotuloResumo(i), temLinha);
    }
    const double pago = FormaPagamento_ ? FormaPagamento_->GetValorTotal() : 0;
    const auto mostra = [this](double Total, double Diferenca) {
        v_.DefinirTexto(QStringLiteral("TotalFormasPagamento"), formatoBR::numero(arredonda(Total), 2));
        v_.DefinirTexto(QStringLiteral("DiferencaTotal"), formatoBR::numero(arredonda(Diferenca), 2));
    };

    // The current order of the grid, as the rule of the simple profile
    // reads it; the first order when none is current.
    int linha = v_.Indice(QStringLiteral("grdPedidos"));
    // Also catches an index left over from a longer list. With no orders the row becomes -1 and
    // the type stays empty, which still passes the test against "56" below.
    if (linha < 0 || linha >= static_cast<int>(m_.Pedidos().size()))
        linha = m_.Pedidos().empty() ? -1 : 0;
    const QString tipoAtual = linha >= 0 ? m_.Pedidos()[static_cast<size_t>(linha)].Tipopedido : QString();
    const auto operacao = TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    const QString uf = dadosCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed()).Estado;
    if (operacao && FPriorizaPerfilSimplesNacional(uf) && tipoAtual != QLatin1String("56") &&
        operacao->GetImprimenf().trimmed() != QLatin1String("N") &&
        operacao->GetDevvenda().trimmed() == QLatin1String("N")) {
        const double nota = ValorNotaPagamento_;
        // The total shown here is the amount to be covered, not the sum of the forms. The
        // difference is either 0 or the net selected total less that amount, and the withheld
        // taxes do not enter into it.
        mostra(nota, TFuncoes::CompararValores(0, pago, nota, 0.001) ? 0 : m_.LiquidoSelecionados() - nota);
        return;
    }
    const double total = arredonda(pago);
    double diferenca = 0;
    // Positive means still to be paid, negative means paid in excess. With 1000.00 to cover,
    // 950.00 in the forms and 50.00 withheld, the first step gives 50.00 and the second 0.00.
    if (m_.UsaNFe() || m_.UsaNFSe()) {
        // The invoice documents of the billing add up to what the composite
        // was made to cover.
        diferenca = arredonda(ValorNotaPagamento_ - total);
        if (TotalRetidoPagamento_ > 0)
            diferenca = arredonda(diferenca - TotalRetidoPagamento_);
    } else {
        // Without electronic documents the comparison is with the net total of the marked orders,
        // and withheld taxes are left out.
        diferenca = arredonda(m_.LiquidoSelecionados() - total);
    }
    mostra(total, diferenca);
}

// Touches the screen only: the composite and the stored amounts stay, so a later
// PExibeFormasPagamento brings the lines back. Use PLimpaFormasPagamento to empty the data.
void TEncerramentoNfVarPed::PZeraFormasPagamento()
{
    for (int i = 1; i <= 9; ++i)
        v_.Mostrar(rotuloResumo(i), false);
    v_.DefinirTexto(QStringLiteral("TotalFormasPagamento"), formatoBR::numero(0, 2));
    v_.DefinirTexto(QStringLiteral("DiferencaTotal"), formatoBR::numero(0, 2));
    v_.Mostrar(QStringLiteral("btnInfRetImpostos"), false);
    v_.Habilitar(QStringLiteral("btnInfRetImpostos"), false);
}

void TEncerramentoNfVarPed::PLimpaFormasPagamento()
{
    if (!FormaPagamento_)
        return;
    // The object is emptied in place and not replaced, so whoever shares the pointer sees the
    // change too. ValorNotaPagamento_ and TotalRetidoPagamento_ are not reset.
    TFormaPagamentoMovanta& f = *FormaPagamento_;
    TFormaPagamentoMovantaDAO(conexaoNfVarPed()).LimparFormasPagamento(f);
    TCondicaoPagamento& c = f.GetCondicao();
    c.SetContaCxa({});
    c.SetNumDocumento({});
    c.SetTipoDocto({});
    c.SetObservacao({});
    f.Observacao.clear();
    f.ComplementoReceber.clear();
    f.Financiamento() = TFormaFinanciamento();
    f.Movimento() = TMovimen();
}

void TEncerramentoNfVarPed::PPreparaFormaPagamento()
{
    if (!FormaPagamento_)
        FormaPagamento_ = std::make_shared<TFormaPagamentoMovanta>();
    TFormaPagamentoMovanta& f = *FormaPagamento_;
    TColPedidos& pedidos = f.Pedidos();
    // The composite may be left from an earlier closing; without this its old orders would stay
    // beside the new ones. Removing from the end keeps the remaining indexes valid.
    while (pedidos.Count() > 0)
        pedidos.Remover(pedidos.Count() - 1);
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        auto* p = new TPedidos;
        p->SetCodEmpresa(l.Codempresa);
        p->SetTipoPedido(l.Tipopedido);
        p->SetCodPedido(l.Codpedido);
        pedidos.Adicionar(p);
    }
    // The login keeps the date as text; if it is empty or unreadable, the current date is used.
    QDate movimento = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
    if (!movimento.isValid())
        movimento = relogio::agora().date();
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    f.CodEmpresa = sessaoAtual::codigoFilial();
    f.CodCliente = cliente;
    f.TipoPedido = QStringLiteral("VP");
    f.NumeroNF = v_.Texto(QStringLiteral("NumerNf")).trimmed();
    f.Serie = v_.Texto(QStringLiteral("Serie")).trimmed();
    f.CodOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    f.DataMovimento = movimento;
    f.Usuario = sessaoAtual::nomeUsuario();
    // What the payment must cover: the total of the billing's invoice
    // documents where the branch issues them, else the net selected total.
    const std::shared_ptr<TColVendaNF>& documentos = m_.Agrupamento().Documentos();
    const bool eletronica = (m_.UsaNFe() || m_.UsaNFSe()) && documentos;
    // The documents must already be grouped when this runs, otherwise the net selected total is
    // taken. PExibeFormasPagamento later measures the difference against this value.
    ValorNotaPagamento_ = eletronica ? documentos->RetornaTotal(5) : m_.LiquidoSelecionados();
    TCondicaoPagamento& condicao = f.GetCondicao();
    condicao.SetDtEmissao(movimento);
    condicao.SetCodCliente(cliente);

    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // Missing parameters count as 0, the same as not deducting exchanges.
    const int abater = paranf ? paranf->GetAbaterQuantidadeTrocaNfVarPed() : 0;
    const bool trocaParcial = std::any_of(m_.Pedidos().begin(), m_.Pedidos().end(), [](const TLinhaPedidoNfVarPed& l) {
        return l.Selecionado == 1 && l.TipoDevolucao != 0;
    });
    // Comes before the test on the number of orders, so with the deduction on, even a single
    // marked order with an exchange has its payment rebuilt.
    if (pedidos.Count() > 0 && abater == 1 && trocaParcial) {
        ReformularPagamento_ = true;
        listaInconsistencias::Adicionar(
            QStringLiteral("*"), QStringLiteral("ABATIMENTO DE TROCAS"),
            QStringLiteral("FORMA DE PAGAMENTO SERÁ REFORMULADA"),
            QStringLiteral("Por ter um ou mais pedidos selecionados com troca parcial, o sistema irá reformular a "
                           "forma de pagamento da nota. Altere a forma de pagamento caso seja necessário."),
            0);
    } else if (pedidos.Count() < 2 || abater != 0) {
        // Reached with one order or none, or when the parameter is not 0. Three marked orders with
        // the parameter at 1 and no exchange keep their payment, while two orders with it at 0
        // fall to the last branch and are rebuilt.
        ReformularPagamento_ = false;
    } else {
        ReformularPagamento_ = true;
        listaInconsistencias::Adicionar(
            QStringLiteral("*"), QStringLiteral("VÁRIOS PEDIDOS"), QStringLiteral("FORMA DE PAGAMENTO SERÁ REFORMULADA"),
            QStringLiteral("Por ter mais de um pedido selecionado, o sistema irá reformular a forma de pagamento da "
                           "nota. Altere a forma de pagamento caso seja necessário."),
            0);
    }
    // Must follow the filling of orders, customer and numbers, since the composite itself is all
    // the loader is given to work from.
    TFormaPagamentoMovantaDAO(conexaoNfVarPed()).CarregarFormasPagamento(f, false);
    // A financing of the orders never covers more than the documents.
    TFormaFinanciamento& financiamento = f.Financiamento();
    // With 1200.00 financed and documents of 1000.00, the financing is cut to 1000.00. Without
    // documents there is no ceiling and the loaded value stays.
    if (documentos && financiamento.GetValorFinanciado() > 0 &&
        financiamento.GetValorFinanciado() > documentos->RetornaTotal(5))
        financiamento.SetValorFinanciado(documentos->RetornaTotal(5));
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Done after the load, so that a document type brought in from the orders is dropped too. It
    // is kept only when the parameter is "S"; missing parameters clear it.
    if (!(parafat && parafat->GetManterTipoDoctoPed().trimmed() == QLatin1String("S")))
        condicao.SetTipoDocto({});
}

void TEncerramentoNfVarPed::PVerificaSomenteServicos()
{
    // Cleared first, so that both early returns, for a billing that is not electronic and for the
    // first order with a product, leave it false.
    SomenteServicos_ = false;
    if (!m_.UsaNFe() && !m_.UsaNFSe())
        return;
    TConsultasNfVarPed consultas(conexaoNfVarPed());
    int itens = 0;
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        const auto [doPedido, produtos] = consultas.ItensEProdutosPedido(l.Codempresa, l.Tipopedido, l.Codpedido);
        itens += doPedido;
        if (produtos > 0)
            return;
    }
    // The count guards against an empty selection: marked orders without a single item hold no
    // products either, yet they are not services only.
    SomenteServicos_ = itens > 0;
}
