/*
 * Undoes the receivables side of a cancelled billing, driven by PCancelaContasReceber.
 * DocumentoOrigem builds the key the receivables are filed under; a sales return gives back what
 * it had abated, while other operations delete the receivables found under that key. A quote's
 * receivables are then handed back, and on request new ones are generated. The number deleted is
 * passed along, because an imported order is regenerated only when something was deleted.
 * Receivables and their movements are changed here through c_.ConexaoNF.
 */
#include "sales/billingcancel/receber_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "invoicing/several_orders/billing/vinculopedido_dao.h"
#include "model/pagamentos/rateio/exclusao_rateio.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <cmath>

namespace {

const QString kReceberSim = QStringLiteral("S");

// A value that a sum of movements brought to within rounding of zero.
double receberSemResiduo(double Valor)
{
    // Keeps four decimals: 150 - 149.99999 leaves 0.00001, which rounds to 0, while 0.01 stays as
    // it is.
    const double v = std::round(Valor * 10000.0) / 10000.0;
    // A tiny negative rounds to -0.0, which equals 0 and is returned as plain 0.
    return v == 0 ? 0 : v;
}

// The customer of a receivable's key.
QString receberClienteDe(const TDocurec& Documento)
{
    // A receivable without a customer object gives an empty code, which then goes into the keys as
    // it is.
    return Documento.GetCliente() ? Documento.GetCliente()->GetCodcliente() : QString();
}

}  // namespace

TReceberCancelaFatur::TReceberCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TReceberCancelaFatur::~TReceberCancelaFatur() = default;

TConsultasCancelamentoReceber& TReceberCancelaFatur::consultas()
{
    if (!consultas_)
        consultas_ = std::make_unique<TConsultasCancelamentoReceber>(c_.Conexao, c_.ConexaoNF);
    return *consultas_;
}

void TReceberCancelaFatur::PCancelaContasReceber(bool Regerar)
{
    const QString origem = DocumentoOrigem();
    const bool devolucaoVenda = c_.Operacao && c_.Operacao->GetDevvenda() == kReceberSim;

    if (!c_.CodPedido.trimmed().isEmpty() && devolucaoVenda)
        restauraVendaDevolvida();

    // Stays 0 for a sales return, which keeps regeraReceber from regenerating an imported order.
    int excluidos = 0;
    if (!devolucaoVenda)
        excluidos = excluiReceberDaOrigem(origem);

    if (!c_.CodPedido.trimmed().isEmpty() && c_.Pedido && !c_.Pedido->GetCodorc().trimmed().isEmpty())
        devolveReceberOrcamento();

    if (Regerar)
        regeraReceber(excluidos);
}

// An order code decides the key alone: type "55" and code "000123" give "55000123". Without one
// the key is "VP" plus a note number, taken from PRetornaDocOrigemNFVP if it finds one and
// otherwise from the order's first valid note.
QString TReceberCancelaFatur::DocumentoOrigem()
{
    if (!c_.CodPedido.trimmed().isEmpty())
        return c_.TipoPedido.trimmed() + c_.CodPedido.trimmed();
    const QString vp = PRetornaDocOrigemNFVP(c_.NumNF, c_.Serie, c_.CodEmpresa);
    if (!vp.isEmpty())
        return vp;
    QString primeira;
    // The result can be ignored, since primeira holds the note's own number whenever no other is
    // found.
    FRetornaPrimeiraNFPedido(c_.NumNF, c_.Serie, primeira);
    if (c_.NFMultiSeries) {
        // An incomplete billing is keyed by the note's own number. With note 000200, first note
        // 000198 and series 1, the key is "VP0002001"; a complete billing gives "VP0001981".
        if (c_.FaturamentoIncompleto)
            return QStringLiteral("VP") + c_.NumNF + c_.Serie;
        return QStringLiteral("VP") + primeira + c_.Serie;
    }
    return QStringLiteral("VP") + primeira;
}

// An empty result means that no product note was found this way, or that service notes are not in
// use, and DocumentoOrigem goes on to its own rules.
QString TReceberCancelaFatur::PRetornaDocOrigemNFVP(const QString& NumNF, const QString& Serie,
                                                    const QString& CodEmpresa)
{
    if (!configuracoesFiscais::FUtilizaNFSe(c_.Conexao))
        return {};
    const auto pedido = consultas().PrimeiroPedidoDaNota(CodEmpresa, NumNF, Serie);
    if (!pedido)
        return {};
    QString serieServico =
        c_.PRetornaCampoFilial(QStringLiteral("FILIAIS"), QStringLiteral("SERIEFILIAISSERVICO"), CodEmpresa).trimmed();
    if (serieServico.isEmpty())
        serieServico = QStringLiteral("A");
    const auto nota = consultas().NotaProdutoDoPedido(CodEmpresa, *pedido, serieServico);
    if (!nota)
        return {};
    if (nota->FlagMultiSeries == 1)
        return QStringLiteral("VP") + nota->NumNF + nota->Serie;
    return QStringLiteral("VP") + nota->NumNF;
}

bool TReceberCancelaFatur::FRetornaPrimeiraNFPedido(const QString& NumNF, const QString& Serie,
                                                    QString& NumNFOrigem)
{
    NumNFOrigem = NumNF;
    const auto pedido = consultas().PrimeiroPedidoDaNota(c_.CodEmpresa, NumNF, Serie);
    if (!pedido)
        return false;
    const QString primeira = consultas().PrimeiraNotaValidaDoPedido(c_.CodEmpresa, *pedido, Serie);
    if (primeira.isEmpty())
        return false;
    NumNFOrigem = primeira;
    return true;
}

bool TReceberCancelaFatur::FUsaDevolucaoPorItem()
{
    const auto paranf = TParametrosBO::get(c_.Conexao)->RetornaParanf();
    return paranf && paranf->GetUsaDevolucaoPorItem();
}

// A sales return gives back to the returned sale's receivables what the
// return had abated from them.
void TReceberCancelaFatur::restauraVendaDevolvida()
{
    const QString tipoDevolvida = c_.Pedido ? c_.Pedido->GetTipopedidodevolucao().trimmed() : QString();
    const QString codDevolvida = c_.Pedido ? c_.Pedido->GetCodpedidodevolucao().trimmed() : QString();
    // With returns by item, both parts of the returned sale's key are required; otherwise the
    // receivables stay as they are.
    if (FUsaDevolucaoPorItem() && (tipoDevolvida.isEmpty() || codDevolvida.isEmpty()))
        return;
    const QString numOrd = c_.Pedido ? c_.Pedido->GetDevolnumordmovirec().trimmed() : QString();

    TDocurecDao documentos(c_.ConexaoNF);
    TMovirecDao movimentos(c_.ConexaoNF);
    const auto receber = documentos.RetornarPorDocOrigem(c_.CodEmpresa, tipoDevolvida + codDevolvida);
    if (!receber)
        return;
    for (const TDocurec* d : receber->Itens()) {
        if (d->GetValordevol() == 0)
            continue;
        // The sum has to be read before the movements it adds up are deleted just below.
        const double total = consultas().TotalDevolucoesDocumento(d->GetCodempresa(), d->GetTipodocto(),
                                                                   d->GetCoddocto(), receberClienteDe(*d), numOrd);
        movimentos.ExcluiDevolucoesDocumento(d->GetCodempresa(), d->GetTipodocto(), d->GetCoddocto(),
                                             receberClienteDe(*d), numOrd);
        // Nothing was abated by these movements, so the returned amount and the situation stay as
        // they are.
        if (total == 0)
            continue;
        const double devolvido = receberSemResiduo(d->GetValordevol() - total);
        // Situation "1" needs both amounts at zero, so a rounding residue would wrongly keep "3".
        // With 150.00 returned, 150.00 taken back and nothing paid the result is "1"; with 20.00
        // paid it is "3".
        const QString situacao = (devolvido != 0 || d->GetValorpago() != 0) ? QStringLiteral("3") : QStringLiteral("1");
        documentos.GravaDevolucao(d->GetCodempresa(), receberClienteDe(*d), d->GetTipodocto(), d->GetCoddocto(),
                                  devolvido, situacao);
    }
}

// Every receivable of the origin key goes, with its movements, paid or not:
// whether the cancellation may run over paid ones the pre-checks decided.
int TReceberCancelaFatur::excluiReceberDaOrigem(const QString& Origem)
{
    TDocurecDao documentos(c_.ConexaoNF);
    TMovirecDao movimentos(c_.ConexaoNF);
    const auto receber = documentos.RetornarPorDocOrigem(c_.CodEmpresa.trimmed(), Origem.trimmed());
    int excluidos = 0;
    QString ultimoCliente, ultimoNumOrd;
    if (receber) {
        for (const TDocurec* d : receber->Itens()) {
            // The movements go before the receivable they belong to. Mind the argument order: the
            // customer comes last here but second in the call on documentos.
            movimentos.Excluir(d->GetCodempresa(), d->GetTipodocto(), d->GetCoddocto(), receberClienteDe(*d));
            documentos.Excluir(d->GetCodempresa(), receberClienteDe(*d), d->GetTipodocto(), d->GetCoddocto());
            ultimoCliente = receberClienteDe(*d);
            ultimoNumOrd = d->GetNumord();
            ++excluidos;
        }
    }
    const auto paranf = TParametrosBO::get(c_.Conexao)->RetornaParanf();
    if (paranf && paranf->GetUsarateiocxacentrocusto() == kReceberSim)
        Registro<IExclusaoRateio>::exigido().PExcluiRateio(c_.CodEmpresa, QStringLiteral("NF"), {}, ultimoCliente, {},
                                                           {}, QStringLiteral("R"), ultimoNumOrd, c_.ConexaoNF);
    return excluidos;
}

// The quote's receivables go back to the portfolio.
void TReceberCancelaFatur::devolveReceberOrcamento()
{
    // Relies on the caller having tested c_.Pedido and its quote code. The same code is handed
    // back under both document types, "OR" and "RL".
    TDocurecDao documentos(c_.ConexaoNF);
    const QString cliente = c_.Pedido->GetCodcliente();
    const QString orcamento = c_.Pedido->GetCodorc().trimmed();
    documentos.DevolveOrcamentoACarteira(c_.CodEmpresa, cliente, QStringLiteral("OR"), orcamento);
    documentos.DevolveOrcamentoACarteira(c_.CodEmpresa, cliente, QStringLiteral("RL"), orcamento);
}

void TReceberCancelaFatur::regeraReceber(int ReceberExcluidos)
{
    // FAbrePedido has to stay ahead of the test on pedido_, which is read without a null check
    // once it has answered true.
    if (!c_.CodPedido.trimmed().isEmpty() && FAbrePedido(c_.CodPedido, c_.TipoPedido, c_.CodEmpresa)
        && !pedido_->CodPedidoImportado.isEmpty() && ReceberExcluidos > 0) {
        // A false here ends the whole regeneration, so the linked orders are not touched and their
        // links are kept.
        if (!regeraPedidoImportado())
            return;
    }

    for (const auto& p : consultas().PedidosDaNota(c_.CodEmpresa, c_.NumNF))
        PRegeraReceberPedidoVinculado(p.CodEmpresaPedido, p.CodPedido, p.TipoPedido);
    for (const auto& p : consultas().PedidosVinculados(c_.CodEmpresa, c_.CodPedido))
        PRegeraReceberPedidoVinculado(p.CodEmpresaPedido, p.CodPedido, p.TipoPedido);
    // The links are removed last, after both loops have gone through the orders to regenerate.
    TVinculopedidoDao(c_.Conexao).ExcluiDoPedidoGerado(c_.CodEmpresa, c_.CodPedido);
}
