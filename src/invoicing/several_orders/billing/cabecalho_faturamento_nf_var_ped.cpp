// The headers of the invoices of a billing of several orders on paper, the
// walk-in recipient and the links to the orders, and the source orders'
// headers and items, read once for the run.

#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/billing/apoio_faturamento_nf_var_ped.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/transpnf.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/printing/linhas_formulario_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/prdncadnf_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/linha_tabulacao.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <functional>
#include <limits>
#include <optional>

using namespace nfvarped_faturamento;

// Works the note's accumulated sums into the net total, inserts the header and, for goods, the
// transport row. The retained ISS comes off first, then insurance or PIS/COFINS, then the IRRF,
// since the IRRF base is rebuilt from the earlier figures. On leaving, Nota.TotalNf holds the net
// total, so a second call for the same Nota would take the deductions twice.
void TFaturamentoNfVarPed::PGravaCabecalhoNF(TNotaFaturamentoNfVarPed& Nota, TResultadoFaturamentoNfVarPed& Resultado)
{
    const TCdoperc& op = *operacao_;
    const bool produto = Nota.CodAtividade == QLatin1String("PRODUTO");
    const QString horaEmissao = relogio::agora().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
    QString codPrazo;
    if (dados_.FormaPagamento) {
        // The code of the payment condition wins. "000" stands in only when that code is empty and
        // part of the payment is in cash; with no payment form at all the header gets an empty
        // term.
        codPrazo = dados_.FormaPagamento->GetCondicao().GetCodPrazo();
        if (codPrazo.isEmpty() && dados_.FormaPagamento->GetValorDinheiro() > 0)
            codPrazo = QStringLiteral("000");
    }
    // Stays zero when the run does not retain ISS, so the subtraction below needs no test of its
    // own.
    double issRetido = 0;
    if (retencaoISS_) {
        issRetido = FArredondaFormato(2, Nota.VlrIss);
        Resultado.TotalISSRetido += FArredonda(2, Nota.VlrIss);
    }
    double totalNf = Nota.TotalNf - issRetido;
    // Goods add the insurance, anything else gives up PIS/COFINS. A service of 1000.00 with 50.00
    // of ISS retained and 46.50 of PIS/COFINS goes 1000.00 - 50.00 - 46.50 = 903.50.
    totalNf += produto ? seguro_ : -Nota.VlrPisCofins;
    double aliqIrrf = 0;
    double irrf = 0;
    double baseIrrf = 0;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const auto& cli = motor_.Cabecalho().ClienteNota();
    // IRRF is worked out only for an invoice with a named activity other than goods, to a customer
    // of person type J outside the Simples. If one condition fails, or the parameters cannot be
    // had, rate, base and tax all go to the header as zero.
    if (!produto && !Nota.CodAtividade.isEmpty() && cli && !sim(cli->GetOptantesimples()) &&
        cli->GetPessoa_fj() == QLatin1String("J") && paratlm) {
        aliqIrrf = paratlm->GetAliqirrf();
        // The base puts back what was just deducted, so the tax falls on the gross: 903.50 + 50.00
        // + 46.50 = 1000.00. At a rate of 1.5 that gives 15.00 and a net total of 888.50.
        baseIrrf = FArredondaFormato(2, totalNf + issRetido + Nota.VlrPisCofins);
        irrf = FArredondaFormato(2, baseIrrf * aliqIrrf / 100);
        // A tax below the minimum is dropped, one equal to it is kept. With a minimum of 20.00 the
        // 15.00 above becomes zero and the total stays at 903.50, yet the rate and the base are
        // still written to the header.
        if (paratlm->GetVlrminimoirrf() > irrf)
            irrf = 0;
        Resultado.TotalIRRFRetido += irrf;
        if (irrf > 0)
            totalNf -= irrf;
    }
    QString horaSaida = dados_.HoraSaida;
    // The hours are compared as text, which sorts rightly while both are written HH:mm. A
    // departure of "08:10" on an invoice issued at "14:32:00" becomes "14:32", and as it is stored
    // back in dados_ the next invoices of the run start from the raised hour. An empty hour stays
    // empty.
    if (!horaSaida.isEmpty() && horaSaida < horaEmissao.left(5))
        horaSaida = dados_.HoraSaida = horaEmissao.left(5);
    // A copy for this invoice: the IRRF line must not stay in dados_ and turn up on the next one.
    QString observacao = dados_.Observacao;
    if (irrf > 0)
        observacao += QStringLiteral("\r\nValor do IRRF: R$") + formatoBR::numero(irrf, 2);
    // Also a copy, so that the tax messages of one invoice do not pile up on the following ones.
    // Invoices of the service series get no tax messages.
    QString dadosAdic = dados_.DadosAdic;
    if (Nota.Serie != dados_.SerieServico) {
        QString mensagens;
        motor_.Textos().PMensagensTributarias(mensagens);
        if (!mensagens.isEmpty())
            dadosAdic += QLatin1Char(' ') + mensagens;
    }
    // Text that does not fit the format gives a null QDate, not an error.
    const QDate saida = QDate::fromString(dados_.DataSaida, QStringLiteral("dd/MM/yyyy"));
    // A goods invoice carries the screen's transport, weighed over its lines.
    TTranspnf transporte;
    // For other activities the transport stays as constructed, and the volumes and weights of the
    // header are taken from that untouched object.
    if (produto)
        transporte = motor_.Cabecalho().PPreencheTransporte(Nota.Carga);
    bool aliqOk = false;
    // The rate is held as text. When it is not one plain number, aliqOk turns false and the
    // retained rate is written as 0.0, while the retained value and base are still written.
    const double aliqIssRetido = Nota.AliquotasIss.toDouble(&aliqOk);
    TNfsaidcDao::TCabecalhoNfVarPed c;
    c.CodEmpresa = dados_.CodEmpresa;
    c.NumNf = Nota.Nota;
    c.Serie = Nota.Serie;
    c.DataEmissao = dados_.DataEmissao;
    c.HoraEmissao = horaEmissao;
    c.CodCliente = dados_.CodCliente;
    c.CodOper = dados_.CodOper;
    c.CodTranspt = dados_.CodTranspt;
    c.CodPrazo = codPrazo;
    c.TotalIcm = Nota.VlrIcm;
    c.BaseIcm = Nota.BaseIcm;
    c.TotalIpi = Nota.VlrIpi;
    c.TotalIss = FArredondaFormato(2, Nota.VlrIss);
    c.BaseIss = Nota.BaseIss;
    c.AliquotasIss = Nota.AliqIss;
    c.TotalNf = totalNf;
    c.QtdVolumes = transporte.GetQtdvolumes();
    c.PesoBruto = transporte.GetPesobruto();
    c.PesoLiq = transporte.GetPesoliq();
    c.BaseSubstTrib = Nota.BaseST;
    c.TotalIcmsSubstTrib = Nota.VlrST;
    c.Nop = op.GetNop();
    // The screen's list counts from 0 and the stored code from 1: the first choice, index 0, is
    // written as "1". Both freight columns take the same code.
    c.TipoFrete = QString::number(dados_.IndiceTipoFrete + 1);
    c.Frete = Nota.Frete;
    c.FretePorConta = QString::number(dados_.IndiceTipoFrete + 1);
    c.DescontoVlr = Nota.Desconto;
    c.ValorIssRetido = issRetido;
    c.ValorBaseIssRetido = retencaoISS_ ? FArredonda(2, Nota.BaseIss) : 0.0;
    c.AliquotaIssRetido = retencaoISS_ && aliqOk ? aliqIssRetido : 0.0;
    c.OutrasDespesas = Nota.Despesa;
    c.Seguro = Nota.Seguro;
    c.AliqIrrf = aliqIrrf;
    c.Irrf = irrf;
    c.ValorBaseIrrf = baseIrrf;
    c.DataSaida = saida;
    c.HoraSaida = horaSaida;
    c.Observacao = observacao;
    c.DadosAdic = dadosAdic;
    TNfsaidcDao(conexao_).InsereCabecalhoNfVarPed(c);
    // The transport row is written only for goods with a carrier code, and takes the company,
    // number and series of the header just inserted, which tie the two together.
    if (produto && !transporte.GetCodtransp().isEmpty()) {
        transporte.SetCodempresa(dados_.CodEmpresa);
        transporte.SetNumnf(Nota.Nota);
        transporte.SetSerie(Nota.Serie);
        TTranspnfDao(conexao_).Gravar(transporte);
    }
    // Only the expense of this invoice is added to the run's sum here, not its whole total.
    totalFaturado_ += Nota.Despesa;
    // The header's own figures are taken; the sums of the next invoice start
    // from zero.
    Nota.TotalNf = totalNf;
}

// Stores the typed-in recipient beside the invoice when the parameter asks for it and the run's
// customer is the walk-in customer of the parameters. Otherwise, or without parameters, it writes
// nothing.
void TFaturamentoNfVarPed::PGravaComplNFClienteAvulso(const QString& NumNf, const QString& Serie)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Only the parameter's code is trimmed, so blanks around the run's own customer code would
    // make the two differ.
    if (!parafat || !sim(parafat->GetGeranfclienteav()) || dados_.CodCliente != parafat->GetClienteav().trimmed())
        return;
    const TClienteAvulsoNfVarPed& c = motor_.Cabecalho().ClienteAvulso();
    TComplnfDao(conexao_).InsereClienteAvulso(dados_.CodEmpresa, NumNf, Serie,
                                              {c.Nome, c.Endereco, c.Bairro, c.CodCidade, c.Estado, c.Fone, c.Cep,
                                               c.CgcCpf, c.InscEst, c.Numero, c.Complemento});
}

// Writes a link for each entry of dados_.Pedidos. The invoice goes under the run's company and the
// order under its own, as the two may differ. The list is not made distinct here.
void TFaturamentoNfVarPed::PGravaNfEPedi(const QString& NumNf, const QString& Serie)
{
    TNfepediDao ligacoes(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos)
        ligacoes.InsereLigacao(dados_.CodEmpresa, NumNf, Serie, p.CodPedido, p.TipoPedido, p.CodEmpresa);
}

// Fills the map that cabecalhoPedido answers from. The map is emptied first, and the flag is set
// at the end even if some orders were not found, so a missing entry then means that the read gave
// no header.
void TFaturamentoNfVarPed::carregaCabecalhosPedidos()
{
    cabecalhosPedidos_.clear();
    // Cuts blanks at the end only; trimmed() would also take those at the start.
    const auto semBrancosFinais = [](QString Texto) {
        while (Texto.endsWith(QLatin1Char(' ')))
            Texto.chop(1);
        return Texto;
    };
    // Each order's header by one statement prepared once for all of them.
    TPedidocDaoImpl cabecalhos(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        if (cabecalhosPedidos_.contains(TCacheExecucao::ChaveDeColunas({p.CodEmpresa, p.TipoPedido, p.CodPedido})))
            continue;
        const std::optional<TPedidocDaoImpl::TValoresFaturamento> lido =
            cabecalhos.ValoresFaturamento(p.CodEmpresa, p.TipoPedido, p.CodPedido);
        if (!lido)
            continue;
        // The entry is filed under the key as the row gives it, not as it was asked for. Hence the
        // second test: two requests written differently may reach the same row, and the first one
        // read stays.
        const QString chave = TCacheExecucao::ChaveDeColunas({lido->CodEmpresa, lido->TipoPedido, lido->CodPedido});
        if (cabecalhosPedidos_.contains(chave))
            continue;
        TCabecalhoPedido c;
        c.CodCliente = lido->CodCliente;
        c.Faturado = semBrancosFinais(lido->Faturado);
        c.Seguro = lido->Seguro;
        c.DescontoVlr = lido->DescontoVlr;
        c.DescontoTroca = lido->DescontoTroca;
        c.DescontoPerc = lido->DescontoPerc;
        c.Frete = lido->Frete;
        c.OutrasDespesas = lido->OutrasDespesas;
        cabecalhosPedidos_.insert(chave, c);
    }
    cabecalhosLidos_ = true;
}

// Reads the billable items of all the orders ahead of the walk, for itensDoPedido to hand out.
// itensLidos_ turns true only at the very end; after the early return, or a read that throws, it
// is false and itensDoPedido goes to the database for each order.
void TFaturamentoNfVarPed::carregaItensPedidos()
{
    itensPedidos_.clear();
    itensLidos_ = false;
    // The Simples adjustment rewrites an order's tax codes just before its
    // items are accumulated: that run reads each order's items in its turn.
    if (dados_.UsaNFe && dados_.Simples && operacao_ && operacao_->GetNfeajuste().trimmed() != QLatin1String("1"))
        return;
    const auto& pedidos = dados_.Pedidos;
    // Orders of type 65, or every order when the run issues NFS-e, pass through the filter of
    // services. itensDoPedido repeats this rule, and the two must agree or an order's items would
    // depend on which path read them.
    const auto servicos = [&](const TPedidoFaturamentoNfVarPed& p) {
        return p.TipoPedido == QLatin1String("65") || dados_.UsaNFSe;
    };
    // The product joins only for the filter of services (one row at most
    // per item).
    const bool juntaProduto = std::any_of(pedidos.begin(), pedidos.end(), servicos);
    // Each order once, by one statement prepared once for all of them; an
    // order's items by sequence and item, ascending, a null first, as the
    // server sorts.
    const std::vector<const TPedidoFaturamentoNfVarPed*> distintos = pedidosDistintos(pedidos);
    TConsultasFaturamentoNfVarPed consultas(conexao_);
    using TLido = TConsultasFaturamentoNfVarPed::TItemPedidoLido;
    // Strict order with nulls first: null before 5 is true, 5 before null is false, and two nulls
    // count as equal, as std::stable_sort requires.
    const auto antes = [](bool NuloA, double A, bool NuloB, double B) {
        if (NuloA || NuloB)
            return NuloA && !NuloB;
        return A < B;
    };
    std::vector<TLido> lidos;
    // The pointers lead into dados_.Pedidos, so that list must not change during the loop.
    for (const TPedidoFaturamentoNfVarPed* p : distintos) {
        lidos = consultas.ItensFaturaveis(juntaProduto, p->CodEmpresa, p->TipoPedido, p->CodPedido, servicos(*p));
        if (lidos.empty())
            continue;
        // The sequence is tried in both directions; only when neither comes first does the item id
        // decide. (1, 7), (null, 9), (1, 3) come out as (null, 9), (1, 3), (1, 7), and full ties
        // keep the order in which they were read.
        std::stable_sort(lidos.begin(), lidos.end(), [&](const TLido& A, const TLido& B) {
            if (antes(A.SemSequencia, A.Sequencia, B.SemSequencia, B.Sequencia))
                return true;
            if (antes(B.SemSequencia, B.Sequencia, A.SemSequencia, A.Sequencia))
                return false;
            return antes(A.SemId, A.Id, B.SemId, B.Id);
        });
        std::vector<TItemPedidoLido>& destino =
            itensPedidos_[TCacheExecucao::ChaveDeColunas({p->CodEmpresa, p->TipoPedido, p->CodPedido})];
        for (TLido& l : lidos)
            destino.push_back(std::move(l.Item));
    }
    itensLidos_ = true;
}

// Hands over an order's items, from the run's read when they are there, otherwise by a query of
// its own. The stored items are moved out, so each order can be served from memory once.
std::vector<TFaturamentoNfVarPed::TItemPedidoLido> TFaturamentoNfVarPed::itensDoPedido(
    const TPedidoFaturamentoNfVarPed& Pedido)
{
    std::vector<TItemPedidoLido> itens;
    if (itensLidos_) {
        const auto lidos =
            itensPedidos_.find(TCacheExecucao::ChaveDeColunas({Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido}));
        if (lidos != itensPedidos_.end()) {
            itens = std::move(*lidos);
            // The emptied entry goes away with its items, which leaves the map holding only orders
            // not yet taken.
            itensPedidos_.erase(lidos);
        }
        // An order the run's read did not see has no billable item, or
        // was taken already and is read again.
        if (!itens.empty())
            return itens;
    }
    const bool servicos = Pedido.TipoPedido == QLatin1String("65") || dados_.UsaNFSe;
    return TConsultasFaturamentoNfVarPed(conexao_).ItensDoPedido(servicos, Pedido.CodEmpresa, Pedido.TipoPedido,
                                                                 Pedido.CodPedido);
}

// Looks up a header read by carregaCabecalhosPedidos. A null pointer means that the headers were
// not loaded or that this order has none, so callers must test it. The pointer leads into the map
// and is good only until the map is filled again.
const TFaturamentoNfVarPed::TCabecalhoPedido* TFaturamentoNfVarPed::cabecalhoPedido(const QString& CodEmpresa,
                                                                                   const QString& TipoPedido,
                                                                                   const QString& CodPedido) const
{
    if (!cabecalhosLidos_)
        return nullptr;
    const auto c = cabecalhosPedidos_.constFind(TCacheExecucao::ChaveDeColunas({CodEmpresa, TipoPedido, CodPedido}));
    return c == cabecalhosPedidos_.constEnd() ? nullptr : &*c;
}
