// The quote import of the entry form: the menu command, the checks of the
// quote and the copy of its header and items in one transaction.

#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/items/estoque_item_dig_em_nf.h"
#include "invoicing/entryform/items/lotes_item_dig_em_nf.h"
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"
#include "model/estoque/lotes/digitacao_nota_lotes.h"
#include "model/estoque/lotes/lotes_selecionados.h"
#include "model/impostos/motor/venda_nf.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/imports/consultas_importacao_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramentrega.h"
#include "params/vendas/paratlm.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QTime>

using digEmNf::CodCliente;
using digEmNf::CodGrade;
using digEmNf::CodPedido;
using digEmNf::CodProd;
using digEmNf::IdItem;

namespace importacaoOrcamentoDigEmNf {

// The document type of the invoice this import writes. It forms the key together with branch and
// number, so the header, items, kit components, receivables choice and lot query must all use this
// same value to find each other's rows.
const QString k51 = QStringLiteral("51");

// A column missing from the row, or misspelt by the caller, reads as 0 here and as an empty string
// in textoDe. Neither raises an error, so column names must match the query exactly.
double numeroDe(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toDouble(); }
QString textoDe(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toString(); }


// The net value of a quote line: quantity times the discounted price, less
// the header percentage.
double liquidoLinha(const QVariantHash& Item, double DescontoPerc)
{
    // The unit discount comes off before multiplying and the header percentage is taken from the
    // result. 10 units at 5.00 with 0.50 off give 45.00, and a header discount of 10% leaves
    // 40.50.
    const double linha = numeroDe(Item, "QUANTIDADE") * (numeroDe(Item, "PRECOUNIT") - numeroDe(Item, "DESCONTOVLR"));
    return linha - TFuncoes::CalcularPercentual(linha, DescontoPerc);
}

}  // namespace importacaoOrcamentoDigEmNf

namespace orc = importacaoOrcamentoDigEmNf;

// Runs the form's checks from cheapest to most intrusive and leaves at the first that fails, so
// the quote dialog opens only on a form that is ready. The copying itself is done by
// FImportaOrcamento, or by mniImportarDavFaturadoClick where that menu item is visible.
void TImportacaoDigEmNf::ImportarOramento1Click()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Shows the refusal, clears the field if asked and leaves the cursor there. It returns
    // nothing, which lets the checks below write "return recusa(...)" to refuse and leave the
    // handler in one statement.
    const auto recusa = [&](const QString& Texto, const char* Campo, bool Limpar) {
        TMessageUtil::MostrarAlerta(Texto);
        if (Limpar)
            v.DefinirTexto(QLatin1String(Campo), QString());
        v.Focar(QLatin1String(Campo));
    };
    // Visibility of this menu item alone selects the route. On this route only the document number
    // is checked here; the operation, date and term checks further down are not reached.
    if (v.Visivel(QStringLiteral("mniImportarDavFaturado"))) {
        // Where billed pre-sales are in use the command imports them.
        if (v.Habilitado(QStringLiteral("CodPedido")) && v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty()) {
            recusa(QStringLiteral("Antes de importar um orçamento informe o número do pedido."), "CodPedido", true);
            return;
        }
        // The flag is true only while the other command runs, telling it that the call came from
        // the quote import. It is lowered on the normal return and on an exception alike,
        // otherwise a later direct use of that command would still look like a quote import.
        importacaoPeloOrcamento_ = true;
        try {
            mniImportarDavFaturadoClick();
        } catch (...) {
            importacaoPeloOrcamento_ = false;
            throw;
        }
        importacaoPeloOrcamento_ = false;
        return;
    }
    if (v.Texto(QStringLiteral("CodOper")).trimmed().isEmpty())
        return recusa(QStringLiteral("Antes de importar o orçamento, informe o código da operação."), "CodOper", false);
    // An operation of type C is refused and its code cleared, so the user has to enter another
    // one. When no operation is loaded this test passes.
    if (m_.CdOperc() && m_.CdOperc()->GetTpoperacao() == QLatin1String("C"))
        return recusa(QStringLiteral("Este tipo de operação não pode importar orçamentos."), "CodOper", true);
    const QString data = v.Texto(QStringLiteral("DataPedido"));
    // An untouched date mask still holds its slashes, so trimming alone would not show it as
    // empty. It is compared with the mask's blank form as well.
    if (data.trimmed().isEmpty() || data == QLatin1String("  /  /    ")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Antes de importar o orçamento, informe a data do pedido."));
        return;
    }
    // The number is demanded only while its field is enabled, because the user could not fill in a
    // disabled one.
    if (v.Habilitado(QStringLiteral("CodPedido")) && v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty())
        return recusa(QStringLiteral("Antes de importar o orçamento, informe o número do pedido."), "CodPedido", true);
    if (!m_.GravacaoCab().FConfirmaMunicipioServico(true))
        return;
    // The import takes the payment term from the quote, so a typed one is announced as lost and
    // removed with its description. This comes before the dialog, so the term is gone whichever
    // quote is then chosen.
    if (!v.Texto(QStringLiteral("CodPrazo")).trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "O prazo informado não será aproveitado pela importação, portanto ele será apagado."));
        v.DefinirTexto(QStringLiteral("CodPrazo"), QString());
        v.DefinirTexto(QStringLiteral("MostraPrazo"), QString());
    }
    // An empty result means that no quote was chosen, and both steps below are then skipped. The
    // item option inside the choice is optional too; when absent, alterarInfoItens_ keeps its
    // earlier value.
    const auto escolha = TMotorDigEmNf::Dialogos().ImportacaoOrcamento(v.Texto(QStringLiteral("CodPedido")).trimmed());
    if (escolha && escolha->AlterarInfoItens)
        alterarInfoItens_ = *escolha->AlterarInfoItens;
    // The mark is only ever raised here. A failed or cancelled import leaves it as it was, so an
    // earlier successful import stays recorded.
    if (escolha && FImportaOrcamento(*escolha))
        orcamentoImportado_ = true;
    m_.Quadro().DefinirOpcaoAnterior({});
}

// Works in three stages: checks that may still refuse without having written the document, one
// transaction that stores header and items, and steps on the stored document such as showing it
// and asking for lots. Data passes through the form's fields on the way, because the client, term
// and tax routines work on the form. A new check that can refuse the whole quote belongs before
// the transaction.
bool TImportacaoDigEmNf::FImportaOrcamento(const IDialogosDigEmNf::TOrcamentoEscolhido& Escolha)
{
    // The branch, client, cities, states and tax rows are read once for
    // the whole import.
    TCacheExecucao leituras;
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    // Reads a field in the Brazilian number format. An empty or unreadable field counts as 0 and
    // does not stop the import.
    const auto numero = [&](const char* Campo) { return formatoBR::lerNumero(texto(Campo)).value_or(0); };
    if (!m_.Cabecalho().CodOperExit2() || Escolha.CodOrc.trimmed().isEmpty())
        return false;
    // A choice without a company means a quote of the logged-in branch. From here on empresaOrc is
    // the key for reading the quote, while filial, set further down, is the key for writing the
    // invoice; the two can differ.
    const QString empresaOrc = Escolha.CodEmpresa.isEmpty() ? sessaoAtual::codigoFilial() : Escolha.CodEmpresa;
    const QString codOrc = Escolha.CodOrc;
    TParametrosBO* p = TParametrosBO::get(cn);
    const auto entrega = p->RetornaParamentrega();
    const QVariantHash orcamento = TOrccabeDaoImpl(cn).ColunasDoOrcamento(empresaOrc, codOrc);
    // A quote not found copies nothing and marks nothing imported.
    if (orcamento.isEmpty())
        return false;
    const QString clienteOrc = orc::textoDe(orcamento, "CODCLIENTE").trimmed();
    if (clienteOrc.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O orçamento que você deseja importar não é de um cliente cadastrado."
                                                   "\rVocê terá que colocar uma código de cliente no orçamento\rantes "
                                                   "de fazer a importação."));
        v.Habilitar(QStringLiteral("Label9"), false);
        v.Habilitar(QStringLiteral("CBReceberImpOrc"), false);
        codOrcImportado_ = codOrc;
        return true;
    }
    // Both codes are compared trimmed, and only when the user had already entered a client. A
    // different client stops the import, whereas a different seller below merely brings a warning
    // and is replaced by the quote's.
    if (!texto("CodCliente").isEmpty() && texto("CodCliente") != clienteOrc) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O cliente do orçamento é diferente do cliente que você já informou."
                                                   "\rA importação não será efetuada."));
        return false;
    }
    const QString vendedorOrc = orc::textoDe(orcamento, "CODVENDEDOR");
    if (!texto("CodVendedor").isEmpty() && texto("CodVendedor") != vendedorOrc.trimmed())
        TMessageUtil::MostrarAlerta(QStringLiteral("O vendedor do orçamento é diferente do vendedor que você já "
                                                   "informou.\rO sistema irá considerar o vendedor do orçamento."));
    // The client must be on the form before CodClienteExit2 runs, as that check is given the
    // field's name and not the code. The message is set for the duration of the check only and
    // cleared before its result is looked at, so that it cannot linger into a later client check.
    v.DefinirTexto(QStringLiteral("CodCliente"), clienteOrc);
    mensagemImportacao_ = QStringLiteral("O Orçamento ") + codOrc + QStringLiteral(" não será importado.");
    const bool clienteAceito = m_.Cabecalho().CodClienteExit2(QStringLiteral("CodCliente"));
    mensagemImportacao_.clear();
    if (!clienteAceito) {
        // A refused client is taken off the form again, so the field does not keep a code that
        // failed its check.
        v.DefinirTexto(QStringLiteral("CodCliente"), QString());
        return false;
    }
    const auto parafat = p->RetornaParafat();
    const QString prazo = orc::textoDe(orcamento, "CODPRAZO");
    // A term matched by the Prazossemparcelas parameter is neither copied nor validated; the field
    // keeps what it had, which is blank when coming from the menu command. Any other term is put
    // on the form first, since FValidaPrazo takes no argument.
    if (!FContemTexto(prazo, parafat ? parafat->GetPrazossemparcelas() : QString())) {
        v.DefinirTexto(QStringLiteral("CodPrazo"), prazo);
        if (!m_.Cabecalho().FValidaPrazo()) {
            // A refused term cancels the whole header entry, which goes further than the client
            // refusal above, where only the field is cleared.
            m_.Quadro().BtCancelCabClick();
            return false;
        }
    }
    // This only informs the user. The negative values are actually dropped inside the transaction,
    // where both discounts are raised to at least 0.
    if (orc::numeroDe(orcamento, "DESCONTOVALOR") < 0 || orc::numeroDe(orcamento, "DESCONTOPERC") < 0)
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O desconto informado no orçamento é negativo. Esse desconto será desconsiderado."));
    if (!FValidaItensOrigem(empresaOrc, codOrc, QString(), QStringLiteral("ORÇAMENTO"), QString()))
        return false;
    const QList<QVariantHash> itens = TConsultasImportacaoDigEmNf(cn).ItensOrcamentoComProduto(empresaOrc, codOrc);
    const QString tpOperacao = m_.CdOperc() ? m_.CdOperc()->GetTpoperacao() : QString();
    // A single service item is enough to cancel the import unless the operation type is 1, A or 4.
    // The test runs over all the rows before anything is stored, so a mixed quote is never copied
    // in part.
    for (const QVariantHash& item : itens)
        if (orc::textoDe(item, "TIPOPROD") == QLatin1String("S") && tpOperacao != QLatin1String("1") &&
            tpOperacao != QLatin1String("A") && tpOperacao != QLatin1String("4")) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Operação será cancelada, pois o orçamento importado contém "
                                                       "itens de serviço \re o tipo de operação utilizado não é para "
                                                       "serviços,"));
            m_.Quadro().BtCancelCabClick();
            return false;
        }

    const QString filial = sessaoAtual::codigoFilial();
    const auto paratlm = p->RetornaParatlm();
    const auto paranf = p->RetornaParanf();
    const auto paracad = p->RetornaParacad();
    const QString estadoCliente = TClienteDao(cn).EstadoEntrega(clienteOrc).toString();
    // Decides whether the freight is spread over the item prices: the parameter must ask for it
    // and both the branch and the client's delivery state must be DF. The flag is used twice, to
    // keep freight and percentage discount out of the header and to work them into each item's
    // price; the two uses must stay in step.
    const bool rateia = paratlm && paratlm->GetRateiafreteaoimportar() == QLatin1String("S") &&
                        m_.GravacaoCab().UFEmpresa() == QLatin1String("DF") && estadoCliente == QLatin1String("DF");
    const double frete = orc::numeroDe(orcamento, "FRETE");
    const double taxaServico = orc::numeroDe(orcamento, "TAXASERVICO");
    try {
        // Everything in this block is stored together or not at all, so an error has to leave it
        // as an exception. Returning early would end the block normally and keep what had been
        // written so far. The form's fields are not part of the transaction and keep their new
        // values after a failure.
        cn->ExecutarEmTransacao([&] {
            // The header.
            v.DefinirTexto(QStringLiteral("CodVendedor"), vendedorOrc);
            if (m_.GravacaoCab().PedeSegundoVendedor())
                v.DefinirTexto(QStringLiteral("CodVendedor2"), orc::textoDe(orcamento, "CODVENDEDOR2"));
            // A negative discount becomes 0 here, for example -5 gives 0, and the adjusted values
            // serve both the form and the stored header.
            const double descontoVlr = std::max(0.0, orc::numeroDe(orcamento, "DESCONTOVALOR"));
            const double descontoPerc = std::max(0.0, orc::numeroDe(orcamento, "DESCONTOPERC"));
            v.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(descontoVlr, 2));
            v.DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(descontoPerc, 2));
            v.DefinirTexto(QStringLiteral("TipoVenda"), orc::textoDe(orcamento, "CODTVENDA"));
            v.DefinirTexto(QStringLiteral("CodTranspt"), orc::textoDe(orcamento, "CODTRANSPT"));
            const QVariant comissaoVendedor = TVendedorDaoImpl(cn).ComissaoVendedor(vendedorOrc);
            // Without a commission on record for the seller the field keeps its current content,
            // and that content is what the header stores below.
            if (comissaoVendedor.isValid())
                v.DefinirTexto(QStringLiteral("Comissao"), formatoBR::numero(comissaoVendedor.toDouble(), 2));
            if (texto("DataPedido").isEmpty())
                v.DefinirTexto(QStringLiteral("DataPedido"), ValoresLogin().DataMovimento);
            // The 1 is a neutral divisor for the case without apportionment, where it is not used.
            // With apportionment it is replaced by the sum of the net values of all the quote's
            // lines, the base for each line's share of the freight.
            double totalLiquido = 1;
            if (rateia) {
                totalLiquido = 0;
                for (const QVariantHash& item : itens)
                    totalLiquido += orc::liquidoLinha(item, descontoPerc);
            }
            TPedidoc cab;
            cab.SetCodempresa(filial);
            cab.SetCodpedido(texto("CodPedido"));
            // The source is recorded as number plus type 99, the same type that
            // registraItemOrcamento uses when it copies item descriptions. The quote's branch is
            // stored separately below, as the number alone does not identify a quote.
            cab.SetCodpedidoimportado(codOrc);
            cab.SetTipopedidoimportado(QStringLiteral("99"));
            cab.SetTipopedido(orc::k51);
            cab.SetCodoper(texto("CodOper"));
            cab.SetCodprazo(texto("CodPrazo"));
            cab.SetCodcliente(clienteOrc);
            cab.SetDatapedido(formatoBR::lerData(texto("DataPedido")).startOfDay());
            cab.SetCodvendedor(texto("CodVendedor"));
            if (m_.GravacaoCab().PedeSegundoVendedor())
                cab.SetCodvendedor2(texto("CodVendedor2"));
            if (m_.CdOperc() && tpOperacao == QLatin1String("C") &&
                (m_.CdOperc()->GetNotacomplementovalor() == 1 || m_.CdOperc()->GetNotaComplementoFCP())) {
                cab.SetNumNFOrigCompl(texto("EdtNotaComplemento"));
                cab.SetSerienforigem(texto("edSerieNfOrigem"));
            }
            cab.SetCodtvenda(texto("TipoVenda"));
            cab.SetFaturado(QStringLiteral("N"));
            cab.SetCodorc(codOrc);
            cab.SetCodempresaorc(empresaOrc);
            cab.SetVlracrescimo(0);
            cab.SetComissao(numero("Comissao"));
            cab.SetCodtranspt(texto("CodTranspt"));
            cab.SetUsuario(sessaoAtual::nomeUsuario());
            cab.SetHora(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
            // The field on the form decides whether there are remarks, but the three lines come
            // from the stored list. A list shorter than three gives empty strings for the rest.
            if (!texto("Observacao").isEmpty()) {
                cab.SetObservacao1(m_.GravacaoCab().Observacoes().value(0));
                cab.SetObservacao2(m_.GravacaoCab().Observacoes().value(1));
                cab.SetObservacao3(m_.GravacaoCab().Observacoes().value(2));
            }
            // Normally each amount goes to its own header column. Percentage discount and freight
            // are left out when they are spread over the items, because the item prices computed
            // below already contain them and they would count twice.
            if (!(paranf && paranf->GetFreteorcamentodespacessorias() == QLatin1String("S"))) {
                cab.SetDescontovlr(descontoVlr);
                cab.SetOutrasdespesas(taxaServico);
                if (!rateia) {
                    cab.SetDescontoperc(descontoPerc);
                    cab.SetFrete(frete);
                }
            } else {
                // Here freight, service charge and discounts collapse into one figure whose sign
                // picks the column. Freight 30 plus service 10 less discounts 25 gives 15 of other
                // expenses; with discounts of 60 the result is -20, stored as a discount of 20.
                const double d = frete + taxaServico - FTotalDescontosOrcamento(empresaOrc, codOrc);
                if (d >= 0)
                    cab.SetOutrasdespesas(d);
                else
                    cab.SetDescontovlr(-d);
            }
            mostraReceberImportacao(Escolha.ReceberPelaEmissao);
            gravaCabecalhoImportado(cab, QStringLiteral("PedidoC"));
            // The receivables choice as the combo shows it: 0 the invoice's
            // date, 1 the quote's.
            TPedidocDaoImpl(cn).GravaRecebimentoDataOrcamento(filial, orc::k51, cab.GetCodpedido(),
                                                              Escolha.ReceberPelaEmissao ? 0 : 1);
            // The remarks were copied into the header above, so the list is reset to three empty
            // lines only now. Resetting it earlier would lose them.
            m_.GravacaoCab().DefinirObservacoes(QStringList(3));
            m_.Quadro().DefinirOpcaoItem(QStringLiteral("I"));

            // The items: the dialog's list where the parameters take it,
            // else the quote's rows.
            const QString pedido = cab.GetCodpedido();
            const auto acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
            // The dialog's list is used only if the parameter allows it and the list has entries.
            // An empty list falls back to all the rows of the quote.
            const bool daLista = paranf && paranf->GetImportcompitens() == QLatin1String("S") && !Escolha.Itens.isEmpty();
            if (daLista) {
                PImportaItensListaOrcamento(Escolha.Itens, codOrc);
                QList<TSeriaisItemDigEmNf::TItemOrcamento> seriais;
                for (const auto& i : Escolha.Itens)
                    seriais.append({i.CodProd, i.ControleSerie, i.Seriais});
                // Reserves the serial numbers chosen in the dialog, handed over as one list after
                // the items have been added. The quote's own rows take no part in this.
                m_.RegrasItem().Seriais().PReservaSeriesOrcamento(seriais);
            }
            // Item ids start at 1 and grow only for lines that are accepted, so they stay without
            // gaps: if the second of three lines is refused, the others get 1 and 2.
            int idItem = 0;
            // With the dialog's list in use the loop receives an empty list, since
            // PImportaItensListaOrcamento has already added the items. Without this they would be
            // entered twice.
            for (const QVariantHash& item : daLista ? QList<QVariantHash>() : itens) {
                const QString codProd = orc::textoDe(item, "CODPROD");
                const QString grade = orc::textoDe(item, "CODGRADE");
                // A true result skips the line before the form is touched and before an id is
                // taken. PImportaItensListaOrcamento makes the same call without product and grid
                // to test the document as a whole.
                if (m_.GravacaoCab().FMontaSqlPedidoI(empresaOrc, orc::k51, CodPedido(pedido), CodCliente(clienteOrc),
                                                      CodProd(codProd), CodGrade(grade), nullptr))
                    continue;
                // The order matters from here: product, price and quantity are set first, then the
                // taxes are loaded, then the CFOP is suggested from the CT field.
                // FItemImportadoDoPainel later collects the results from the same fields, so
                // nothing may overwrite them in between.
                m_.Itens().DefinirProduto(TProdutoDaoImpl(cn).ColunasDoProduto(codProd));
                const double quantidade = orc::numeroDe(item, "QUANTIDADE");
                v.DefinirTexto(QStringLiteral("CodProd"), codProd);
                v.DefinirTexto(QStringLiteral("PrecoNf"), formatoBR::numero(orc::numeroDe(item, "PRECOUNIT"), 2));
                v.DefinirTexto(QStringLiteral("Quantidade"), formatoBR::numero(quantidade, 3));
                // For grid types 1 and 3 the current grid is the first four characters of the
                // code, so "01020304" gives "0102". Other products use "0000". The stored item
                // still receives the full code.
                const int tipoGrade = m_.Itens().Produto().value(QStringLiteral("GRADE")).toInt();
                m_.Itens().DefinirGradeAtual((tipoGrade == 1 || tipoGrade == 3) ? grade.left(4)
                                                                                : QStringLiteral("0000"));
                m_.ImpostosItem().PCarregaTributacaoItem(QStringLiteral("I"));
                m_.ImpostosItem().PSugereCFOPItem(texto("CT"), m_.CdOperc() ? m_.CdOperc()->GetNop() : QString(),
                                                  m_.CdOperc() ? m_.CdOperc()->GetNop2() : QString());
                // A refused item is left out and the import carries on with the next. The current
                // tax item is released here just as at the end of the loop, so the next line does
                // not start with this one's.
                if (!estoqueItemOrcamento(item, codOrc, empresaOrc, acao, false)) {
                    m_.VendaNF().DefinirItemAtual(nullptr);
                    continue;
                }
                double preco = orc::numeroDe(item, "PRECOUNIT");
                // The new price holds the line's net value plus its share of the freight, and the
                // unit discount is added back because it is stored separately. With 3 units at 22
                // less 2, the net is 60; if the quote's net total is 100 and the freight 10, the
                // share is 6, and 66 / 3 + 2 gives 24. A zero quantity keeps the quote's price,
                // avoiding a division by zero.
                if (rateia && quantidade != 0) {
                    const double liquido = orc::liquidoLinha(item, descontoPerc);
                    const double linha = liquido + frete * (liquido / totalLiquido);
                    preco = orc::numeroDe(item, "DESCONTOVLR") + linha / quantidade;
                }
                // Kit components chosen in the quote.
                const QList<QVariantHash> componentes =
                    TOrcitemDaoImpl(cn).ComponentesDoKit(orc::textoDe(item, "CODEMPRESA"), codOrc, codProd);
                for (const QVariantHash& c : componentes)
                    TBaixanfDao(cn).InsereComponenteDoKit(filial, orc::k51, pedido, codProd, orc::textoDe(c, "CODPROD"),
                                                          orc::numeroDe(c, "QUANTIDADE"),
                                                          orc::numeroDe(c, "PRECOUNIT"));
                m_.ImpostosItem().PAplicaMpDoBem();
                ++idItem;
                guardaMedidasImportadas(item, idItem, idItem, grade, codProd);
                TItemImportado d = FItemImportadoDoPainel(codProd, grade, quantidade, preco,
                                                         orc::numeroDe(item, "DESCONTOVLR"), idItem);
                // FItemImportadoDoPainel has filled in the product's own unit. The unit given in
                // the quote takes precedence when there is one.
                const QString unidade = orc::textoDe(item, "UNIDADESAIDA").trimmed();
                if (!unidade.isEmpty())
                    d.UnidadeSaida = unidade;
                // FItemImportadoDoPainel does not fill in these fields, so they are read from the
                // form here. They must be set before the item is added, as PAdicionaItemImportado
                // receives the finished record.
                d.CodCsosn = texto("CodCsosn");
                d.CSTPis = texto("CSTPis");
                d.AliqPis = numero("AliqPis");
                d.CSTCofins = texto("CSTCofins");
                d.AliqCofins = numero("AliqCofins");
                // The city of service is the one chosen for the header if it has a code, otherwise
                // the branch's city.
                d.CodCidadeServPrest = m_.GravacaoCab().MunicipioNFSeCab() &&
                                               !m_.GravacaoCab().MunicipioNFSeCab()->GetCodcidade().isEmpty()
                                           ? m_.GravacaoCab().MunicipioNFSeCab()->GetCodcidade()
                                           : m_.GravacaoCab().CodCidadeFilial();
                PAdicionaItemImportado(d);
                registraItemOrcamento(orc::textoDe(item, "CODEMPRESA"), codOrc, d);
                m_.VendaNF().DefinirItemAtual(nullptr);
            }
            // The quote's reservation is removed after the last item, so an error in any item ends
            // the block before reaching this point.
            m_.GravacaoCab().PExcluiReservaOrc();
            // The quote is closed with the first feed code only where the parameter asks for it
            // and FOrcamentoRecebidoCaixa does not report the quote. Being inside the transaction,
            // the closing is tied to the success of the copy.
            if (paratlm && paratlm->GetFinalizaorcnf() == QLatin1String("S") &&
                !m_.Cabecalho().FOrcamentoRecebidoCaixa(codOrc, empresaOrc))
                TOrccabeDaoImpl(cn).GravaCodigoFeed(empresaOrc, codOrc,
                                                    paracad ? paracad->GetCodigofeed1() : QString());
        });
    } catch (const std::exception& e) {
        // The header and item objects in memory may already describe rows that were not kept. They
        // are emptied before the message and the cancel, so the form does not go on with a
        // document that was never stored.
        m_.PedidoC().reset();
        m_.PedidoI().clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a importação do orçamento:\r") +
                                    MensagemDe(e));
        m_.Quadro().BtCancelCabClick();
        return false;
    }

    // Runs after the transaction has ended, on the stored document. The number it returns is the
    // one used for the steps below; an empty one makes the import report failure.
    const QString pedido = PMostraDocumentoImportado(clienteOrc);
    if (m_.GravacaoCab().EmiteNFSe() && m_.PedidoC())
        m_.GravacaoCab().PGravaMunicipioServico(filial, CodPedido(pedido), orc::k51);
    if (pedido.isEmpty())
        return false;
    m_.Quadro().BtDownClick();
    const auto parafatLotes = p->RetornaParafat();
    // Lots are asked for now only if lot control is on and they are not left to the delivery note.
    // Missing delivery parameters count as not left to it.
    if (parafatLotes && parafatLotes->GetControlelote() == QLatin1String("S") &&
        !(entrega && entrega->GetUsalotenfentrega() == QLatin1String("S")))
        informaLotesImportados(pedido);
    confirmaItensImportados();
    // The receivables choice was stored with the header, so its label and combo are locked once
    // the import is complete.
    v.Habilitar(QStringLiteral("Label9"), false);
    v.Habilitar(QStringLiteral("CBReceberImpOrc"), false);
    codOrcImportado_ = codOrc;
    return true;
}

// Used for the header when freight and service charge are netted against the discounts, where the
// result is subtracted from their sum.
double TImportacaoDigEmNf::FTotalDescontosOrcamento(const QString& CodEmpresa, const QString& CodOrc) const
{
    return TConsultasImportacaoDigEmNf(m_.Conexao()).DescontoTotalOrcamento(CodEmpresa, CodOrc);
}

// True when the quote exists under this branch and number. The answer comes from the quote's own
// record and does not consult codOrcImportado_ or orcamentoImportado_.
bool TImportacaoDigEmNf::FVerificaOrcImportado(const QString& CodEmpresa, const QString& CodOrc) const
{
    return TOrccabeDaoImpl(m_.Conexao()).ExisteOrcamento(CodEmpresa, CodOrc);
}

double TImportacaoDigEmNf::FValorTotalOrcItem(const QString& CodEmpresa, const QString& CodOrc) const
{
    return TOrcitemDaoImpl(m_.Conexao()).ValorTotalItens(CodEmpresa, CodOrc);
}

// Goes from the document to its quote and then to the quote's payment term. It is true only if the
// document is not cancelled, refers to a quote and that quote has a term; a quote that cannot be
// found yields an empty row and so gives false. The quote is looked up in the document's own
// branch.
bool TImportacaoDigEmNf::FLocalizaOrcamentoECF(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido) const
{
    TSQLConnection* cn = m_.Conexao();
    const QVariant codOrc = TPedidocDaoImpl(cn).CodOrcPedidoNaoCancelado(CodEmpresa, TipoPedido, CodPedido);
    if (!codOrc.isValid())
        return false;
    const QVariantHash orcamento = TOrccabeDaoImpl(cn).ColunasDoOrcamento(CodEmpresa, codOrc.toString());
    return !orc::textoDe(orcamento, "CODPRAZO").trimmed().isEmpty();
}

// Passes the same choice to the header's state and to its display, so that what is stored and what
// is shown agree.
void TImportacaoDigEmNf::mostraReceberImportacao(bool PelaEmissao)
{
    m_.Cabecalho().DefinirReceberPelaEmissao(PelaEmissao);
    m_.Cabecalho().PMostraReceberImportacao(PelaEmissao);
}

// Returns true when the item may be imported, which includes cases where stock is short but the
// action code tolerates it. Tests run from exemption through stock row and consignment limit to
// availability. DaLista affects only the wording of one message. The caller must have set the
// current product and loaded its taxes beforehand.
bool TImportacaoDigEmNf::estoqueItemOrcamento(const QVariantHash& Item, const QString& CodOrc,
                                              const QString& CodEmpresaOrc, const QString& Acao, bool DaLista)
{
    const QString codProd = orc::textoDe(Item, "CODPROD");
    const QChar inicial = codProd.trimmed().isEmpty() ? QChar() : codProd.trimmed().at(0).toUpper();
    // These items skip every stock test, even the search for a stock row: codes beginning with P
    // or S, services, operations that do not update stock, and action I. An empty code gives a
    // null character and matches neither letter.
    if (inicial == QLatin1Char('P') || inicial == QLatin1Char('S') ||
        orc::textoDe(Item, "TIPOPROD") == QLatin1String("S") || !m_.CdOperc() ||
        m_.CdOperc()->GetAtualest() != QLatin1String("S") || Acao == QLatin1String("I"))
        return true;
    // Products of grid type 2 keep their stock under the grid "0000", whatever grid the quote line
    // names.
    QString grade = orc::numeroDe(Item, "GRADEPRODUTO") == 2 ? QStringLiteral("0000") : orc::textoDe(Item, "CODGRADE");
    if (!m_.GravacaoCab().FLocalizaCompProd(CodEmpresaOrc, CodProd(codProd), CodGrade(grade))) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não localizou registro de estoque para o produto ") + codProd +
                                    QStringLiteral("\r") + QStringLiteral(" do Orçamento ") + CodOrc +
                                    QStringLiteral(".") + QStringLiteral("\r") +
                                    QStringLiteral("Este produto não será gravado."));
        return false;
    }
    // Only what has not yet been written off still needs stock: 10 in the quote with 4 already
    // taken leaves 6 to check.
    const double q = orc::numeroDe(Item, "QUANTIDADE") - m_.RegrasItem().FQuantidadeJaBaixada(codProd, grade);
    const auto paratlm = TParametrosBO::get(m_.Conexao())->RetornaParatlm();
    const int casas = paratlm ? paratlm->GetDecimaisqtdedignf() : 2;
    // The product whose stock the item moves: where it is another one, that
    // one needs a stock row of the branch. Its availability is read in the
    // quote product's unit, so the quote's quantity is what it is compared
    // with.
    if (m_.CdOperc()->GetTpoperacao() != QLatin1String("A")) {
        // The variable goes in as the quote's product and may come back as another one, which the
        // trimmed comparison detects. Type A operations skip this step.
        QString movido = codProd;
        m_.GravacaoItem().FConvQuantidade(movido, QStringLiteral("S"), q);
        if (movido.trimmed() != codProd.trimmed() &&
            !itensDigEmNf::existeEstoque(m_.Conexao(), movido, QStringLiteral("0000"))) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O Produto \"") + codProd + QStringLiteral("\" baixa no \"") +
                                        movido + QStringLiteral("\",\rporém este último não foi localizado registro "
                                                                "de estoque."));
            return false;
        }
    }
    if (m_.CdOperc()->GetDevconsignaovend() == QLatin1String("S")) {
        // What can be returned is the consigned stock less the blocked part: 8 consigned and 2
        // blocked allow 6. Without a stock record the limit is 0, so any remaining quantity is
        // refused.
        const double maximo = m_.GravacaoCab().CompProd() ? m_.GravacaoCab().CompProd()->GetEstoqueconsig() -
                                                                m_.GravacaoCab().CompProd()->GetQuantbloqueada()
                                                          : 0;
        // Both sides are rounded to six places so that tiny binary differences do not refuse a
        // quantity equal to the limit. An item within the limit is accepted at once, without
        // looking at ordinary availability.
        if (FArredondaFormato(6, q) > FArredondaFormato(6, maximo)) {
            TMessageUtil::MostrarInformacao((DaLista ? QStringLiteral("A quantidade máxima deste produto que pode ser "
                                                                      "devolvida é de ")
                                                     : QStringLiteral("A Quantidade máxima deste produto que pode ser "
                                                                      "Devolvida é de ")) +
                                            formatoBR::numero(maximo, 2) +
                                            QStringLiteral(" (na unidade de saída padrão)."));
            return false;
        }
        return true;
    }
    if (m_.CdOperc()->GetTpoperacao() == QLatin1String("A"))
        return true;
    // From here the release and authorisation calls are made for the grid "0000", not the one used
    // to find the stock row.
    grade = QStringLiteral("0000");
    // FEstoqueDisponivel takes no product, so it relies on the one the caller made current. Both
    // figures are rounded to the configured places before comparing; with two places, 4.996
    // available covers a need of 5.00. A quantity already authorised passes as well.
    if (FArredondaFormato(casas, m_.RegrasItem().FEstoqueDisponivel(false)) >= FArredondaFormato(casas, q) ||
        m_.RegrasItem().Liberacao().FQteProdAutorizada(codProd, grade, q))
        return true;
    // With too little stock the action code decides: A warns and imports, B warns and leaves the
    // item out, S asks for an authorisation and follows its answer. Any other code, including an
    // empty one, imports without a message.
    if (Acao == QLatin1String("A")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não há estoque disponível para o produto ") + codProd +
                                    QStringLiteral(" do Orçamento ") + CodOrc + QStringLiteral("."));
        return true;
    }
    if (Acao == QLatin1String("B")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A Configuração da NF está para bloquear produto sem estoque.\rO "
                                                   "produto ") +
                                    codProd + QStringLiteral(" do Orçamento ") + CodOrc + QStringLiteral(", ") +
                                    QStringLiteral("não possui estoque e não será importado."));
        return false;
    }
    if (Acao == QLatin1String("S"))
        return m_.RegrasItem().FAutorizQteProd(codProd, grade, q);
    return true;
}

// Combines the arguments with the taxes on the form and the current product's data. It does no tax
// calculation itself, so call it only after the taxes and CFOP of this very product have been
// loaded; otherwise it would pick up the previous item's values.
TImportacaoDigEmNf::TItemImportado TImportacaoDigEmNf::FItemImportadoDoPainel(const QString& CodProd,
                                                                            const QString& CodGrade, double Quantidade,
                                                                            double PrecoUnit, double DescontoVlr,
                                                                            int IdItem) const
{
    IVisaoDigEmNf& v = m_.Visao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    const auto numero = [&](const char* Campo) { return formatoBR::lerNumero(texto(Campo)).value_or(0); };
    const auto paranf = TParametrosBO::get(m_.Conexao())->RetornaParanf();
    TItemImportado d;
    d.CodEmpresa = sessaoAtual::codigoFilial();
    d.CodPedido = texto("CodPedido");
    d.TipoPedido = orc::k51;
    d.CodCliente = texto("CodCliente");
    d.CodProd = CodProd;
    d.CodGrade = CodGrade;
    d.AliqIPI = numero("AliqIpi");
    d.AliqICM = numero("AliqIcm");
    d.BaseICM = numero("BaseIcm");
    d.AliqISS = numero("AliqISS");
    d.Quantidade = Quantidade;
    // This is the caller's price, which may already include a share of the freight. PrecoTabela
    // below comes from the product record and is not affected by that.
    d.PrecoUnit = PrecoUnit;
    d.DescontoVlr = DescontoVlr;
    d.CodTribut = texto("CT");
    d.ImportaCFOPOrcPDV = paranf ? paranf->GetImportacfoporcpdv() : QString();
    d.CFOPCabec = texto("CFOPCabec");
    d.CFOPCabec2 = texto("CFOPCabec2");
    d.CFOP = texto("CFOPItens");
    d.UnidadeSaida = m_.Itens().Produto().value(QStringLiteral("UNIDADESAIDA")).toString();
    d.MensagemTrib = m_.ImpostosItem().CodMensagemTrib();
    d.CodProdAgrupado = texto("CodProdAgrup");
    d.PrecoTabela = m_.Itens().Produto().value(QStringLiteral("PRECO")).toDouble();
    d.CodEnqIPI = m_.Itens().Produto().value(QStringLiteral("CODENQIPI")).toString();
    d.IdItem = IdItem;
    return d;
}

// Completes an item that has just been added: copies its description from the quote and logs the
// insertion. Both import paths call it right after PAdicionaItemImportado with the same record, so
// the item id matches.
void TImportacaoDigEmNf::registraItemOrcamento(const QString& CodEmpresaOrc, const QString& CodOrc,
                                               const TItemImportado& Item)
{
    m_.GravacaoItem().PCopiaDescricaoImportada(CodEmpresaOrc, QStringLiteral("99"), CodPedido(CodOrc),
                                               CodProd(Item.CodProd), IdItem(Item.IdItem));
    TSQLQuery log(m_.Conexao());
    // The log key joins branch, type, document, client, product, grid and item id without
    // separators. Their order is therefore part of the key and has to stay fixed for entries to be
    // found again.
    PGravaMovLogDbx(QStringLiteral("PedidoI"),
                    Item.CodEmpresa + orc::k51 + Item.CodPedido + Item.CodCliente + Item.CodProd + Item.CodGrade +
                        QString::number(Item.IdItem),
                    QStringLiteral("I"), log, QString());
}

// The counterpart of the loop in FImportaOrcamento for lines picked in the dialog. It runs inside
// that method's transaction, so an exception here undoes the header too. Prices and discounts are
// taken as they stand in the list, with no freight spread over them.
void TImportacaoDigEmNf::PImportaItensListaOrcamento(const QList<IDialogosDigEmNf::TOrcamentoEscolhido::TItem>& Itens,
                                                     const QString& CodOrc)
{
    if (Itens.isEmpty())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const QString pedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    const QString cliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    // Only into a document that holds no item yet.
    if (m_.GravacaoCab().FMontaSqlPedidoI(Itens.first().CodEmpresa, orc::k51, CodPedido(pedido), CodCliente(cliente),
                                          {}, {}, nullptr))
        return;
    const auto paratlm = TParametrosBO::get(cn)->RetornaParatlm();
    const QString acao = paratlm ? paratlm->GetAcaonfsemestoque() : QString();
    int idItem = 0;
    for (const auto& linha : Itens) {
        // As in the quote's loop, the product has to be current and its code on the form before
        // the taxes are loaded, and the CFOP follows because it depends on the CT field.
        m_.Itens().DefinirProduto(TProdutoDaoImpl(cn).ColunasDoProduto(linha.CodProd));
        v.DefinirTexto(QStringLiteral("CodProd"), linha.CodProd);
        m_.ImpostosItem().PCarregaTributacaoItem(QStringLiteral("C"));
        m_.ImpostosItem().PSugereCFOPItem(v.Texto(QStringLiteral("CT")).trimmed(),
                                          m_.CdOperc() ? m_.CdOperc()->GetNop() : QString(),
                                          m_.CdOperc() ? m_.CdOperc()->GetNop2() : QString());
        // Rebuilds a row with the column names that estoqueItemOrcamento reads, so both paths
        // share one stock check. If that method starts to read another column, it must be added
        // here, or it will silently count as 0 or empty.
        const QVariantHash item{{QStringLiteral("CODPROD"), linha.CodProd},
                                {QStringLiteral("CODGRADE"), linha.CodGrade},
                                {QStringLiteral("QUANTIDADE"), linha.Quantidade},
                                {QStringLiteral("TIPOPROD"), m_.Itens().Produto().value(QStringLiteral("TIPOPROD"))},
                                {QStringLiteral("GRADEPRODUTO"), m_.Itens().Produto().value(QStringLiteral("GRADE"))}};
        if (!estoqueItemOrcamento(item, CodOrc, linha.CodEmpresa, acao, true)) {
            m_.VendaNF().DefinirItemAtual(nullptr);
            continue;
        }
        // The id is increased within the call, which only accepted lines reach, so refused lines
        // leave no gap in the numbering.
        const TItemImportado d =
            FItemImportadoDoPainel(linha.CodProd, linha.CodGrade, linha.Quantidade, linha.PrecoUnit, linha.DescontoVlr,
                                  ++idItem);
        PAdicionaItemImportado(d);
        registraItemOrcamento(linha.CodEmpresa, CodOrc, d);
        m_.VendaNF().DefinirItemAtual(nullptr);
    }
}

// Looks the product up among the current sale's items under the grid "0000". The result 0 means no
// sale, no item list or no match; it cannot be mistaken for an item of this import, whose ids
// start at 1.
int TImportacaoDigEmNf::FIdItemDoProduto(const QString& CodProd) const
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vItens)
        return 0;
    const TItem* item = m_.VendaNF().VendaAtual()->vItens->BuscaItem(CodProd, QStringLiteral("0000"), 0);
    return item ? item->GetIdItem() : 0;
}

// Hands the lot-controlled items to the dialog through a temporary table and stores the lots it
// returns. The items are read from the database, so the document must already be stored, and
// FImportaOrcamento calls this only after its transaction.
void TImportacaoDigEmNf::informaLotesImportados(const QString& CodPedido)
{
    // One row per lot-controlled item of the stored document.
    const QList<QVariantHash> itens =
        TConsultasImportacaoDigEmNf(m_.Conexao()).ItensComControleLote(sessaoAtual::codigoFilial(), orc::k51, CodPedido);
    if (itens.isEmpty())
        return;
    // The table has to be created before rows can be appended. The second call after the dialog
    // recreates it, so the rows prepared for this import do not remain for later lot entry.
    CriarTabelaLotesNota(m_.MvLotesTmp(), false);
    for (const QVariantHash& i : itens) {
        m_.MvLotesTmp().Append();
        m_.MvLotesTmp().FieldByName(QStringLiteral("CODPROD")).SetValue(i.value(QStringLiteral("CODPROD")));
        m_.MvLotesTmp().FieldByName(QStringLiteral("QUANTIDADE")).SetValue(i.value(QStringLiteral("QUANTIDADE")));
        m_.MvLotesTmp().Post();
    }
    const auto lotes = TMotorDigEmNf::Dialogos().InformaLotesImportados(m_.RegrasItem().EscolhaLotes());
    CriarTabelaLotesNota(m_.MvLotesTmp(), false);
    // A cancelled dialog returns nothing and no lots are stored. The rows handed over carry only
    // product and quantity, so the callback supplies the item id for each product.
    if (lotes)
        m_.RegrasItem().Lotes().PGravaLotesImportados(*lotes,
                                                      [this](const QString& Produto) { return FIdItemDoProduto(Produto); });
}
