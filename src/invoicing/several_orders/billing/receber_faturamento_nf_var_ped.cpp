// Receivables, payments and cash of a billing of several orders on paper:
// the orders' own receivables dropped, the invoice's receivables and
// payment forms written, and its cash movement.

#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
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

// Takes away the receivables a source order already had, which the ones written for the billing
// replace. The documents come from the maps filled by carregaReceberPedidos, or straight from the
// database when receberLidos_ is false, so the result does not depend on that call having been
// made.
void TFaturamentoNfVarPed::PExcluiReceberPedido(const TChavePedidoNfVarPed& Pedido)
{
    // An operation that generates no receivables leaves those of the orders alone, since nothing
    // would take their place.
    if (!operacao_ || !sim(operacao_->GetGerarec()))
        return;
    // Receivables are found by origin, the order type followed directly by its code: type "55" and
    // code "00001234" give "5500001234". carregaReceberPedidos builds its keys from the same text,
    // so the two must change together.
    const QString origem = Pedido.TipoPedido + Pedido.CodPedido;
    std::vector<TReceberPedido> docs =
        receberLidos_ ? receberPedidos_.value(TCacheExecucao::ChaveDeColunas({Pedido.CodEmpresa, origem}))
                      : receberDoDocumento(Pedido.CodEmpresa, origem);
    // Without receivables of its own, the order's are those of the service
    // order closed into it.
    QString idOS;
    if (docs.empty()) {
        const QString os =
            receberLidos_
                ? osPedidos_.value(TCacheExecucao::ChaveDeColunas({Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido}))
                : PRetornaIdOS(conexao_, Pedido.TipoPedido, Pedido.CodPedido, dados_.CodCliente, Pedido.CodEmpresa);
        // An empty id means no service order was found, and then there is nothing to delete. The
        // service order's documents are read from the database even after a read-ahead, because
        // osPedidos_ keeps only the ids and not their documents.
        if (!os.isEmpty()) {
            idOS = FStrZero(os, 8);
            docs = receberDoDocumento(Pedido.CodEmpresa, QStringLiteral("OS") + idOS);
        }
    }
    for (const TReceberPedido& d : docs) {
        // A pre-sale keeps what its service order generated.
        if (!idOS.isEmpty() && Pedido.TipoPedido == QLatin1String("55") &&
            d.CodDocto.section(QLatin1Char('-'), 0, 0) == idOS)
            continue;
        // The movements go before the document they belong to, both by the same branch, customer,
        // type and code. The customer is the one stored in the receivable, which need not be the
        // customer on the screen.
        TMovirecDao(conexao_).ExcluiMovimentosDocumento(Pedido.CodEmpresa, d.CodCliente, d.TipoDocto, d.CodDocto);
        TDocurecDao(conexao_).ExcluiDocumento(Pedido.CodEmpresa, d.CodCliente, d.TipoDocto, d.CodDocto);
    }
}

// Reads ahead what PExcluiReceberPedido needs for all the marked orders. The maps are a snapshot:
// receivables written after this call are not seen through them, so it has to be repeated if the
// selection or the operation changes.
void TFaturamentoNfVarPed::carregaReceberPedidos()
{
    receberPedidos_.clear();
    osPedidos_.clear();
    // Lowered before anything is read and raised only at the end, so a failure halfway leaves the
    // flag false and the lookups go to the database instead of trusting half-filled maps.
    receberLidos_ = false;
    if (!operacao_ || !sim(operacao_->GetGerarec()))
        return;
    // Each by one statement prepared once for all the orders.
    QSet<QString> documentosLidos;
    TDocurecDao receber(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        const QString documento = p.TipoPedido + p.CodPedido;
        // An order listed twice has its documents once.
        const qsizetype lidos = documentosLidos.size();
        // The size tells whether the key was new: if it has not grown after the insert, the order
        // was already read, and reading it again would push its documents twice into the same
        // vector.
        documentosLidos.insert(TCacheExecucao::ChaveDeColunas({p.CodEmpresa, documento}));
        if (documentosLidos.size() == lidos)
            continue;
        for (const TDocurecDao::TDocumentoReceber& d : receber.DocumentosOrigem(p.CodEmpresa, documento))
            receberPedidos_[TCacheExecucao::ChaveDeColunas({d.CodEmpresa, d.NumDocOrig})].push_back(
                {d.CodCliente, d.TipoDocto, d.CodDocto});
    }
    // The service order closed into each order without receivables of its
    // own.
    TConsultasFaturamentoNfVarPed consultas(conexao_);
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        // Only orders with no entry in receberPedidos_ get here with a query, which is why the
        // first loop must have finished for every order.
        if (receberPedidos_.contains(TCacheExecucao::ChaveDeColunas({p.CodEmpresa, p.TipoPedido + p.CodPedido})))
            continue;
        for (const TConsultasFaturamentoNfVarPed::TOSPedido& os :
             consultas.OSDoPedido(dados_.CodCliente, p.CodEmpresa, p.TipoPedido, p.CodPedido)) {
            const QString chave = TCacheExecucao::ChaveDeColunas({os.CodEmpresa, os.TipoPedido, os.CodPedido});
            // The first service order returned for an order is the one kept; later rows for the
            // same key are ignored.
            if (!osPedidos_.contains(chave))
                osPedidos_.insert(chave, os.IdOS);
        }
    }
    receberLidos_ = true;
}

// The direct read, used when nothing was read ahead and for the documents of a service order. An
// origin without receivables gives an empty vector.
std::vector<TFaturamentoNfVarPed::TReceberPedido> TFaturamentoNfVarPed::receberDoDocumento(const QString& CodEmpresa,
                                                                                           const QString& NumDocOrig)
{
    std::vector<TReceberPedido> docs;
    for (const TDocurecDao::TDocumentoReceber& d : TDocurecDao(conexao_).ChavesDocumentosOrigem(CodEmpresa, NumDocOrig))
        docs.push_back({d.CodCliente, d.TipoDocto, d.CodDocto});
    return docs;
}

// Chooses the document type in layers, each overriding the one before: the invoice parameter, the
// service type where it applies, "NF" if nothing is left, and last the payment term's own type.
// For example, parameter "DP" with a term of type "BL" gives "BL", whatever the operation is.
QString TFaturamentoNfVarPed::TipoDoctoReceber() const
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    QString tipo = parafat ? parafat->GetTipodoctonf().trimmed() : QString();
    const QString tipoServico = paranf ? paranf->GetTipodoctonfs().trimmed() : QString();
    const QString tpOperacao = operacao_ ? operacao_->GetTpoperacao().trimmed() : QString();
    const bool geraServico = std::any_of(notas_.begin(), notas_.end(), [](const TNotaFaturamentoNfVarPed& n) {
        return n.CodAtividade != QLatin1String("PRODUTO");
    });
    // Operation type "1" switches only when a service type is configured. Type "4" switches when
    // there are service invoices and no product invoice, even if the configured type is empty; the
    // "NF" default below then fills it.
    if ((tpOperacao == QLatin1String("1") && !tipoServico.isEmpty()) ||
        (geraServico && notaProduto_.isEmpty() && tpOperacao == QLatin1String("4")))
        tipo = tipoServico;
    if (tipo.isEmpty())
        tipo = QStringLiteral("NF");
    if (dados_.FormaPagamento && !dados_.FormaPagamento->GetCondicao().GetTipoDocto().trimmed().isEmpty())
        tipo = dados_.FormaPagamento->GetCondicao().GetTipoDocto().trimmed();
    return tipo;
}

// Generates the receivables of one part of the payment: Tipo 0 is the term, 2 the financing, and
// the remaining value, passed as 1, an agreement. It works on a condition of its own, so adjusting
// installments here never changes the payment held in dados_. CodVinculo, Valor and Sufixo are
// read only for an agreement.
void TFaturamentoNfVarPed::PGeraContasReceber(const QString& NumDocumento, const QString& TipoPedido,
                                              const QString& TipoDocto, quint8 Tipo, const QString& CodVinculo,
                                              double Valor, const QString& Sufixo,
                                              const TResultadoFaturamentoNfVarPed& Resultado)
{
    if (!dados_.FormaPagamento)
        return;
    const TFormaPagamentoMovanta& f = *dados_.FormaPagamento;
    const TCondicaoPagamento& origem = f.GetCondicao();
    TCondicaoPagamento c;
    c.SetTipoGeracao(Tipo);
    c.SetNumDocumento(NumDocumento);
    c.SetCodPedido(NumDocumento);
    c.SetTipoPedido(TipoPedido);
    c.SetTipoDocto(TipoDocto);
    c.SetCodPrazo(origem.GetCodPrazo());
    // Installments typed in for the term are copied one by one, because their values are changed
    // further down. Financing and agreements do not take them.
    const bool informadas = Tipo == 0 && origem.GetParcelas() && origem.GetParcelas()->Count() > 0;
    if (informadas) {
        auto parcelas = std::make_unique<TColParcelas>();
        for (int i = 0; i < origem.GetParcelas()->Count(); ++i) {
            const TParcelas* p = origem.GetParcelas()->GetItem(i);
            auto nova = std::make_unique<TParcelas>();
            nova->SetVencimento(p->GetVencimento());
            nova->SetValor(p->GetValor());
            parcelas->Adicionar(nova.release());
        }
        c.SetParcelas(std::move(parcelas));
    }
    double deducao = informadas ? Resultado.TotalIRRFRetido : 0;
    if (Tipo == 0) {
        // The whole payment on the term: the invoiced total is what is owed.
        double valor = origem.GetValorTotal();
        // The invoiced total plus insurance replaces the term's value only when no other form
        // holds money. With 1000.00 on the term alone, 1030.00 invoiced and 5.00 of insurance,
        // 1035.00 is owed; with 200.00 also paid in cash, the term keeps its 1000.00, since the
        // invoiced total would charge the cash part again.
        if (dados_.EmitirNF && valor > 0 && f.GetValorCredito() == 0 && f.GetValorDinheiro() == 0 &&
            f.GetValorConvenio() == 0 && f.GetValorCheque() == 0 && f.GetValorChequePreDatado() == 0 &&
            f.GetValorFinanciamento() == 0 && f.GetValorBanco() == 0)
            valor = totalFaturado_ + seguro_;
        c.SetValorTotal(valor);
        if (Resultado.RetencaoISS)
            deducao += Resultado.TotalISSRetido;
    } else if (Tipo == 2) {
        // The financing brings its own company, plan, fees and financed value, and the document
        // type handed in is emptied for it.
        const TFormaFinanciamento& fin = f.Financiamento();
        c.SetCodVinculo(fin.GetCodFinanceira());
        c.SetCodPlanoVinculo(fin.GetCodPlano());
        c.SetCodFormaVinculo(fin.GetCodFormaVinculo());
        c.SetValorTac(fin.GetTac());
        c.SetValorTacLoja(fin.GetTacLoja());
        c.SetValorSeguro(fin.GetSeguroFinanciamento());
        c.SetValorTotal(fin.GetValorFinanciado());
        c.SetTipoDocto(QString());
    } else {
        c.SetCodVinculo(CodVinculo);
        c.SetValorTotal(Valor);
        // Only the document number takes the suffix; the order code set above stays bare, so
        // "00001234" with suffix "01" becomes document "0000123401" of order "00001234".
        c.SetNumDocumento(NumDocumento + Sufixo);
    }
    c.SetObservacao(QStringLiteral("Ref. Nota VP ") + dados_.NumerNf + QLatin1Char('/') + dados_.Serie +
                    QStringLiteral(" do dia ") + dados_.DataEmissao.toString(QStringLiteral("dd/MM/yyyy")));
    c.SetCodEmpresa(dados_.CodEmpresa);
    c.SetCodCliente(dados_.CodCliente);
    c.SetDtMovimento(dados_.DataMovimento);
    c.SetUsuario(dados_.Usuario);
    c.SetCodOper(dados_.CodOper);
    c.SetDtEmissao(dados_.DataEmissao);
    if (informadas && c.GetParcelas()->Count() > 0) {
        // The given installments add up to the total in whole cents, the
        // last taking what the others leave; the withheld taxes come off
        // each in equal parts.
        TColParcelas& ps = *c.GetParcelas();
        const int n = ps.Count();
        // Taken once before the loop, which changes the values being summed. For a total of 100.00
        // over three installments of 30.00 the difference is 10.00: the first two receive 3.33 and
        // the last 3.34, giving 33.33, 33.33 and 33.34. Withheld taxes of 6.00 then take 2.00 off
        // each. A negative difference lowers the installments in the same way.
        const double dif = FArredondaFormato(2, c.GetValorTotal()) - FArredondaFormato(2, ps.ValorTotal());
        double dado = 0;
        for (int i = 0; i < n; ++i) {
            TParcelas* p = ps.GetItem(i);
            const double parte = i + 1 < n ? FTruncaDecimais(2, dif / n) : dif - dado;
            dado += parte;
            p->SetValor(p->GetValor() + parte - FArredondaFormato(2, deducao / n));
        }
        // The total is restated from the installments, so that it is net of the withheld taxes and
        // agrees with what is generated.
        c.SetValorTotal(ps.ValorTotal());
    }
    // A part of the payment with no value generates nothing, which lets geraReceberTodos ask for
    // the term without testing it first.
    if (c.GetValorTotal() <= 0)
        return;
    TCondicaoPagamentoDAO dao(conexao_);
    dao.GerarContasReceber(c, 0, false);
    // Read after the generation because no document code is given to the installments in this
    // function. The text is appended, so it gathers the due dates of every part of the payment
    // over successive calls.
    if (const TColParcelas* ps = c.GetParcelas())
        for (int i = 0; i < ps->Count(); ++i) {
            const TParcelas* p = ps->GetItem(i);
            vencimentos_ += p->GetCodDocto() + QLatin1Char(' ') +
                            p->GetVencimento().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" R$") +
                            formatoBR::numero(p->GetValor(), 2) + QStringLiteral(" / ");
        }
}

void TFaturamentoNfVarPed::PGeraReceberConvenios(const QString& NumDocumento, const QString& TipoPedido,
                                                 const TResultadoFaturamentoNfVarPed& Resultado,
                                                 const QString& TipoDocto)
{
    if (!dados_.FormaPagamento)
        return;
    const TFormaConvenio& convenios = dados_.FormaPagamento->Convenios();
    for (int i = 0; i < convenios.Count(); ++i) {
        const TFormaConvenio* linha = convenios.GetItem(i);
        if (linha->GetValorTotal() > 0)
            PGeraContasReceber(NumDocumento, TipoPedido, TipoDocto, 1, linha->GetCodConvenio(),
                               linha->GetValorTotal(), QString::number(i + 1).rightJustified(2, QLatin1Char('0')),
                               Resultado);
    }
}

// The receivables of every kind the payment holds under one document.
void TFaturamentoNfVarPed::geraReceberTodos(const QString& NumDocumento, const QString& TipoPedido,
                                            const QString& TipoDocto, const TResultadoFaturamentoNfVarPed& Resultado)
{
    PGeraContasReceber(NumDocumento, TipoPedido, TipoDocto, 0, QString(), 0, QString(), Resultado);
    // The financing company's code decides whether there is a financing; its value is tested
    // later, inside PGeraContasReceber.
    if (dados_.FormaPagamento && !dados_.FormaPagamento->Financiamento().GetCodFinanceira().isEmpty())
        PGeraContasReceber(NumDocumento, TipoPedido, TipoDocto, 2, QString(), 0, QString(), Resultado);
    PGeraReceberConvenios(NumDocumento, TipoPedido, Resultado, TipoDocto);
}

// The merged order's entry to the same generation: the documents are filed under order type "51",
// and the empty result means no withheld tax is deducted. It overwrites totalFaturado_, which the
// other steps of the billing read too.
void TFaturamentoNfVarPed::PGeraContasReceber(const QString& CodPedido, double TotalFaturado)
{
    totalFaturado_ = TotalFaturado;
    geraReceberTodos(CodPedido, QStringLiteral("51"), TipoDoctoReceber(), TResultadoFaturamentoNfVarPed{});
}

// Records how the document was paid, without creating receivables. A billing with no payment form
// writes nothing.
void TFaturamentoNfVarPed::PGravaFormasPagamento(const QString& NumDocumento, const QString& TipoPedido,
                                                 const QString& Serie)
{
    if (!dados_.FormaPagamento)
        return;
    try {
        TFormaPagamentoMovanta& forma = *dados_.FormaPagamento;
        TFormaPagamentoMovantaDAO dao(conexao_);
        dao.GravarEncefatVariosPedidos(dados_.CodEmpresa, Serie, NumDocumento, QString(), forma);
        dao.GravarAproveitamentoCredito(dados_.CodEmpresa, TipoPedido, NumDocumento, dados_.Usuario, forma);
        TFormaConvenioDAO(conexao_).GravarConvEncefatVarPed(dados_.CodEmpresa, NumDocumento, Serie,
                                                            forma.Convenios());
        // Cheques are skipped only when the operation's Intpredata is "1", and deposits only when
        // its Intban is "1". Without an operation both are written.
        if (!operacao_ || operacao_->GetIntpredata().trimmed() != QLatin1String("1"))
            TFormaChequeDAO(conexao_).GravarCheques(dados_.CodEmpresa, {}, {}, TipoPedido, NumDocumento,
                                                    dados_.Usuario, forma, QStringLiteral("NF"));
        if (!operacao_ || operacao_->GetIntban().trimmed() != QLatin1String("1"))
            TFormaBancoDAO(conexao_).GravarDepositos(dados_.CodEmpresa, dados_.CodEmpresa, TipoPedido, NumDocumento,
                                                     dados_.Usuario, NumDocumento, forma, dados_.DataMovimento);
        TFormaFinanciamentoDAO(conexao_).GravarFinanciamento(dados_.CodEmpresa, TipoPedido, NumDocumento,
                                                            forma.Financiamento());
    } catch (const std::exception& e) {
        // Any standard exception leaves as the application's Exception with its text, so callers
        // deal with one type; the records already written are left to the transaction.
        throw Exception(MensagemDe(e));
    }
}

// Decides from the operation's cash setting whether to move cash: "1" gives no, with a notice if
// it is enabled; a value starting with "2" gives yes; one starting with "3" asks the user;
// everything else, empty included, gives no.
bool TFaturamentoNfVarPed::FGeraCaixaOperacao(const QString& IntCxa, IDialogosNfVarPed& Dialogos)
{
    const QString intCxa = IntCxa.trimmed();
    if (intCxa == QLatin1String("1")) {
        TParametrosBO* parametros = TParametrosBO::getInstancia();
        const auto paratlm = parametros->RetornaParatlm();
        if (paratlm && sim(paratlm->GetExibirmsgtelavarpedintcaixa())) {
            bool ciente = false;
            const bool continuar = Dialogos.PerguntaGenerica(
                QStringLiteral("Atenção."),
                QStringLiteral("O tipo de operação não está configurado para integrar com o caixa.\rPortanto não será "
                               "gerado movimentações de caixa para essa nota.\r\rDeseja continuar ?"),
                QStringLiteral("Não exibir essa mensagem novamente."), 390, 170, ciente);
            // The notice is given up for every workstation from now on.
            if (ciente)
                parametros->GravaExibirMsgTelaVarPedIntCaixa(false);
            // Declining raises an exception instead of returning false, because false would let
            // the billing go on without cash. The choice to hide the notice has been stored by
            // then, even if the user cancels.
            if (!continuar)
                throw Exception(QStringLiteral("Operação cancelada pelo usuário."));
        }
        return false;
    }
    if (!intCxa.startsWith(QLatin1Char('2')) && !intCxa.startsWith(QLatin1Char('3')))
        return false;
    // The question is reached only for "3"; for "2" the first test is already true and nothing is
    // asked.
    return !intCxa.startsWith(QLatin1Char('3')) ||
           TMessageUtil::Confirmar(QStringLiteral("Deseja gerar movimentação de caixa para esta nota?"));
}

// Replaces the orders' cash movements with a single credit for the invoice. The value is settled
// first, then the old movements are deleted, and the account and period are checked only if there
// is something to enter. Failures raise an exception and leave the deletions to be undone with the
// transaction.
void TFaturamentoNfVarPed::PGeraMovimentoCaixa(const QString& NumNF, const QString& Serie)
{
    if (!FGeraCaixaOperacao(operacao_ ? operacao_->GetIntcxa() : QString(), dialogos_))
        return;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const TFormaPagamentoMovanta* f = dados_.FormaPagamento;
    const TCondicaoPagamento* cond = f ? &f->GetCondicao() : nullptr;
    // A run whose documents are all electronic moves the cash of the
    // payment: its total, and a cash sale's value only when the invoice
    // parameters say so.
    const bool eletronica = execucaoEletronica();
    double valor = 0;
    bool caixaTotal = false;
    if (cond && !cond->GetCodPrazo().isEmpty()) {
        caixaTotal = sim(TCondpagDaoImpl(conexao_).GeraCaixaTotal(cond->GetCodPrazo()));
    }
    // The parameter that sends every billing to cash comes first, then a term marked to enter in
    // full, and last the part paid at once.
    if (paratlm && sim(paratlm->GetGeracxatodasnfvarped())) {
        valor = eletronica && f ? f->GetValorTotal() : totalFaturado_;
    } else if (caixaTotal && f) {
        valor = f->GetValorTotal();
    } else if (cond) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        // Term "000" enters its whole value, and another term only a first installment due on the
        // movement date. With 100.00 due that day and 50.00 in cash the movement is 150.00; if the
        // installment falls later, it is 50.00.
        if (cond->GetCodPrazo() == QLatin1String("000"))
            valor = !eletronica || (paranf && sim(paranf->GetGerarctacxapgtovista())) ? cond->GetValorTotal() : 0;
        else if (cond->GetParcelas() && cond->GetParcelas()->Count() > 0 &&
                 cond->GetParcelas()->GetItem(0)->GetVencimento() == dados_.DataMovimento)
            valor = cond->GetParcelas()->GetItem(0)->GetValor();
        // f needs no test here because cond is taken from it and is not null in this branch.
        if (f->GetValorDinheiro() > 0)
            valor += f->GetValorDinheiro();
    }
    // Done before the zero check, so the orders lose their own movements even when the invoice
    // enters no cash.
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos)
        TMovimenDao(conexao_).ExcluiPorOrigem(p.TipoPedido + p.CodPedido);
    if (valor == 0)
        return;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const QString conta = parafat ? parafat->GetCtacxavdvista().trimmed() : QString();
    if (conta.isEmpty())
        throw Exception(QStringLiteral("Você optou por gerar caixa e nenhuma conta caixa foi informada nos parâmetros."));
    const auto periodo = TPericxaDao(conexao_).Periodo(dados_.CodEmpresa);
    // Both ends of the period are included, and a branch with no period counts as outside it. The
    // date tested is the issue date, the same one the movement is entered with below.
    if (!periodo || periodo->first > dados_.DataEmissao || periodo->second < dados_.DataEmissao) {
        if (eletronica)
            throw Exception(QStringLiteral(
                "Esta operação gera caixa, mas a data do pedido está \rfora do período de lançamentos definido no "
                "sistema de caixa!\rCaso necessário mude a data em Caixa -> movimento -> período de lançamentos."));
        QString msg;
        FMensagemPeriodoCaixa(msg);
        throw Exception(msg);
    }
    QString numOrd;
    try {
        // The order number is requested only after the account and the period have passed, so a
        // refused billing does not ask for one.
        TCondicaoPagamentoDAO(conexao_).GerarNumOrd(numOrd);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao retornar NUMORD:\rMotivo: ") + MensagemDe(e));
    }
    // The cash may belong to another branch set in the parameters; without one it stays in the
    // billing branch, which is recorded as the expense branch in either case.
    const QString filialCaixa = parafat && !parafat->GetCodempcxanf().trimmed().isEmpty()
                                    ? parafat->GetCodempcxanf().trimmed()
                                    : dados_.CodEmpresa;
    TMovimen m;
    m.SetCodempresa(filialCaixa);
    m.SetContacx(conta);
    m.SetHistorico((eletronica ? QStringLiteral("Ref. Nota ") + NumNF + QLatin1Char('/') + Serie
                               : QStringLiteral("Ref. Nota VP") + NumNF) +
                   QStringLiteral(" do dia ") + dados_.DataEmissao.toString(QStringLiteral("dd/MM/yyyy")));
    m.SetNumord(numOrd);
    m.SetDc(QStringLiteral("C"));
    // The origin joins the invoice number and series without a separator: number "000123" and
    // series "1" give "VP0001231". Code that looks this movement up by origin must build the same
    // text.
    m.SetNumdocorig(QStringLiteral("VP") + NumNF + Serie);
    m.SetLancavulso(QStringLiteral("N"));
    m.SetCodempresadespesa(dados_.CodEmpresa);
    m.SetSimulado(QStringLiteral("N"));
    m.SetDt_movimento(dados_.DataEmissao.startOfDay());
    m.SetValormov(valor);
    TMovimenDao(conexao_).Inserir(m);
}
