/*
 * Deletes a whole order, or one of its items, together with the rows that depend on it. PExcluiCab
 * checks through podeExcluir and lets excluiDocumento remove items, header and remaining rows in
 * one transaction. FExcluiItem removes the item shown, recalculates the total and hands over to
 * semItens when no item is left. Both paths share the audit, integration and row helpers, which
 * are called inside the caller's transaction. The sale, item list and header kept in the engine
 * are cleared here only after the transaction, so a failed deletion does not empty them.
 */
#include "invoicing/entryform/commands/exclusao_dig_em_nf.h"
#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"

#include "core/db/cache_execucao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/pagamentos/formas/parcpedc_dao.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "model/pedidos/itens/receituarios/pedidoireceituario_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/kits/documentokit_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/produto/precos/valoresdescontoatacado_dao.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

using digEmNf::CodCliente;
using digEmNf::CodGrade;
using digEmNf::CodPedido;
using digEmNf::CodProd;
using digEmNf::IdItem;

namespace {

// Serves both as the order type in the keys below and as the serial movement type of documents
// that are neither entries nor sales returns.
const QString k51 = QStringLiteral("51");

// The log query uses the connection given, so its row belongs to the transaction open there and is
// undone together with the deletion it records.
void auditoria(TSQLConnection* Conexao, const QString& Tabela, const QString& Chave)
{
    TSQLQuery q(Conexao);
    PGravaMovLogDbx(Tabela, Chave, QStringLiteral("E"), q, QString());
}

}  // namespace

// ID_ITEM is part of the key because product and grade alone do not tell apart two lines of the
// same product.
void TExclusaoDigEmNf::integracaoItem(const TPedidoi& Item)
{
    m_.GravacaoItem().PGravaIntegracao(QStringLiteral("PEDIDOI"),
                                       {{QStringLiteral("CODEMPRESA"), Item.GetCodempresa()},
                                        {QStringLiteral("TIPOPEDIDO"), Item.GetTipopedido()},
                                        {QStringLiteral("CODPEDIDO"), Item.GetCodpedido()},
                                        {QStringLiteral("CODCLIENTE"), Item.GetCodcliente()},
                                        {QStringLiteral("CODPROD"), Item.GetCodprod()},
                                        {QStringLiteral("CODGRADE"), Item.GetCodgrade()},
                                        {QStringLiteral("ID_ITEM"), Item.GetId_Item()}},
                                       QStringLiteral("E"));
}

// Carries the same four key values with which excluiCabecalho deletes the row.
void TExclusaoDigEmNf::integracaoCabecalho(const TPedidoc& Cab)
{
    m_.GravacaoItem().PGravaIntegracao(QStringLiteral("PEDIDOC"),
                                       {{QStringLiteral("CODEMPRESA"), Cab.GetCodempresa()},
                                        {QStringLiteral("TIPOPEDIDO"), Cab.GetTipopedido()},
                                        {QStringLiteral("CODPEDIDO"), Cab.GetCodpedido()},
                                        {QStringLiteral("CODCLIENTE"), Cab.GetCodcliente()}},
                                       QStringLiteral("E"));
}

// The header row with its audit and integration rows; the quote it came
// from is released.
void TExclusaoDigEmNf::excluiCabecalho(const TPedidoc& Cab)
{
    TSQLConnection* cn = m_.Conexao();
    auditoria(cn, QStringLiteral("PEDIDOC"),
              Cab.GetCodempresa() + Cab.GetTipopedido() + Cab.GetCodpedido() + Cab.GetCodcliente() +
                  QStringLiteral("V") + Cab.GetCodvendedor());
    integracaoCabecalho(Cab);
    m_.Servicos().PLiberaOrcamento();
    // The row goes last, once its audit and integration records are written and the quote is
    // released.
    TPedidocDaoImpl(cn).ExcluiPedidoDoCliente(Cab.GetCodempresa(), Cab.GetTipopedido(), Cab.GetCodpedido(),
                                              Cab.GetCodcliente());
}

// Runs after a deletion, a refusal and an error alike, so the form ends in the same state. The way
// back depends on whether an order was selected, but BtCancelCab is clicked in both cases.
void TExclusaoDigEmNf::voltaConsulta()
{
    if (m_.Quadro().PedidoSelecionado())
        m_.Quadro().VoltaConsCab();
    else
        m_.Quadro().PExecutaOpcaoCab(false);
    m_.Visao().Clicar(QStringLiteral("BtCancelCab"));
}

// Silencioso skips only the question; the checks for linked exchanges and for a linked invoice
// still apply and can refuse. The question comes first, so a user who declines sees no further
// message.
bool TExclusaoDigEmNf::podeExcluir(bool Silencioso)
{
    if (!Silencioso &&
        !TMessageUtil::Confirmar(
            QStringLiteral("Confirma exclusão deste pedido e de todos os seus itens correspondentes?")))
        return false;
    const QString pedido = m_.Visao().Texto(QStringLiteral("CodPedido"));
    if (TTrocaBO::getInstancia()->ExisteTrocaDocumento(k51, pedido, sessaoAtual::codigoFilial())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Esse pedido possui itens com trocas vinculadas à ele.        ") +
                                    QLatin1Char('\r') +
                                    QStringLiteral("Não pode ser cancelado a menos que as trocas sejam excluídas."));
        if (m_.Visao().Habilitado(QStringLiteral("CodPedido")) && m_.Visao().Visivel(QStringLiteral("CodPedido")))
            m_.Visao().Focar(QStringLiteral("CodPedido"));
        return false;
    }
    return !m_.Quadro().FNotaVinculadaPedido(QStringLiteral("excluir"));
}

// A refusal is not reported to the caller: nothing is deleted and the form just goes back. A
// failure is thrown on with a prefix, and voltaConsulta has to run before that throw because the
// call at the end is then not reached.
void TExclusaoDigEmNf::PExcluiCab(bool Silencioso)
{
    try {
        if (podeExcluir(Silencioso))
            excluiDocumento();
    } catch (const std::exception& e) {
        voltaConsulta();
        throw Exception(QStringLiteral("Ocorreu um erro na exclusão.") + QLatin1Char('\r') + MensagemDe(e));
    }
    voltaConsulta();
}

// Used by both the document and the single-item path before the item row is deleted. The return
// links are touched only when the operation is a sales or purchase return; with no operation
// loaded they are skipped.
void TExclusaoDigEmNf::excluiLinhasDoItem(const TPedidoi& Item)
{
    TSQLConnection* cn = m_.Conexao();
    TPedidoireceituarioDao(cn).ExcluiDoItem(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(),
                                            Item.GetCodprod(), Item.GetCodgrade());
    // Return links of a sales or purchase return.
    if (m_.CdOperc() && (m_.CdOperc()->GetDevvenda() == QLatin1String("S") ||
                       m_.CdOperc()->GetDevcmp() == QLatin1String("S"))) {
        // The error is rethrown with the name of the step, so it still interrupts the surrounding
        // transaction.
        try {
            TPedidoidevolucaoDao(cn).Exclui(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(),
                                            Item.GetCodprod(), Item.GetCodgrade(), Item.GetSequencia(),
                                            Item.GetId_Item(), {}, {}, {}, {}, {}, 0);
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Falha ao excluir pedido devolução. Motivo: ") + QLatin1Char('\r') +
                            MensagemDe(e));
        }
    }
}

// Undoes what the item holds before its row goes: serials, audit, integration, dependent rows and
// the future-delivery link. TipoMovSerie must be the type the serials were recorded under, "06" or
// "51", as excluiDocumento works it out.
void TExclusaoDigEmNf::excluiItem(const TPedidoi& Item, const QString& TipoMovSerie)
{
    TSQLConnection* cn = m_.Conexao();
    const CodProd produto(Item.GetCodprod());
    const IdItem id(Item.GetId_Item());
    // The imported order number is read from the loaded header, one reason why excluiDocumento
    // resets PedidoC only after its transaction.
    if (m_.FVerificaUtilizacaoDAV())
        m_.Servicos().PDevolveSerieDAV(Item.GetCodpedido(), m_.PedidoC()->GetCodpedidoimportado(), Item.GetCodprod(),
                                       Item.GetId_Item());
    m_.GravacaoItem().PLimpaReservaSeriais(Item.GetCodempresa(), Item.GetTipopedido(), id, produto,
                                           CodPedido(Item.GetCodpedido()));
    auditoria(cn, QStringLiteral("PEDIDOI"),
              Item.GetCodempresa() + Item.GetTipopedido() + Item.GetCodpedido() + Item.GetCodcliente() +
                  Item.GetCodprod() + QString::number(Item.GetId_Item()));
    m_.GravacaoItem().PExcluiSeriaisDocumento(produto, TipoMovSerie, id);
    integracaoItem(Item);
    excluiLinhasDoItem(Item);
    // The link of a future-delivery shipment to its sale.
    const QString tipo = m_.CdOperc() ? m_.CdOperc()->GetTpoperacao() : QString();
    // Without an operation tipo is empty, so the first test fails and CdOperc is not dereferenced
    // in the second.
    if ((tipo == QLatin1String("2") || tipo == QLatin1String("3")) &&
        m_.CdOperc()->GetFaturamentoEntregaFutura() == 2) {
        TMotorDigEmNf::Dialogos().ExcluiItensRelacionados(Item.GetCodempresa(), Item.GetTipopedido(),
                                                          Item.GetCodpedido(), Item.GetCodprod(), Item.GetCodgrade(),
                                                          Item.GetSequencia(), Item.GetId_Item());
    }
    excluiLinhaPedidoI(Item);
}

// The key includes grade and item id, so another line of the same product stays in the order.
void TExclusaoDigEmNf::excluiLinhaPedidoI(const TPedidoi& Item)
{
    TPedidoiDaoImpl(m_.Conexao())
        .ExcluiItemDoCliente(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(), Item.GetCodcliente(),
                             Item.GetCodprod(), Item.GetCodgrade(), Item.GetId_Item());
}

void TExclusaoDigEmNf::excluiDocumento()
{
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = v.Texto(QStringLiteral("CodPedido"));
    const QString cliente = v.Texto(QStringLiteral("CodCliente"));
    m_.Quadro().DefinirOpcaoItem(QStringLiteral("E"));
    // A copy, so the keys used below stay the same whatever the calls in the transaction do to
    // PedidoC.
    const TPedidoc cab = m_.PedidoC().value_or(TPedidoc());
    // Serial movements of entries and sales returns are kept under "06".
    const bool entrada = m_.CdOperc() && (m_.CdOperc()->GetTpoperacao() == QLatin1String("A") ||
                                        m_.CdOperc()->GetDevvenda() == QLatin1String("S"));
    // Type "A" or a sales return gives "06"; anything else, including no operation loaded, gives
    // "51".
    const QString tipoMovSerie = entrada ? QStringLiteral("06") : k51;

    // Everything up to the exchanges is one unit: an exception from any step leaves this method,
    // so neither the selections nor the engine's data are cleared. Steps that read from the order,
    // such as returning the quote's reservation, must precede excluiCabecalho.
    cn->ExecutarEmTransacao([&] {
        // The quote the order was made from gets its reservation back, read
        // from the order before it goes.
        TUtilitariosCabecalhoDigEmNf(m_).PRetornaReservasOrcamento();
        if (m_.CdOperc() && m_.CdOperc()->GetNotaCreditoICMS() == 1)
            TCreditoIcmsDigEmNf(m_).PExcluiCreditoICMS();
        TDocumentosIcmsStDigEmNf(m_).PExcluiRestituicaoST();
        // The items are read into a local list instead of being taken from the form's rows.
        // Customer, product and grade are passed blank, as the loop has to cover the whole order.
        QList<TPedidoi> itens;
        m_.GravacaoCab().FMontaSqlPedidoI(filial, k51, CodPedido(pedido), CodCliente(), CodProd(), CodGrade(),
                                          &itens);
        for (const TPedidoi& item : itens)
            excluiItem(item, tipoMovSerie);
        // Every lot row of the document, once.
        TMvlotesDao(cn).ExcluiMovimentosDoDocumento(cab.GetCodempresa(), m_.GravacaoCab().TipoMovSerieOperacao(),
                                                    cab.GetCodpedido());
        // The DAV goes back to not billed unless the branch uses DAVs.
        if (m_.FVerificaUtilizacaoDAV(filial, cab.GetTipopedidoimportado(), cab.GetCodpedidoimportado()) &&
            TParametrosBO::get(cn)->RetornaParaDivEmp(filial, QStringLiteral("UTILIZADAV"))->GetCampoInteger() == 0)
            TPedidocDaoImpl(cn).AtualizaFaturadoDav(QStringLiteral("N"), filial, cab.GetCodpedidoimportado());
        TParcpedcDao(cn).Exclui(cab.GetCodempresaorc(), k51, cab.GetCodorc());
        excluiCabecalho(cab);

        // From here on the rows hang on the document, not on an item, and are found by branch,
        // type and the order number on the form, so the header row is no longer needed.
        TDocumentokitDao(cn).ExcluiDoDocumento(filial, k51, pedido);
        const auto veiculo = TParametrosBO::get(cn)->RetornaParaDiv(QStringLiteral("EMITENFVEICULO"));
        if (veiculo && veiculo->GetCampoInteger() == 1) {
            try {
                TPedidoiVeiculoDAO(cn).ExcluiVeiculosDoPedido(filial, k51, pedido);
            } catch (const std::exception& e) {
                throw Exception(QStringLiteral("Houve um erro ao excluir os dados do veículo.") + QLatin1Char('\r') +
                                MensagemDe(e) + QLatin1Char('\r') + NomeClasseDe(e));
            }
        }
        // The municipal service row is removed when the CNAE field is visible and the operation
        // type is "1", or for a company in DF regardless of both.
        const bool servicoCnae =
            v.Visivel(QStringLiteral("edtCodCNAE")) && m_.Cabecalho().TpOperacaoAtual() == QLatin1String("1");
        if (servicoCnae || m_.GravacaoCab().UFEmpresa() == QLatin1String("DF"))
            TMunicipionfseDao(cn).Excluir(filial, k51, pedido);
        TPedidoestornoDAO(cn).ExcluiLinhaDoPedido(filial, k51, pedido);
        TValoresdescontoatacadoDao(cn).Excluir(filial, pedido, k51);
        // Exchanges are released only if the document brought some in and the operation is an
        // entry, type "A". They are found by customer and order number.
        if (m_.Importacao().QtdeTrocasDocumento() > 0 && m_.CdOperc() &&
            m_.CdOperc()->GetTpoperacao() == QLatin1String("A")) {
            try {
                TTroca_itemDao(cn).SoltaDoPedidoExcluido(cliente, pedido);
            } catch (const std::exception& e) {
                throw Exception(QStringLiteral("Houve um problema ao cancelar a troca.") + QLatin1Char('\r') +
                                MensagemDe(e) + QLatin1Char('\r') + NomeClasseDe(e));
            }
        }
    });
    // The per-user selections of several-order billing, in their own
    // transaction, only once the deletion is kept.
    if (IPedidosSelecionados* selecao = Registro<IPedidosSelecionados>::atual())
        selecao->LimpaPedidosSelecionados(sessaoAtual::nomeUsuario());
    // Reached only when the transaction did not throw. excluiItem still reads PedidoC during the
    // deletion, so these three must not be cleared earlier.
    m_.VendaNF().DefinirVendaAtual(nullptr);
    m_.PedidoI().clear();
    m_.PedidoC().reset();
}

// Leaves the deletion without touching the database and loads the items again for the order and
// customer on the form. No list is passed, unlike in excluiDocumento.
void TExclusaoDigEmNf::recusaItem()
{
    if (m_.Quadro().ItemSelecionado())
        m_.Itens().VoltaConsItem();
    else
        m_.Itens().PExecutaOpcaoItem();
    m_.GravacaoCab().FMontaSqlPedidoI(sessaoAtual::codigoFilial(), k51,
                                      CodPedido(m_.Visao().Texto(QStringLiteral("CodPedido"))),
                                      CodCliente(m_.Visao().Texto(QStringLiteral("CodCliente"))), CodProd(), CodGrade());
}

// Returns true only when the item's deletion was kept. A failed serial check, a declined question,
// an item that is not in the list and a database error all return false.
bool TExclusaoDigEmNf::FExcluiItem()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The serial check comes first, so the question is not asked when it fails.
    if (!m_.GravacaoItem().FConfereQuantidadeSeriais() || !TMessageUtil::Confirmar(QStringLiteral("Confirma exclusão?"))) {
        recusaItem();
        return false;
    }
    // This must run before the product and grade are read below, since they are taken from the
    // form's fields after the return to the item view.
    if (v.Focado() == QLatin1String("GridPedidoI"))
        m_.Itens().VoltaConsItem();
    const QString produto = v.Texto(QStringLiteral("CodProd"));
    // Only the first four characters of the combo's text are the grade code; the rest is dropped.
    const QString grade = v.Texto(QStringLiteral("ComboGrade")).left(4);
    TItem* itemVenda = m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vItens
                           ? m_.VendaNF().VendaAtual()->vItens->BuscaItem(produto, grade, m_.Itens().IdItemAtual())
                           : nullptr;
    // The item row of the product, grade and id shown.
    const auto linha = std::find_if(m_.PedidoI().cbegin(), m_.PedidoI().cend(), [&](const TPedidoi& i) {
        // A blank grade and "0000" count as the same on both sides, so a row with no grade matches
        // a combo showing "0000". The item id then separates lines of the same product.
        const QString g = i.GetCodgrade().left(4).trimmed().isEmpty() ? QStringLiteral("0000") : i.GetCodgrade().left(4);
        return i.GetCodprod() == produto && g == (grade.trimmed().isEmpty() ? QStringLiteral("0000") : grade) &&
               i.GetId_Item() == m_.Itens().IdItemAtual();
    });
    if (linha == m_.PedidoI().cend()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O item não existe no pedido!"));
        return false;
    }
    // A copy is needed because the row is removed from the list further down, while its keys are
    // still used to clear the kept measures.
    const TPedidoi item = *linha;
    const bool temVeiculo = itemVenda && itemVenda->GetPedidoiVeiculo();
    TSQLConnection* cn = m_.Conexao();
    const bool entrada = m_.CdOperc() && (m_.CdOperc()->GetTpoperacao() == QLatin1String("A") ||
                                        m_.CdOperc()->GetDevvenda() == QLatin1String("S"));
    try {
        cn->ExecutarEmTransacao([&] {
            auditoria(cn, QStringLiteral("PedidoI"),
                      item.GetCodempresa() + item.GetTipopedido() + item.GetCodpedido() + item.GetCodcliente() +
                          item.GetCodprod() + QString::number(item.GetId_Item()));
            const CodProd cod(item.GetCodprod());
            const IdItem id(item.GetId_Item());
            m_.GravacaoItem().PLimpaReservaSeriais(item.GetCodempresa(), item.GetTipopedido(), id, cod,
                                                   CodPedido(item.GetCodpedido()));
            m_.GravacaoItem().PExcluiSeriaisDocumento(cod, entrada ? QStringLiteral("06") : k51, id);
            // Branch and order number come from the loaded header, and from the item itself when
            // there is no header.
            TMvlotesDao(cn).ExcluiMovimentosDoItem(m_.PedidoC() ? m_.PedidoC()->GetCodempresa() : item.GetCodempresa(),
                                                   m_.GravacaoCab().TipoMovSerieOperacao(),
                                                   m_.PedidoC() ? m_.PedidoC()->GetCodpedido() : item.GetCodpedido(),
                                                   item.GetCodprod(), item.GetId_Item());
            // The run keeps the order's free descriptions: this deletion changes them.
            TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
            // The cached descriptions are dropped first so that this lookup does not answer from
            // them; the text is deleted only if one is found.
            if (m_.GravacaoItem().FLocalizaPrdNCad(sessaoAtual::codigoFilial(), k51,
                                                   CodPedido(v.Texto(QStringLiteral("CodPedido"))), CodProd(produto),
                                                   IdItem(m_.Itens().IdItemAtual())))
                TPrdncadDao(cn).ExcluiTextoDoItem(sessaoAtual::codigoFilial(), k51,
                                                  v.Texto(QStringLiteral("CodPedido")), produto,
                                                  m_.Itens().IdItemAtual());
            integracaoItem(item);
            excluiLinhasDoItem(item);
            if (temVeiculo) {
                try {
                    TPedidoiVeiculoDAO(cn).ExcluiVeiculoDoItem(sessaoAtual::codigoFilial(), k51, item.GetCodpedido(),
                                                               item.GetCodprod(), item.GetCodgrade(), item.GetId_Item());
                } catch (const std::exception& e) {
                    throw Exception(QStringLiteral("Houve um erro ao gravar os dados do veículo.") + QLatin1Char('\r') +
                                    MensagemDe(e) + QLatin1Char('\r') + NomeClasseDe(e));
                }
            }
            excluiLinhaPedidoI(item);
        });
    } catch (const std::exception& e) {
        // Unlike PExcluiCab, the error is shown here and not thrown on. The item stays in the sale
        // and in the form's list.
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a exclusão do item ") + item.GetCodprod() +
                                    QLatin1Char('/') + item.GetCodgrade() + QLatin1Char(':') + QLatin1Char('\r') +
                                    MensagemDe(e));
        return false;
    }
    // Only once the deletion is kept does the item leave the sale, its
    // kept measures and the form's rows.
    if (itemVenda)
        m_.VendaNF().VendaAtual()->vItens->Remove(itemVenda);
    // The position comes from the iterator found before the transaction, so nothing in between may
    // change PedidoI. An item in the third row gives index 2.
    const int indice = static_cast<int>(linha - m_.PedidoI().cbegin());
    m_.PedidoI().removeAt(indice);
    const QString gradeItem = item.GetCodgrade().left(4);
    m_.MedidasItens().removeIf([&](const TMotorDigEmNf::TMedidaItem& M) {
        return M.CodProd == item.GetCodprod() && M.CodGrade.left(4) == gradeItem && M.IdItem == item.GetId_Item();
    });

    // The total is worked out again without the deleted item. The discount value on the form
    // counts only when no quote was imported, and discount text that cannot be read as a number
    // counts as 0.
    const double total = m_.ValorDocumento().PII_CalculaValorPedidoQ(
        sessaoAtual::codigoFilial(), k51, v.Texto(QStringLiteral("CodPedido")), true,
        formatoBR::lerNumero(v.Texto(QStringLiteral("DescontoPerc"))).value_or(0),
        m_.Importacao().OrcamentoImportado() ? 0
                                             : formatoBR::lerNumero(v.Texto(QStringLiteral("DescontoVlr"))).value_or(0),
        0, 0, 0, 0, QString(), 0, false);
    v.DefinirTexto(QStringLiteral("ValorTotal"), formatoBR::numero(FArredondaFormato(2, total), 2));
    v.Habilitar(QStringLiteral("BtLeftItem"), true);
    v.Habilitar(QStringLiteral("BtRightItem"), true);
    // The result is true whichever way semItens goes, because the item itself is already deleted.
    if (m_.Servicos().FPedidoSemItens()) {
        semItens();
        return true;
    }
    m_.Itens().VoltaConsItem();
    return true;
}

// Lets the user choose between keeping the empty order and losing it. Yes clears the item state
// and opens a new item through BtIncItem; no deletes the header and closes the order.
void TExclusaoDigEmNf::semItens()
{
    if (TMessageUtil::Perguntar(QStringLiteral("Deseja informar os itens do pedido atual?"))) {
        m_.Quadro().DefinirOpcaoItem({});
        m_.GravacaoItem().PCancelaItem();
        m_.Quadro().DefinirItemSelecionado(false);
        m_.Visao().Clicar(QStringLiteral("BtIncItem"));
        return;
    }
    TMessageUtil::MostrarInformacao(QStringLiteral("Este pedido será excluído, pois todos seus itens foram excluídos."));
    TSQLConnection* cn = m_.Conexao();
    const TPedidoc cab = m_.PedidoC().value_or(TPedidoc());
    // This is a second transaction, outside the try of FExcluiItem: a failure here goes up to the
    // caller, with the item's deletion already kept.
    cn->ExecutarEmTransacao([&] {
        excluiCabecalho(cab);
    });
    // The clerk's order marks go in a transaction of their own.
    TClassControlePedido::LiberaRegistrosUsuario(sessaoAtual::nomeUsuario(), cn);
    // The header is forgotten only now that its row is gone, and before the cancel click that
    // closes the order on the form.
    m_.PedidoC().reset();
    m_.Visao().Habilitar(QStringLiteral("BtLeftItem"), false);
    m_.Visao().Habilitar(QStringLiteral("BtRightItem"), false);
    m_.Itens().FMudaDeOpcao();
    m_.Visao().Clicar(QStringLiteral("BtCancelCab"));
}
