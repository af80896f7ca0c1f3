/*
 * Brings a selected merchandise exchange into the entry form as a new order of type 51.
 * PImportaTrocas picks the operation from the exchange parameters, FImportaTroca opens the
 * selection and importa does the writing, while the kind of exchange travels back up as the
 * result, with 0 for nothing imported. Inside one transaction importa saves the header, then takes
 * each line through the form, the tax routines, serials and lots, and the current sale object, and
 * finally ties the exchange to the new document. A failed write clears the objects in memory and
 * is thrown to the caller. The header builder here also serves the stock transfer import.
 */
#include "invoicing/entryform/imports/importacao_trocas_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/items/lotes_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_item_complemento_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/vendas/paramtrocas.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QTime>

using namespace digEmNf;

namespace importacaoTrocas {

// Written on the header, the return records, the log keys and the exchange update, which all have
// to name the same document.
const QString kTipo51 = QStringLiteral("51");

// Reduces the product's stock type to one letter: G for grade, S for serial, L for lot and N for
// the rest. The first test is a range, so a type numbered from EstoqueGradeComum upwards counts as
// grade and never reaches the other tests.
QString tipoEstoqueDevolvido(int Tipo)
{
    if (Tipo >= TProduto::EstoqueGradeComum)
        return QStringLiteral("G");
    if (Tipo == TProduto::EstoqueSerie)
        return QStringLiteral("S");
    if (Tipo == TProduto::EstoqueLote)
        return QStringLiteral("L");
    return QStringLiteral("N");
}

}  // namespace importacaoTrocas

// Builds the common part of an imported header from the form without saving it; the callers add
// their own fields and do the insert. It can also change the form, because a blank order date is
// filled in there.
TPedidoc cabecalhoImportadoDigEmNf(TMotorDigEmNf& Motor)
{
    IVisaoDigEmNf& v = Motor.Visao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    const auto numero = [&](const char* Campo) { return formatoBR::lerNumero(texto(Campo)).value_or(0); };
    // Has to come before the header is filled, since the date is read from the form again below.
    if (texto("DataPedido").isEmpty())
        v.DefinirTexto(QStringLiteral("DataPedido"), ValoresLogin().DataMovimento);
    TPedidoc cab;
    cab.SetCodempresa(sessaoAtual::codigoFilial());
    cab.SetCodpedido(texto("CodPedido"));
    cab.SetTipopedido(importacaoTrocas::kTipo51);
    cab.SetCodoper(texto("CodOper"));
    cab.SetCodcliente(texto("CodCliente"));
    // The order date is stored at the start of the day; the time of day goes separately into Hora.
    cab.SetDatapedido(formatoBR::lerData(texto("DataPedido")).startOfDay());
    cab.SetCodvendedor(texto("CodVendedor"));
    cab.SetFaturado(QStringLiteral("N"));
    cab.SetVlracrescimo(0);
    cab.SetOutrasdespesas(0);
    cab.SetUsuario(sessaoAtual::nomeUsuario());
    cab.SetHora(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    // A blank or unreadable discount is stored as 0.
    cab.SetDescontovlr(numero("DescontoVlr"));
    cab.SetDescontoperc(numero("DescontoPerc"));
    return cab;
}

// With SemDocumento equal to 0 the operation for identified documents is used, and with any other
// value the one for unidentified documents. The client check at the end only warns, because the
// document has already been written by then.
void TImportacaoTrocasDigEmNf::PImportaTrocas(int SemDocumento)
{
    IVisaoDigEmNf& v = m_.Visao();
    // Without exchange parameters there is no operation to propose, so the method leaves before
    // changing the form.
    const auto parametros = TParamtrocasDao(m_.Conexao()).Busca();
    if (!parametros) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Utilizar a rotina Movimento – Trocas, para configurar os tipos de operação para trocas."));
        v.Focar(QStringLiteral("CodOper"));
        return;
    }
    // The code is padded to three digits, so 7 becomes 007. FImportaTroca pads in the same way
    // before comparing, and the two have to match.
    const QString operacao = FStrZero(SemDocumento == 0 ? parametros->GetCodoperdoctoident()
                                                        : parametros->GetCodoperdoctonaoident(),
                                      3);
    // The code is placed on the form first because the exit check that follows works on that
    // field.
    v.DefinirTexto(QStringLiteral("CodOper"), operacao);
    if (!m_.Cabecalho().CodOperExit2())
        return;
    // The kind of the import: the item commands lock the document by it and
    // the issuing form's exchange rules (invoice issue, credit instead of
    // receivables) read it as the document's exchange.
    const int tipo = FImportaTroca(operacao);
    m_.Importacao().DefinirQtdeTrocasDocumento(tipo);
    m_.Importacao().DefinirNumeroTroca(tipo);
    // The client is compared with the branch only if something was imported, the operation has
    // Devvenda N and the form names no returned document. importa fills those two return fields,
    // so the outcome depends on the exchange's type.
    if (m_.Importacao().QtdeTrocasDocumento() <= 0 || !m_.CdOperc() ||
        m_.CdOperc()->GetDevvenda().trimmed() != QLatin1String("N") ||
        !v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed().isEmpty() ||
        !v.Texto(QStringLiteral("CodPedidoDevol")).trimmed().isEmpty())
        return;
    const auto cliente = TClienteDao(m_.Conexao()).RetornaCliente(v.Texto(QStringLiteral("CodCliente")).trimmed());
    QString cnpj;
    TFiliaisDao(m_.Conexao()).RetornaCnpj(sessaoAtual::codigoFilial(), cnpj);
    // Only the digits are compared, so punctuation in either document number makes no difference.
    // If the client is not found, no warning is given.
    if (cliente && FSomenteNumeros(cliente->GetCgccpf()) != FSomenteNumeros(cnpj))
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção. O cliente indicado para esta operação de entrada não "
                                                   "corresponde à empresa emitente da nota fiscal."));
}

// Returns the kind of the selected exchange, or 0 when the code is blank, the selection is
// cancelled, the import is refused or no order number ends up on the form.
int TImportacaoTrocasDigEmNf::FImportaTroca(const QString& CodOper)
{
    if (CodOper.trimmed().isEmpty())
        return 0;
    const auto parametros = TParamtrocasDao(m_.Conexao()).Busca();
    // Worked out again from the code and not passed in: with a parameter of 12, the code 012 means
    // an exchange without an identified document. Missing parameters give false.
    const bool semDocumento = parametros && CodOper == FStrZero(parametros->GetCodoperdoctonaoident(), 3);
    const auto selecao = TMotorDigEmNf::Dialogos().SelecionaTrocas(CodOper, semDocumento);
    TImportacaoDigEmNf& importacao = m_.Importacao();
    if (!selecao || !selecao->Troca) {
        importacao.PMostraProgresso(false);
        return 0;
    }
    // False means the order number was refused. A failed write comes out as an exception instead,
    // so the steps below and the storing of the kind in PImportaTrocas are then skipped.
    const bool importou = importa(*selecao, semDocumento);
    importacao.PMostraProgresso(false);
    if (!importou)
        return 0;
    IVisaoDigEmNf& v = m_.Visao();
    // The number on the form is the final proof of an import; if it is blank the result is 0 even
    // though importa returned true.
    if (v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty())
        return 0;
    m_.Quadro().BtDownClick();
    m_.Cabecalho().DefinirTipoVendaClienteAplicado(true);
    return selecao->Tipo;
}

// Returns false only when the order number check refuses; a failure inside the transaction is
// rethrown after the cleanup. SemDocumento affects only the status passed to the exchange update.
bool TImportacaoTrocasDigEmNf::importa(const IDialogosDigEmNf::TTrocasSelecionadas& Selecao, bool SemDocumento)
{
    using importacaoTrocas::kTipo51;
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    TImportacaoDigEmNf& importacao = m_.Importacao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    const auto numero = [&](const char* Campo) { return formatoBR::lerNumero(texto(Campo)).value_or(0); };
    const TPedidoc& troca = *Selecao.Troca;
    // These are plain pointers into the exchange held by the selection, which must stay alive
    // through the loop. An exchange without an item collection gives an empty list, and the header
    // is still written.
    const QList<TPedidoi*> linhas = troca.GetItens() ? troca.GetItens()->Itens() : QList<TPedidoi*>();

    // Leaves room for one step per line plus two, so 3 lines give a range of 0 to 5.
    importacao.PFaixaProgresso(0, static_cast<int>(linhas.size()) + 2);
    importacao.PMostraProgresso(true);
    if (!m_.Cabecalho().CodPedidoExit2())
        return false;

    // The header fields from the exchange.
    v.DefinirTexto(QStringLiteral("DataPedido"), troca.GetDatapedido().isValid()
                                                     ? troca.GetDatapedido().toString(QStringLiteral("dd/MM/yyyy"))
                                                     : QString());
    // An exchange of type 55 is not recorded as a returned document, so both return fields stay
    // empty. For other types the exchange's own type and number become the document being
    // returned.
    const bool deDav = troca.GetTipopedido() == QLatin1String("55");
    v.DefinirTexto(QStringLiteral("TipoPedidoDevol"), deDav ? QString() : troca.GetTipopedido());
    v.DefinirTexto(QStringLiteral("CodPedidoDevol"), deDav ? QString() : troca.GetCodpedido());
    v.DefinirTexto(QStringLiteral("CodCliente"), troca.GetCodcliente());
    v.DefinirTexto(QStringLiteral("MostraCliente"), troca.GetCodcliente());
    // A blank term is replaced by 000, so the header receives a code in either case.
    v.DefinirTexto(QStringLiteral("CodPrazo"),
                   troca.GetCodprazo().trimmed().isEmpty() ? QStringLiteral("000") : troca.GetCodprazo());
    v.DefinirTexto(QStringLiteral("CodVendedor"), troca.GetCodvendedor());

    const QString filial = sessaoAtual::codigoFilial();
    // Read back only after the exchange's client has been placed on the form. The same value is
    // used for the log keys, the exchange update and the final display.
    const QString cliente = texto("CodCliente");
    // Decides whether serials and lots are written to stock below; without a loaded operation they
    // are not.
    const bool moveEstoque = m_.CdOperc() && m_.CdOperc()->GetAtualest().trimmed() == QLatin1String("S");
    const QString tpOperacao = m_.CdOperc() ? m_.CdOperc()->GetTpoperacao() : QString();
    try {
        cn->ExecutarEmTransacao([&] {
            // Taken after the form has received the exchange's fields, because the builder reads
            // them from there.
            TPedidoc cab = cabecalhoImportadoDigEmNf(m_);
            cab.SetCodprazo(texto("CodPrazo"));
            cab.SetTipopedidodevolucao(texto("TipoPedidoDevol"));
            cab.SetCodpedidodevolucao(texto("CodPedidoDevol"));
            cabecalho::soltarVinculos(cab);
            TPedidocDaoImpl(cn).InserePedido(cab);
            m_.PedidoC() = cab;
            {
                TSQLQuery log(cn);
                PGravaMovLogDbx(QStringLiteral("PedidoC"),
                                filial + kTipo51 + cab.GetCodpedido() + cliente + QStringLiteral("V")
                                    + cab.GetCodvendedor(),
                                QStringLiteral("I"), log, QString());
            }
            const QString pedido = cab.GetCodpedido();
            // The previous sale is released and a new one loaded by order number, which is why
            // this follows the insert of the header.
            m_.VendaNF().DefinirVendaAtual(nullptr);
            m_.VendaNF().PCarregaVendaNF(pedido, false);
            m_.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
            TDocumentosOrigemDigEmNf origens(m_);
            TTrocaBO& trocas = *TTrocaBO::get();

            int idItem = 0;
            for (const TPedidoi* l : linhas) {
                const QString codProd = l->GetCodprod().trimmed();
                const QString grade = l->GetCodgrade().trimmed();
                // The product is set first, as its columns decide the grade, serial and lot
                // handling of this line.
                m_.Itens().DefinirProduto(TProdutoDaoImpl(cn).ColunasDoProduto(codProd));
                v.DefinirTexto(QStringLiteral("CodProd"), codProd);
                v.DefinirTexto(QStringLiteral("PrecoNf"), formatoBR::numero(l->GetPrecounit(), 2));
                v.DefinirTexto(QStringLiteral("Quantidade"), formatoBR::numero(l->GetQuantidade(), 3));
                const int tipoGrade = m_.Itens().Produto().value(QStringLiteral("GRADE")).toInt();
                // The line's grade is used only for grade types 1 and 3, cut to four characters;
                // otherwise it is 0000.
                m_.Itens().DefinirGradeAtual(
                    (tipoGrade == 1 || tipoGrade == 3) && !grade.isEmpty() ? grade.left(4) : QStringLiteral("0000"));
                m_.ImpostosItem().PCarregaTributacaoItem(QStringLiteral("I"));
                QString cfop;
                m_.ImpostosItem().PRetornaCFOPCST(texto("CT"), cfop);
                // If the tax routine finds no CFOP, the first four characters of the header's CFOP
                // are used, so 1202 followed by other text gives 1202.
                if (cfop.trimmed().isEmpty())
                    cfop = texto("CFOPCabec").left(4);
                m_.ImpostosItem().PAplicaMpDoBem();
                // Numbers start at 1 and follow the order of the exchange lines. The number is set
                // as the current item before the item is built and its serials and lots are
                // attached.
                ++idItem;
                m_.Itens().DefinirIdItemAtual(idItem);

                // The unit price and quantity come straight from the exchange line, not from the
                // form, where they were rounded to two and three decimals.
                TImportacaoDigEmNf::TItemImportado d = importacao.FItemImportadoDoPainel(
                    codProd, grade, l->GetQuantidade(), l->GetPrecounit(), 0, idItem);
                d.CSTPis = texto("CSTPis");
                d.AliqPis = numero("AliqPis");
                d.CSTCofins = texto("CSTCofins");
                d.AliqCofins = numero("AliqCofins");
                d.CodCsosn = texto("CodCsosn");
                d.ImportaCFOPOrcPDV = QStringLiteral("N");
                // Replaces whatever CFOP came with the panel, so the header fallback above also
                // reaches the saved item.
                d.CFOP = cfop;
                d.UnidadeSaida = l->GetUnidadesaida();
                importacao.PAdicionaItemImportado(d);

                // Serials and lots of the exchanged line come back into stock.
                const QString idTroca = l->GetIdTroca();
                // Together with the exchange id this identifies the line whose serials and lots
                // are read; the product code is not part of that lookup.
                const int itemTroca = l->GetSequencia();
                if (m_.Itens().Produto().value(QStringLiteral("CONTROLESERIE")).toString().trimmed() ==
                    QLatin1String("S")) {
                    // The list is assigned even when no serial is found, so it replaces whatever
                    // an earlier line had selected.
                    QList<TSerialSelecionado> seriais;
                    const auto series = TTroca_item_complemento_serieDao(cn).RetornaSeriesItem(idTroca, itemTroca);
                    for (int i = 0; series && i < series->Count(); ++i)
                        seriais.append(TSerialSelecionado{series->GetItem(i)->GetCodserie().trimmed(), {}, idItem});
                    m_.SeriaisSel() = seriais;
                    // The serials are written only if the operation moves stock, and the selection
                    // is then dropped so that the next line does not inherit it.
                    if (moveEstoque) {
                        m_.GravacaoItem().PGravaSeriaisItem(filial, kTipo51, IdItem(0), IdItem(idItem),
                                                            CodProd(codProd), CodPedido(pedido));
                        m_.SeriaisSel().reset();
                    }
                }
                if (m_.Itens().Produto().value(QStringLiteral("CONTROLELOTE")).toString().trimmed() ==
                    QLatin1String("S")) {
                    // The temporary lot table is recreated empty for each lot-controlled line;
                    // otherwise PGravaLotes would also find the lots of an earlier line.
                    m_.MvLotesTmp().Close();
                    m_.MvLotesTmp().CreateDataSet();
                    const auto lotes = TTroca_item_complemento_loteDao(cn).RetornaLotesItem(idTroca, itemTroca);
                    TLotesDaoImpl lotesFilial(cn);
                    for (int i = 0; lotes && i < lotes->Count(); ++i) {
                        const TTroca_item_complemento_lote& lote = *lotes->GetItem(i);
                        const QString codLote = lote.GetCodlote();
                        // A lot unknown to the branch keeps the defaults.
                        const QVariantHash conhecido = lotesFilial.FornecedorEDatasDoLote(filial, codProd, codLote);
                        // An unknown lot takes the default passed in: 1950-01-01 for manufacture
                        // and 2999-12-31 for expiry. A known lot uses its own dates in ISO form,
                        // and one with a null date gives an empty text.
                        const auto data = [&](const char* Coluna, const char* Padrao) {
                            return conhecido.isEmpty() ? QString::fromLatin1(Padrao)
                                                       : conhecido.value(QLatin1String(Coluna)).toDate().toString(Qt::ISODate);
                        };
                        m_.RegrasItem().EscolhaLotes().PIncluiLoteTmp(
                            filial, kTipo51, tpOperacao, pedido, codProd, codLote, data("DT_FABRICACAO", "1950-01-01"),
                            data("DT_VALIDADE", "2999-12-31"), pedido,
                            conhecido.isEmpty() ? QStringLiteral("000000")
                                                : conhecido.value(QStringLiteral("CODFORNEC")).toString(),
                            lote.GetQuantidade(), idItem, 0);
                    }
                    // Without stock movement the lots stay in the temporary table and are not
                    // written here.
                    if (moveEstoque)
                        m_.RegrasItem().Lotes().PGravaLotes(codProd, idItem, 0);
                }
                {
                    TSQLQuery log(cn);
                    PGravaMovLogDbx(QStringLiteral("PedidoI"),
                                    filial + kTipo51 + pedido + cliente + codProd + grade + QString::number(idItem),
                                    QStringLiteral("I"), log, QString());
                }
                importacao.PAvancaProgresso(1);
                // The item has been added by now, so its taxes are refreshed and its grade
                // assigned before it joins the sale's item list.
                m_.VendaNF().FAtualizaImpostosItemAtual();
                m_.VendaNF().PAtribuiGradeItemAtual();
                if (m_.VendaNF().ItemAtual()) {
                    // Only kind 1 builds a return record. It joins the new item, under the current
                    // branch, type 51 and the new number, to the line it came from, and also
                    // carries the exchange id and sequence.
                    if (Selecao.Tipo == 1) {
                        auto devolvido = std::make_shared<TPedidoidevolucao>();
                        devolvido->SetCodempresa(filial);
                        devolvido->SetTipopedido(kTipo51);
                        devolvido->SetCodpedido(pedido);
                        devolvido->SetTipopedidoOrigem(l->GetTipopedido());
                        devolvido->SetCodpedidoOrigem(l->GetCodpedido());
                        devolvido->SetCodprod(codProd);
                        devolvido->SetCodgrade(grade);
                        // Two numbers are kept: the sequence held by the sale item and the item
                        // number counted in this loop.
                        devolvido->SetSequencia(m_.VendaNF().ItemAtual()->GetSequencial());
                        devolvido->SetId_item(idItem);
                        devolvido->SetQuantidade(l->GetQuantidade());
                        devolvido->SetPreco(l->GetPrecounit());
                        devolvido->SetCodEstoque(QStringLiteral("0"));
                        devolvido->SetId_itemOrigem(l->GetId_Item());
                        devolvido->SetIdTroca(l->GetIdTroca());
                        devolvido->SetIdItemTroca(l->GetSequencia());
                        const auto produto = m_.VendaNF().ItemAtual()->GetProduto();
                        // When the sale item carries no product, stock type 2 is used for the
                        // conversion to a letter.
                        devolvido->SetTipoEstoque(
                            importacaoTrocas::tipoEstoqueDevolvido(produto ? produto->GetTipoEstoque() : 2));
                        // Called once the origin type, number and item are filled in, since the
                        // record itself is what tells it which document to load.
                        TDevolucaoVendaBO::getInstancia()->CarregaDocumentoOrigem(*devolvido, true);
                        // The collection is created on the first return record and reused after
                        // that.
                        if (!m_.VendaNF().ItemAtual()->GetDevolucaoItens())
                            m_.VendaNF().ItemAtual()->SetDevolucaoItens(std::make_shared<TColPedidoidevolucao>());
                        m_.VendaNF().ItemAtual()->GetDevolucaoItens()->Adiciona(devolvido);
                    }
                    // Runs for every kind of exchange, after any return record has been attached,
                    // so that a new record is included.
                    origens.PGravaItensDevolucao(*m_.VendaNF().ItemAtual());
                    if (m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vItens)
                        m_.VendaNF().VendaAtual()->vItens->Adiciona(m_.VendaNF().ItemAtual());
                }
                // Released only after the item has been handed to the sale; the next line then
                // starts without a current item.
                m_.VendaNF().DefinirItemAtual(nullptr);
                // The exchange items now name the new document.
                trocas.AtualizaDocumentoTroca(filial, l->GetTipopedido(), l->GetIdTroca(), QString(),
                                              SemDocumento ? 2 : 0, QString(), QString(), pedido, kTipo51, cliente,
                                              l->GetCodpedido());
            }
        });
    } catch (const std::exception& e) {
        // Everything the loop built in memory refers to an order that was not saved, so header,
        // items, sale and serial selection are all dropped.
        m_.PedidoC().reset();
        m_.PedidoI().clear();
        m_.VendaNF().DefinirVendaAtual(nullptr);
        m_.SeriaisSel().reset();
        importacao.PMostraProgresso(false);
        // The error goes on as a new Exception whose text ends with a line naming the class: the
        // real class name for an EMovanta, and the word Exception for others. The progress display
        // is closed first because the throw skips the caller's own call.
        const auto* nossa = dynamic_cast<const EMovanta*>(&e);
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + QString::fromLatin1(nossa ? nossa->ClassName() : "Exception"));
    }
    importacao.PAvancaProgresso(1);
    importacao.PMostraProgresso(false);

    // The returned number is not used here; FImportaTroca checks the order number on the form
    // instead.
    importacao.PMostraDocumentoImportado(cliente);
    // Set only after the transaction has succeeded, so a refused or failed import does not mark
    // the document as coming from an exchange.
    m_.Importacao().DefinirImportadoDeTrocas(true);
    return true;
}
