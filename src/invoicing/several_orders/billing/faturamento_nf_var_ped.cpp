/*
 * Bills a selection of several orders on one connection, inside a transaction the caller owns, and
 * refuses by raising. PGravaNotaVariosPedidos comes first: it resets the run, walks the orders
 * into the line grid, writes the items and then the headers with their spreads. PGravaPosNota
 * follows and uses the invoice list and the number left in dados_.NumerNf to write receivables,
 * payment records, linkage texts, altered descriptions and cash. The grid, the invoice list and
 * the tax documents are state shared by these steps, so their order matters. dados_ belongs to the
 * caller and is changed along the way.
 */
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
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
#include "core/log/log.h"
#include "core/log/log_criado.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/printing/linhas_formulario_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/execucao_emissao.h"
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

namespace {

// A line of the run in the NF-e log, when the branch keeps it.
void logNFe(const QString& Texto)
{
    // LogCriado may give no log; the text is then dropped and the billing goes on.
    if (TLog* l = LogCriado())
        l->Info("TFaturamentoNfVarPed", Texto);
}

}  // namespace

namespace nfvarped_faturamento {

// Blanks around the flag are ignored, but the letter must be a capital S; an empty flag counts as
// no.
bool sim(const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); }

// The header discount over items of these values (Soma their total), by
// value and rounded to the cent, the cents left over on the last item.
std::vector<double> partesDoDesconto(double Desconto, const std::vector<double>& Valores, double Soma)
{
    // Soma divides the share of every item but the last, so it must not be 0 when there are two or
    // more values. A single value takes the whole discount without a division, and an empty list
    // gives an empty result.
    std::vector<double> partes;
    double dado = 0;
    for (size_t i = 0; i < Valores.size(); ++i) {
        // The last part is what is left of the discount, not its own proportion, so the parts add
        // up to the header's figure. With 10.00 over three equal values the first two get 3.33 and
        // the last gets 10.00 - 6.66 = 3.34.
        partes.push_back(i + 1 == Valores.size() ? FArredondaFormato(2, Desconto - dado)
                                                 : FArredondaFormato(2, Desconto * Valores[i] / Soma));
        dado += partes.back();
    }
    return partes;
}

// Characters 2 and 3 of a tax code: its CST.
QString cstDe(const QString& CodTribut) { return CodTribut.mid(1, 2).trimmed(); }

// The freight that enters the invoice by the freight kind.
bool freteSomaNota(int Indice)
{
    // The indexes are those of IndiceTipoFrete: FOB (1) and own by recipient (4) add the freight
    // whatever the settings say.
    if (Indice == 1 || Indice == 4)
        return true;
    // CIF (0) and own by sender (3) depend on the branch parameter; without a parameter record the
    // freight stays out, as it does for third party (2) and no freight (5).
    if (Indice == 0 || Indice == 3) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        return paranf && sim(paranf->GetSomarfreteciftotalnf());
    }
    return false;
}

QString avisoCst041()
{
    return QStringLiteral("Atenção: Os produtos com códigos tributários diferentes de 030 e 060 serão alterados para "
                          "041, \rpor causa do simples nacional conforme nota técnica 2009/004 da Sefaz.");
}

// The orders of the run, each once, in the order they first come.
std::vector<const TPedidoFaturamentoNfVarPed*> pedidosDistintos(const std::vector<TPedidoFaturamentoNfVarPed>& Pedidos)
{
    // The result points into Pedidos, so that vector must outlive it and must not grow or be
    // reordered meanwhile.
    std::vector<const TPedidoFaturamentoNfVarPed*> distintos;
    QSet<QString> vistos;
    for (const TPedidoFaturamentoNfVarPed& p : Pedidos) {
        // The order number alone does not identify an order: the same number under another branch
        // or type is a different one.
        const QString chave = TCacheExecucao::ChaveDeColunas({p.CodEmpresa, p.TipoPedido, p.CodPedido});
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        distintos.push_back(&p);
    }
    return distintos;
}

}  // namespace nfvarped_faturamento

using namespace nfvarped_faturamento;

// Motor, Dialogos and Dados are kept by reference and must outlive this object; changes the run
// makes to Dados are seen by the caller.
TFaturamentoNfVarPed::TFaturamentoNfVarPed(TSQLConnection* Conexao, TMotorNfVarPed& Motor,
                                           IDialogosNfVarPed& Dialogos, TDadosFaturamentoNfVarPed& Dados)
    : conexao_(Conexao), motor_(Motor), dialogos_(Dialogos), dados_(Dados),
      numeracao_(std::make_unique<TNumeracaoNfVarPed>(Dialogos)),
      documentos_(std::make_unique<TColecaoDocumentoVariosPedidos>(Conexao)),
      leituras_(std::make_unique<TLeiturasDocumentos>())
{
    // The operation is read here once, so a later change of CodOper in the data does not reach it.
    // It may come back null, which PGravaNotaVariosPedidos refuses.
    operacao_ = TDocumentoBO::getInstancia()->RetornaOperacao(Dados.CodOper);
}

// Defined here and not in the header because the unique_ptr members hold types the header only
// forward declares, and deleting them needs the full types.
TFaturamentoNfVarPed::~TFaturamentoNfVarPed() = default;

void TFaturamentoNfVarPed::descricoesAlteradas(const std::function<bool(const TDescricaoAlteradaNfVarPed&)>& Grava)
{
    // The try covers Grava as well, so a failure while storing a row reaches the clerk under the
    // descriptions' message with the original cause after it.
    try {
        for (const TDescricaoAlteradaNfVarPed& d : dados_.Descricoes) {
            // A row counts as changed by its reference or its first description; rows without a
            // product code are passed over.
            if (d.CodProd.isEmpty() || (d.Referencia == d.ReferenciaOriginal && d.Descricao == d.DescricaoOriginal))
                continue;
            if (!Grava(d))
                return;
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao Gravar a Descrição Avulsa dos Produtos.\rErro: ") + MensagemDe(e));
    }
}

bool TFaturamentoNfVarPed::somenteCupons() const
{
    // The emptiness test is needed because all_of is true for an empty list, which would make a
    // run without orders pass for a run of coupons.
    return !dados_.Pedidos.empty() &&
           std::all_of(dados_.Pedidos.begin(), dados_.Pedidos.end(),
                       [](const TPedidoFaturamentoNfVarPed& p) { return p.TipoPedido == QLatin1String("56"); });
}

bool TFaturamentoNfVarPed::servico(const QString& CodProd)
{
    // The answer is kept by product code, so a product repeated over many orders costs one query.
    // iniciaGravacao does not empty this cache.
    const auto lido = servicos_.constFind(CodProd);
    if (lido != servicos_.constEnd())
        return *lido;
    // The local variable hides the function sim from its own initializer, which is why the
    // comparison with "S" is written out. A product without a stored type counts as goods.
    const bool sim =
        TProdutoDaoImpl(conexao_).TipoProduto(CodProd).value_or(QString()).trimmed() == QLatin1String("S");
    servicos_.insert(CodProd, sim);
    return sim;
}

void TFaturamentoNfVarPed::verificaNumero(const QString& NumNf, const QString& Serie, const QString& Mensagem)
{
    // A true answer means the number and series are already taken in the branch; the caller
    // supplies the message because the advice to the clerk differs by step.
    if (TNumeracaoNfVarPed::FMontaSqlNfSaidC(conexao_, dados_.CodEmpresa, NumNf, Serie))
        throw Exception(Mensagem);
}

void TFaturamentoNfVarPed::verificaSalto(const QString& NumNf, const QString& Serie)
{
    if (numeracao_->FVerificaSaltoNumeracao(conexao_, dados_.CodEmpresa, NumNf, Serie, dados_.CodCliente,
                                            dados_.UsaNFSe, dados_.SomenteServicos))
        throw Exception(QStringLiteral("Houve salto na numeração da nota fiscal.\rNão será possível gerar esta nota "
                                       "fiscal."));
}

static QString mensagemNotaCadastrada(const QString& Numero)
{
    return QStringLiteral("Atenção a NF de Nº ") + Numero + QStringLiteral(" já está cadastrada.") +
           QLatin1Char('\r') + QStringLiteral("Modifique o nº da NF no parâmetro.");
}

void TFaturamentoNfVarPed::PGravaNotaVariosPedidos(TResultadoFaturamentoNfVarPed& Resultado)
{
    if (!operacao_)
        throw Exception(QStringLiteral("Tipo de operação não encontrado."));
    const TCdoperc& op = *operacao_;
    // The registers, parameters and tax links the lines share are read once
    // for the invoice.
    const TCacheExecucao leituras;
    // The reset comes before the reads below and before numeroInicial, which all fill state for
    // this run.
    iniciaGravacao();
    // The headers read for this run serve only this run.
    struct TFimCabecalhos {
        TFaturamentoNfVarPed& F;
        // Being a destructor, this also runs when a step raises, so another attempt on the same
        // object does not work on rows read before the rollback.
        ~TFimCabecalhos()
        {
            F.cabecalhosPedidos_.clear();
            F.cabecalhosLidos_ = false;
            F.itensPedidos_.clear();
            F.itensLidos_ = false;
            F.receberPedidos_.clear();
            F.osPedidos_.clear();
            F.receberLidos_ = false;
        }
    } fimCabecalhos{*this};
    // The guard above is already in place, so a read that fails halfway is cleared too.
    carregaCabecalhosPedidos();
    carregaItensPedidos();
    carregaReceberPedidos();
    const bool eletronica = dados_.UsaNFe || dados_.UsaNFSe;
    // The number must be settled before acumulaPedidos, which checks it for each order it accepts.
    numeroInicial(eletronica);
    // The customer has to be assembled here, since the ISS withholding below asks the header for
    // it.
    motor_.Cabecalho().PMontaClienteNota();
    grade_.Limpar();
    notas_.clear();

    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(dados_.CodEmpresa);
    const bool impPedidos = paranfe && sim(paranfe->GetImppeddadosadic());
    const bool impVendedor = paranfe && sim(paranfe->GetImpvendedordanfe());
    QString listaPedidos = acumulaPedidos(op, eletronica, (dados_.EmitirNF && impPedidos) || impVendedor);

    // The notice waits for the end of the walk, so it appears once and not once per order.
    if (somenteCupons() && cstCuponsAlterado_)
        TMessageUtil::MostrarInformacao(avisoCst041());

    if (motor_.Cabecalho().ClienteNota()) {
        // Withholding takes both sides: the branch must be set to 1 and the customer marked "S". A
        // branch without the setting counts as not withholding.
        const std::optional<int> geraRetencao = TFiliaisDao(conexao_).GeraRetencaoISS(dados_.CodEmpresa);
        retencaoISS_ = geraRetencao && *geraRetencao == 1 && sim(motor_.Cabecalho().ClienteNota()->GetRetemiss());
    }
    // The run's discount and freight totals are spread only after the walk, when the lines are all
    // gathered, and before gravaItensNotas reads each line's Total.
    grade_.PAjustaDescontoLinhas(totalDesconto_);
    grade_.PAjustaAcrescimoLinhas(0);
    grade_.PAjustaFreteLinhas(totalFrete_);

    if (!listaPedidos.isEmpty()) {
        // Each entry ends in " / ", so the last slash and blank are cut: "01-15 / 01-16 / "
        // becomes "01-15 / 01-16 ".
        listaPedidos.chop(2);
        // When both settings are on, the title that mentions the sellers wins, so the list is
        // added once. The text goes into DadosAdic before the headers are written.
        if (dados_.EmitirNF && impPedidos && !impVendedor)
            dados_.DadosAdic += (dados_.DadosAdic.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                                QStringLiteral("Tipo(s)/Pedido(s): ") + listaPedidos;
        else if (dados_.EmitirNF && impVendedor)
            dados_.DadosAdic += (dados_.DadosAdic.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                                QStringLiteral("Tipo(s)/Pedido(s)/Vendedor(es): ") + listaPedidos;
    }

    // The NF-e log of the run, as the branch keeps it.
    CriarLog(QStringLiteral("NFe"), paranfe ? paranfe->GetLog() : QString());
    // This must follow CriarLog, because logNFe writes only when a log has been created.
    logNFe(QStringLiteral("Emissão Nota Fiscal"));
    // Items go first: this step settles the invoices in notas_ and hands each one to the item
    // writer, and the headers are then written from those same entries.
    gravaItensNotas(eletronica);
    gravaCabecalhosNotas(Resultado, eletronica);
    Resultado.RetencaoISS = retencaoISS_;
}

void TFaturamentoNfVarPed::iniciaGravacao()
{
    totalDesconto_ = totalFrete_ = freteTodos_ = seguro_ = totalFaturado_ = 0;
    // Unlike the totals above, the other expenses start from the amount on the screen.
    outrasDespesas_ = dados_.OutrasDespesas;
    cstCuponsAlterado_ = false;
    novoNumero_ = false;
    // A fresh collection keeps the items of an earlier attempt from adding their quantities to
    // this run's documents.
    documentos_ = std::make_unique<TColecaoDocumentoVariosPedidos>(conexao_);
    cabecalhoDocumentos_ = TCabecalhoDocumentos();
    leituras_ = std::make_unique<TLeiturasDocumentos>();
    itensPendentes_.clear();
    pisCofinsGravados_.clear();
    rateiosZerados_.clear();
    itensRateioLidos_.clear();
    // These keys are number and series. One left over from an earlier attempt would make
    // gravaCabecalhosNotas skip the spreads of an invoice that takes the same number again.
    descontosRateados_.clear();
}

// Three cases: paper replaces whatever number was typed, an NF-e draws one only when the field is
// blank, and a run with NFS-e alone keeps the field as it is.
void TFaturamentoNfVarPed::numeroInicial(bool Eletronica)
{
    if (!Eletronica) {
        dados_.NumerNf = numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa);
    } else if (dados_.NumerNf.isEmpty() && dados_.UsaNFe) {
        // The NF-e takes the number of its series inside the run: a
        // billing rolled back gives it back.
        TVendaNF venda;
        venda.TipoNota = 0;
        struct : IExecucaoEmissao {
            // Left empty on purpose: if the generator reaches its confirmation point, nothing is
            // confirmed here and the number stays tied to the billing's own transaction.
            void PontoDeConfirmacao() override {}
        } execucao;
        TEmissorNFBO::getInstancia(conexao_, dados_.CodEmpresa, nullptr)->GeraProximoNumero(venda, &execucao);
        dados_.NumerNf = venda.Numnf;
        // The series on the screen is kept when the draw returns none.
        if (!venda.Serie.isEmpty())
            dados_.Serie = venda.Serie;
    }
}

QString TFaturamentoNfVarPed::acumulaPedidos(const TCdoperc& Op, bool Eletronica, bool ListaPedidos)
{
    QString listaPedidos;
    // Nothing of the walk writes an invoice header: a number found free
    // stays free for it (the headers' own check comes before each insert).
    QSet<QString> numerosLivres;
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        if (ListaPedidos)
            listaPedidos += p.TipoPedido + QLatin1Char('-') + p.CodPedido + QStringLiteral(" / ");
        const TCabecalhoPedido* cab = cabecalhoPedido(p.CodEmpresa, p.TipoPedido, p.CodPedido);
        // An order without a header, or one marked "X", is reported and left out while the rest of
        // the selection goes on; its insurance is not summed and its receivables are not touched.
        if (!cab || cab->Faturado == QLatin1String("X")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao processar pedido ") + p.CodPedido +
                                        QLatin1Char('.'));
            continue;
        }
        seguro_ += cab->Seguro;
        if (!Eletronica) {
            // A raised flag asks for another paper number. It is drawn at the start of the next
            // accepted order and the flag is lowered, so one request draws one number.
            if (novoNumero_) {
                dados_.NumerNf = numeracao_->FProximoNumNF(conexao_, dados_.CodEmpresa);
                novoNumero_ = false;
            }
            // The bar keeps number and series apart; without it "12" with series "3" and "1" with
            // series "23" would give the same key.
            const QString numero = dados_.NumerNf + QLatin1Char('|') + dados_.Serie;
            // Orders sharing an invoice share one query: ten orders on number 500 check it once.
            if (!numerosLivres.contains(numero)) {
                verificaNumero(dados_.NumerNf, dados_.Serie, mensagemNotaCadastrada(dados_.NumerNf));
                numerosLivres.insert(numero);
            }
        }
        // Electronic numbers are checked for gaps too, unlike the check above, which is for paper
        // alone.
        verificaSalto(dados_.NumerNf, dados_.Serie);
        // The order's old receivables go after the number checks, so a refused number stops the
        // order before anything of it is deleted.
        PExcluiReceberPedido({p.CodEmpresa, p.TipoPedido, p.CodPedido});
        walkPedido(p, Op);
        PGravaDescricoesAvulsasPedido(p.CodPedido);
    }
    return listaPedidos;
}

void TFaturamentoNfVarPed::gravaItensNotas(bool Eletronica)
{
    // The invoices: the goods on the screen's number and series; services
    // apart only where they go on continuous forms. On pre-printed forms
    // of goods alone an invoice ends where its form is full.
    const std::vector<std::pair<int, int>> formularios = Eletronica ? std::vector<std::pair<int, int>>{}
                                                                    : distribuiFormularios();
    // The first of each pair is the invoice's index in notas_, the second the form within it.
    // notas_ is a vector that may grow, so the reference is fetched again for each line and not
    // kept.
    const auto notaDe = [&](size_t i) -> TNotaFaturamentoNfVarPed& {
        return formularios.empty() ? notaDaLinha(grade_.Linhas()[i]) : notas_[formularios[i].first];
    };
    // The totals need a pass of their own because the next loop divides by them. Lines of 60 and
    // 40 must give shares of 0.6 and 0.4; in a single pass the first line would see a total of 60
    // and get 1.
    for (size_t i = 0; i < grade_.Linhas().size(); ++i) {
        TNotaFaturamentoNfVarPed& nota = notaDe(i);
        nota.TotalAtividade += grade_.Linhas()[i].Total;
        if (formularios.empty())
            logNFe((nota.CodAtividade == QLatin1String("PRODUTO") ? QStringLiteral("Grid-Produto %1")
                                                                   : QStringLiteral("Grid-Servico %1"))
                       .arg(grade_.Linhas()[i].CodProd));
    }
    // Each invoice's number is checked before its first item; nothing of
    // this run writes a header before the items are all written.
    QSet<QString> numerosVerificados;
    for (size_t i = 0; i < grade_.Linhas().size(); ++i) {
        const TLinhaAcumuloNfVarPed& l = grade_.Linhas()[i];
        TNotaFaturamentoNfVarPed& nota = notaDe(i);
        // Stored in a member because PGravaItemNF does not receive the form; it has to be set
        // before that call.
        paginaItem_ = formularios.empty() ? 1 : formularios[i].second;
        if (!numerosVerificados.contains(nota.Nota + QLatin1Char('|') + nota.Serie)) {
            // A form's next invoice follows the run's own previous one.
            if (formularios.empty() || formularios[i].first == 0)
                verificaSalto(nota.Nota, nota.Serie);
            verificaNumero(nota.Nota, nota.Serie,
                           QStringLiteral("A operação será cancelada.\rMotivo: O Nº de NF \"%1\" já foi cadastrado.\r"
                                          "Favor informar corretamente o nº de NF nas configurações da nota.")
                               .arg(nota.Nota));
            numerosVerificados.insert(nota.Nota + QLatin1Char('|') + nota.Serie);
        }
        if (formularios.empty())
            logNFe((nota.CodAtividade == QLatin1String("PRODUTO")
                        ? QStringLiteral("NfVarPed, Nota de produto:%1, Serie:%2.")
                        : QStringLiteral("NfVarPed, Notas de servicos:%1, Serie:%2."))
                       .arg(nota.Nota, nota.Serie));
        // An invoice whose lines add up to 0 gives its items a share of 0 instead of dividing by
        // zero.
        const double rateio = nota.TotalAtividade != 0 ? l.Total / nota.TotalAtividade : 0;
        // Services have no weight to carry, so they stay out of the transport's load.
        if (nota.CodAtividade == QLatin1String("PRODUTO"))
            nota.Carga.push_back({l.CodProd, QString(), l.Quantidade});
        PGravaItemNF(l, nota, rateio);
    }
    // This stays after the loop, when the documents hold their full set of lines, and before the
    // headers, whose spreads work on stored items.
    gravaItensPendentes();
}

void TFaturamentoNfVarPed::gravaCabecalhosNotas(TResultadoFaturamentoNfVarPed& Resultado, bool Eletronica)
{
    // With several goods invoices the last one stands: forms numbered 101, 102 and 103 leave 103.
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        if (n.CodAtividade == QLatin1String("PRODUTO")) {
            notaProduto_ = n.Nota;
            serieProduto_ = n.Serie;
        }
    }
    // The number chosen here is the one PGravaPosNota files the receivables, payment records and
    // cash under; a run of services alone uses its first invoice.
    if (!notaProduto_.isEmpty())
        dados_.NumerNf = notaProduto_;
    else if (!notas_.empty())
        dados_.NumerNf = notas_.front().Nota;
    // Each header is inserted before its order links and spreads. The number is checked again just
    // before the insert, since the earlier checks ran before the items were written.
    for (TNotaFaturamentoNfVarPed& n : notas_) {
        verificaNumero(n.Nota, n.Serie, mensagemNotaCadastrada(n.Nota));
        PGravaCabecalhoNF(n, Resultado);
        PGravaComplNFClienteAvulso(n.Nota, n.Serie);
        // Items written with their discount share need neither spread: the
        // discount's would overwrite every total the proportional one
        // writes.
        const bool rateado = descontosRateados_.contains(n.Nota + QLatin1Char('|') + n.Serie);
        if (!rateado)
            PRateiaTotalItensNota(n.Nota, n.Serie);
        PGravaNfEPedi(n.Nota, n.Serie);
        logNFe(QStringLiteral("NfVarPed, gravar nfepedi, nota:%1, Serie:%2.").arg(n.Nota, n.Serie));
        if (!rateado)
            PRateiaDescontoItensNota(n.Nota, n.Serie);
    }
    // On pre-printed forms each header's ICMS is worked out again from its
    // stored items, now that the header's discount is spread over them.
    if (!(dados_.EmitirNF && Eletronica))
        for (const TNotaFaturamentoNfVarPed& n : notas_)
            PRecalculaIcmsNota(dados_.CodEmpresa, n.Nota, n.Serie);
    // The recount above replaces the header's ICMS totals, so the freight and expenses must come
    // after it; the other way round the ICMS they add would be overwritten.
    PRateiaFreteDespesas(outrasDespesas_, freteTodos_);
    // Coupons are cleared last, so that the ICMS added by the spreads above is removed as well.
    if (somenteCupons())
        for (const TNotaFaturamentoNfVarPed& n : notas_)
            PZeraIcmsNotaCupons(n.Nota, n.Serie);
}

// Needs a finished PGravaNotaVariosPedidos, from which it takes the invoices and the document
// number.
void TFaturamentoNfVarPed::PGravaPosNota(const TResultadoFaturamentoNfVarPed& Resultado)
{
    // The flag is raised only on the last line, so a call that fails partway does not count as
    // done; after a complete one, further calls do nothing.
    if (posNota_)
        return;
    const QString tipoDocto = TipoDoctoReceber();
    // Receivables depend on the operation's flag, while the payment records below are written
    // either way.
    if (operacao_ && sim(operacao_->GetGerarec()))
        geraReceberTodos(dados_.NumerNf, QStringLiteral("VP"), tipoDocto, Resultado);
    PGravaFormasPagamento(dados_.NumerNf, QStringLiteral("VP"), dados_.Serie);
    // The cross references make sense only when an electronic run produced both a goods invoice
    // and a service one.
    if (dados_.EmitirNF && (dados_.UsaNFe || dados_.UsaNFSe) && !notasServico_.isEmpty() && !notaProduto_.isEmpty()) {
        for (const TNotaFaturamentoNfVarPed& n : notas_) {
            QString texto;
            // The new sentence is joined to the text already stored in the header, so the
            // additional data is not lost when the column is updated below.
            if (!dados_.DadosAdic.isEmpty())
                texto = TNfsaidcDao(conexao_).DadosAdicionais(dados_.CodEmpresa, n.Nota, n.Serie) +
                        QLatin1Char(' ');
            // A goods invoice names the service ones and needs NF-e; a service invoice names the
            // goods one and needs both NF-e and NFS-e. Other combinations leave the stored text
            // untouched. chopped(2) drops the separator after the last service number.
            if (n.CodAtividade == QLatin1String("PRODUTO") && dados_.UsaNFe)
                texto += QStringLiteral("OBS: Esta NF-e vinculada a(s) nota(s) fiscal(is) de servico ") +
                         notasServico_.chopped(2);
            else if (dados_.UsaNFSe && dados_.UsaNFe)
                texto += QStringLiteral("OBS: Esta NFS-e vinculada a nota fiscal eletronica ") + notaProduto_;
            else
                continue;
            // trimmed takes the final blank and chopped two characters more, so the due dates must
            // end in a separator of that shape: a list ending in "X / " becomes " /" at its end
            // after the trim and finishes in X after the cut.
            if (!vencimentos_.isEmpty())
                texto = (texto + QStringLiteral(" tem o(s) seguinte(s) vencimento(s): ") + vencimentos_)
                            .trimmed()
                            .chopped(2);
            TNfsaidcDao(conexao_).AtualizaDadosAdicionais(dados_.CodEmpresa, n.Nota, n.Serie, texto);
        }
    }
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // Without a parameter record, or when the viewer was not filled, no descriptions are stored
    // with the invoice.
    if (dados_.DescricoesCarregadas && paranf && sim(paranf->GetProduto3descricoes())) {
        descricoesAlteradas([&](const TDescricaoAlteradaNfVarPed& d) {
            TPrdncadnfDao(conexao_).Insere(dados_.CodEmpresa, dados_.NumerNf, dados_.Serie, d.CodProd, d.Descricao,
                                           d.Referencia);
            // Answering true moves on to the next changed description; false would end the walk
            // there.
            return true;
        });
    }
    PGeraMovimentoCaixa(dados_.NumerNf, dados_.Serie);
    posNota_ = true;
}

