/*
 * Keeps the lots of the document's items in step between the working list MvLotesTmp, where they
 * are held while an item is typed, and the stored lot movements. PMostraLotes loads the stored
 * lots into the list, PGravaLotes writes the list back grouped, and PExcluiLotes clears both.
 * Writing always deletes the item's earlier movements first, inside one transaction, so saving
 * again replaces them. The checks come in two stages: FVerificaLote compares the list with the
 * item being typed, while FVerificaLotesPedido goes through the stored items and compares each
 * with its stored lots.
 */
#include "invoicing/entryform/items/lotes_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/lotes/lotes_selecionados.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <cmath>

namespace {

// Flags are compared after trimming, so a padded "S" still counts; an empty value or any other
// text is a no.
bool loteSim(const QString& Valor)
{
    return Valor.trimmed() == QLatin1String("S");
}

// The movements are found by company, movement type, document, product and item together, so the
// same product in another item of the document keeps its lots.
void apagaMvLotesDoItem(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoMov,
                      const QString& Documento, const QString& CodProd, int IdItem)
{
    TMvlotesDao(Conexao).ExcluiMovimentosDoItem(CodEmpresa, TipoMov, Documento, CodProd, IdItem);
}

// A column the list does not have and a null value both read as empty text. PAgrupaLotes relies on
// this to treat them as equal when it compares rows.
QString textoLoteTmp(TClientDataSet& T, const char* Campo)
{
    TCampoMemoria* c = T.FindField(QString::fromLatin1(Campo));
    return c && !c->IsNull() ? c->AsString().trimmed() : QString();
}

}  // namespace

// When this is true the quantity checks of FVerificaLote and FVerificaLotesPedido are skipped, and
// an item may go on without lots. The consignment check of FVerificaLotesPedido still runs.
bool TLotesItemDigEmNf::lotesCompletadosFora()
{
    return TParametrosBO::getInstancia(m_.Conexao())
               ->RetornaParaDiv(QStringLiteral("UTILIZACOMPLEMENTOLOTESERIE"))
               ->GetCampoInteger()
        == 1;
}

// Adds up the rows that agree in company, type, document, product, lot, origin document and item,
// so that each such combination is inserted once. Two rows of the same lot with 3 and 2 become one
// movement of 5. An IdItemImportado above 0 limits the run to the rows of that imported item; with
// 0 or less every row is taken.
std::unique_ptr<TColMvlotes> TLotesItemDigEmNf::PAgrupaLotes(TClientDataSet& Origem, int IdItemImportado)
{
    auto soma = std::make_unique<TColMvlotes>();
    for (Origem.First(); !Origem.Eof(); Origem.Next()) {
        if (IdItemImportado > 0 && Origem.FieldByName(QStringLiteral("ID_ITEMIMPORTADO")).AsInteger() != IdItemImportado)
            continue;
        const QString empresa = textoLoteTmp(Origem, "CODEMPRESA"), tipo = textoLoteTmp(Origem, "TIPOMOV"),
                      documento = textoLoteTmp(Origem, "DOCUMENTO"), produto = textoLoteTmp(Origem, "CODPROD"),
                      lote = textoLoteTmp(Origem, "CODLOTE"), origem = textoLoteTmp(Origem, "DOCTOORIG");
        const int id = Origem.FieldByName(QStringLiteral("ID_ITEM")).AsInteger();
        const double quantidade = Origem.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        TMvlotes* igual = nullptr;
        for (TMvlotes* l : soma->Itens())
            if (l->GetCodempresa() == empresa && l->GetTipomov() == tipo && l->GetDocumento() == documento
                && l->GetCodprod() == produto && l->GetCodlote() == lote && l->GetDoctoorig() == origem
                && l->GetId_Item() == id) {
                igual = l;
                break;
            }
        // Only the quantity is added. The dates and the supplier are not part of the comparison,
        // so those of the first row of the group stand.
        if (igual) {
            igual->SetQuantidade(igual->GetQuantidade() + quantidade);
            continue;
        }
        auto* l = new TMvlotes;
        l->SetCodempresa(empresa);
        l->SetTipomov(tipo);
        l->SetDocumento(documento);
        l->SetCodprod(produto);
        l->SetCodlote(lote);
        l->SetQuantidade(quantidade);
        l->SetDt_fabricacao(Origem.FieldByName(QStringLiteral("DT_FABRICACAO")).Value().toDateTime());
        l->SetDt_validade(Origem.FieldByName(QStringLiteral("DT_VALIDADE")).Value().toDateTime());
        l->SetCodfornec(textoLoteTmp(Origem, "CODFORNEC"));
        l->SetDoctoorig(origem);
        l->SetId_Item(id);
        soma->Adicionar(l);
    }
    return soma;
}

// Replaces the stored lots of one item with those of the working list. Without an order header
// there is no document to write to, and nothing happens. The deletion and the inserts share a
// transaction, as the old lots are already gone when the new ones are written.
void TLotesItemDigEmNf::PGravaLotes(const QString& CodProd, int IdItem, int IdItemImportado)
{
    if (!m_.PedidoC())
        return;
    const TPedidoc& cab = *m_.PedidoC();
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            apagaMvLotesDoItem(m_.Conexao(), cab.GetCodempresa(), m_.GravacaoCab().TipoMovSerieOperacao(),
                               cab.GetCodpedido(), CodProd, IdItem);
            // The rows of an imported item take the id of the new item before they are grouped:
            // PAgrupaLotes copies ID_ITEM into the movements, and done later the lots would be
            // stored under the id the rows held before.
            if (IdItemImportado > 0)
                for (m_.MvLotesTmp().First(); !m_.MvLotesTmp().Eof(); m_.MvLotesTmp().Next())
                    if (m_.MvLotesTmp().FieldByName(QStringLiteral("ID_ITEMIMPORTADO")).AsInteger() == IdItemImportado) {
                        m_.MvLotesTmp().Edit();
                        m_.MvLotesTmp().FieldByName(QStringLiteral("ID_ITEM")).SetValue(IdItem);
                        m_.MvLotesTmp().Post();
                    }
            const auto soma = PAgrupaLotes(m_.MvLotesTmp(), IdItemImportado);
            TMvlotesDao dao(m_.Conexao());
            for (TMvlotes* l : soma->Itens()) {
                // A lot without supplier is stored under the code "000000", here and in
                // PGravaLotesImportados, so the column is not left empty.
                if (l->GetCodfornec().isEmpty())
                    l->SetCodfornec(QStringLiteral("000000"));
                // A refused insert is turned into an exception, which ends the work inside the
                // transaction instead of going on with the remaining lots.
                if (!dao.Inserir(*l))
                    throw Exception(QStringLiteral("Não foi possível gravar o lote do produto ")
                                    + m_.Visao().Texto(QStringLiteral("CodProd")).trimmed()
                                    + QStringLiteral(".\rInforme o produto novamente."));
            }
        });
    } catch (const EMovanta& e) {
        // The cause stays in the message, after the line saying which operation failed.
        throw Exception(QStringLiteral("Erro ao gravar lotes.\r") + e.Message());
    }
}

// Stores lots that were chosen per product and not through MvLotesTmp, which is neither read nor
// changed here. The caller's function gives the item id for each product code, so the items must
// already have their ids. All products go in one transaction: a lot that fails in the last one
// also ends the run for the first ones.
void TLotesItemDigEmNf::PGravaLotesImportados(const lotesSelecionados::TColProdsLotes& Lotes,
                                              const std::function<int(const QString& CodProd)>& IdItemDoProduto)
{
    if (!m_.PedidoC())
        return;
    const TPedidoc& cab = *m_.PedidoC();
    const QString filial = sessaoAtual::codigoFilial();
    const QString documento = m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
    m_.Conexao()->ExecutarEmTransacao([&] {
        TMvlotesDao dao(m_.Conexao());
        for (int p = 0; p < Lotes.Count(); ++p) {
            const lotesSelecionados::TProdColLotes& produto = *Lotes.GetItem(p);
            const int idItem = IdItemDoProduto(produto.GetCodProd());
            apagaMvLotesDoItem(m_.Conexao(), cab.GetCodempresa(), m_.GravacaoCab().TipoMovSerieOperacao(),
                               cab.GetCodpedido(), produto.GetCodProd(), idItem);
            const lotesSelecionados::TColLotes* lotes = produto.GetLotes();
            // A product without a lot list gets no inserts, but its earlier movements have been
            // deleted by then.
            for (int i = 0; lotes && i < lotes->Count(); ++i) {
                const lotesSelecionados::TLotes& lote = *lotes->GetItem(i);
                TMvlotes l;
                l.SetCodempresa(filial);
                l.SetTipomov(m_.GravacaoCab().TipoMovSerieOperacao());
                l.SetDocumento(documento);
                l.SetCodprod(produto.GetCodProd());
                l.SetCodlote(lote.GetCodLote());
                const QString fornecedor = lote.GetCodFornec().trimmed();
                l.SetCodfornec(fornecedor.isEmpty() ? QStringLiteral("000000") : fornecedor);
                l.SetDoctoorig(lote.GetDoctoOrig().trimmed());
                l.SetQuantidade(lote.GetQuantidade());
                l.SetDt_fabricacao(lote.GetDt_fabricacao());
                l.SetDt_validade(lote.GetDt_validade());
                l.SetId_Item(idItem);
                if (!dao.Inserir(l))
                    throw Exception(QStringLiteral("Não foi possível gravar o lote do produto ") +
                                    produto.GetCodProd() + QStringLiteral("."));
            }
        }
    });
}

// Removes the stored lots of the item and empties the working list. The list is cleared even when
// there is no order header, and it loses all its rows, not just those of CodProd.
void TLotesItemDigEmNf::PExcluiLotes(const QString& CodProd, int IdItem)
{
    if (m_.PedidoC()) {
        const TPedidoc& cab = *m_.PedidoC();
        m_.Conexao()->ExecutarEmTransacao([&] {
            apagaMvLotesDoItem(m_.Conexao(), cab.GetCodempresa(), m_.GravacaoCab().TipoMovSerieOperacao(),
                               cab.GetCodpedido(), CodProd, IdItem);
        });
    }
    // Emptied after the deletion, so an exception there leaves the typed lots in the list.
    m_.MvLotesTmp().Close();
    m_.MvLotesTmp().CreateDataSet();
}

// The stored lots of one item for the movement type of the current operation, in lot order. The
// callers use the result without testing it, so it must not be null.
std::unique_ptr<TColMvlotes> TLotesItemDigEmNf::lotesGravados(const QString& CodEmpresa, const QString& Documento,
                                                              const QString& CodProd, int IdItem)
{
    auto lista = TMvlotesDao(m_.Conexao())
                     .RetornarLista(TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :E AND TIPOMOV = :T AND "
                                                                "DOCUMENTO = :D AND CODPROD = :P AND ID_ITEM = :I "
                                                                "ORDER BY CODLOTE"),
                                                 {{QStringLiteral("E"), CodEmpresa},
                                                  {QStringLiteral("T"), m_.GravacaoCab().TipoMovSerieOperacao()},
                                                  {QStringLiteral("D"), Documento},
                                                  {QStringLiteral("P"), CodProd},
                                                  {QStringLiteral("I"), IdItem}}));
    // A null answer becomes an empty collection, which the callers see as an item without lots.
    return lista ? std::move(lista) : std::make_unique<TColMvlotes>();
}

// Rebuilds the working list from the stored lots of the product on the form and the current item.
// It is emptied before the header is tested, so the lots of the item shown before do not stay
// behind when there is no header.
void TLotesItemDigEmNf::PMostraLotes()
{
    m_.MvLotesTmp().Close();
    m_.MvLotesTmp().CreateDataSet();
    if (!m_.PedidoC())
        return;
    const auto lotes = lotesGravados(m_.PedidoC()->GetCodempresa(), m_.PedidoC()->GetCodpedido(),
                                     m_.Visao().Texto(QStringLiteral("CodProd")).trimmed(), m_.Itens().IdItemAtual());
    // ID_ITEMIMPORTADO is not filled in. These rows are meant to be written back by PGravaLotes
    // with IdItemImportado 0, which takes the list without that filter.
    for (const TMvlotes* l : lotes->Itens()) {
        m_.MvLotesTmp().Append();
        m_.MvLotesTmp().FieldByName(QStringLiteral("CODEMPRESA")).SetValue(l->GetCodempresa());
        m_.MvLotesTmp().FieldByName(QStringLiteral("TIPOMOV")).SetValue(l->GetTipomov());
        m_.MvLotesTmp().FieldByName(QStringLiteral("DOCUMENTO")).SetValue(l->GetDocumento().trimmed());
        m_.MvLotesTmp().FieldByName(QStringLiteral("CODPROD")).SetValue(l->GetCodprod());
        m_.MvLotesTmp().FieldByName(QStringLiteral("CODLOTE")).SetValue(l->GetCodlote().trimmed());
        m_.MvLotesTmp().FieldByName(QStringLiteral("QUANTIDADE")).SetValue(l->GetQuantidade());
        m_.MvLotesTmp().FieldByName(QStringLiteral("DT_FABRICACAO")).SetValue(l->GetDt_fabricacao());
        m_.MvLotesTmp().FieldByName(QStringLiteral("DT_VALIDADE")).SetValue(l->GetDt_validade());
        m_.MvLotesTmp().FieldByName(QStringLiteral("CODFORNEC")).SetValue(l->GetCodfornec());
        m_.MvLotesTmp().FieldByName(QStringLiteral("DOCTOORIG")).SetValue(l->GetDoctoorig());
        m_.MvLotesTmp().FieldByName(QStringLiteral("ID_ITEM")).SetValue(l->GetId_Item());
        m_.MvLotesTmp().Post();
    }
}

// Checks the lots of the item being typed before it is accepted. It answers true wherever lots do
// not apply: lot control or lot write-off at the sale is off, there is no operation, or the
// operation does not update stock. On a failure the clerk is told and the focus goes to the lot
// button.
bool TLotesItemDigEmNf::FVerificaLote()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || !loteSim(parafat->GetControlelote()) || !loteSim(parafat->GetBaixarlotenavenda()) || !m_.CdOperc()
        || !loteSim(m_.CdOperc()->GetAtualest()))
        return true;
    IVisaoDigEmNf& v = m_.Visao();
    const std::optional<QString> controle =
        TProdutoDaoImpl(m_.Conexao()).RetornaControleLote(v.Texto(QStringLiteral("CodProd")).trimmed());
    // No answer for the product is treated like a product without lot control.
    if (!controle || !loteSim(*controle))
        return true;
    // With the button disabled the clerk has no way to enter lots, so none are demanded.
    if (!v.Habilitado(QStringLiteral("btLote")) || lotesCompletadosFora())
        return true;
    if (m_.MvLotesTmp().IsEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O lote do produto não foi informado."));
        v.Focar(QStringLiteral("btLote"));
        return false;
    }
    double total = 0;
    for (m_.MvLotesTmp().First(); !m_.MvLotesTmp().Eof(); m_.MvLotesTmp().Next())
        total += m_.MvLotesTmp().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    // The typed quantity is converted before it is compared with the sum of the lots; text that is
    // not a number counts as 0. Lots of 6 and 4 pass for a converted quantity of 10 and are
    // refused for 9.5. The tiny tolerance only absorbs the error of adding floating-point numbers.
    const double quantidade = m_.RegrasItem().Quantidades().FConverteQuantidadeUnidade(
        formatoBR::lerNumero(v.Texto(QStringLiteral("Quantidade"))).value_or(0));
    // The item's own check wants the lots to make up the quantity exactly.
    if (std::fabs(total - quantidade) > 1e-9) {
        TMessageUtil::MostrarInformacao(QStringLiteral("A quantidade do item não confere com quantidade total do lote."));
        v.Focar(QStringLiteral("btLote"));
        return false;
    }
    return true;
}

// Checks one stored item in three steps: it has lots, they add up to its quantity, and their stock
// is enough. The first two refuse the item outright, while the outcome of the third depends on the
// parameter for notes without stock. With the header option "L" nothing is checked.
bool TLotesItemDigEmNf::FVerificaLotePedidoI(const QString& CodEmpresa, const QString& DocPreVenda, int IdItem,
                                             double Quantidade, const QString& CodProd, const QString& CodPedido)
{
    if (m_.Quadro().OpcaoCab() == QLatin1String("L"))
        return true;
    const auto lotes = lotesGravados(CodEmpresa, CodPedido, CodProd, IdItem);
    if (lotes->Count() == 0) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O lote do produto ") + CodProd
                                        + QStringLiteral(" não foi digitado."));
        return false;
    }
    double total = 0;
    // Gathered in the same pass as the total, for the stock test further down.
    QList<TGravacaoItemDigEmNf::TLoteEscolhido> escolhidos;
    for (const TMvlotes* l : lotes->Itens()) {
        total += l->GetQuantidade();
        escolhidos.append({CodEmpresa, CodProd, l->GetCodlote()});
    }
    // Looser than the check of the typed item: for a quantity of 10, lots adding up to 9.9995 pass
    // here and 9.998 do not.
    if (std::fabs(total - Quantidade) > 0.001) {
        TMessageUtil::MostrarInformacao(QStringLiteral("A quantidade total do lote do produto ") + CodProd
                                        + QStringLiteral(" não confere com a quantidade do item do pedido."));
        return false;
    }
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    const QString acao = paratlm ? paratlm->GetAcaonfsemestoque().trimmed() : QString();
    // Only "A", "B" and "S" call for the stock test. Any other value, or no parameters at all,
    // accepts the item once the quantities agree.
    if (acao != QLatin1String("A") && acao != QLatin1String("B") && acao != QLatin1String("S"))
        return true;
    if (m_.GravacaoItem().FLotesSuficientes(escolhidos, DocPreVenda, total))
        return true;
    const QString descricao = TProdutoDaoImpl(m_.Conexao()).DescricaoPorCodigo(CodProd);
    // Taking the last lot is valid because an item without lots has already returned above.
    const QString mensagem = QStringLiteral("O Estoque do lote ") + lotes->Itens().last()->GetCodlote().trimmed()
        + QStringLiteral(" para o Produto ") + CodProd + QStringLiteral(" - ")
        + descricao.trimmed()
        + QStringLiteral(" não é suficiente para compor a Nota Fiscal.");
    // "A" only warns and lets the item through, "B" refuses it, and "S", the one value left at the
    // end, makes it depend on the release password.
    if (acao == QLatin1String("A")) {
        TMessageUtil::MostrarInformacao(mensagem);
        return true;
    }
    if (acao == QLatin1String("B")) {
        TMessageUtil::MostrarInformacao(mensagem + QStringLiteral("\rA Nota Fiscal não poderá ser Faturada."));
        return false;
    }
    TMessageUtil::MostrarInformacao(mensagem
                                    + QStringLiteral("\rInforme a senha para que a Nota Fiscal possa ser faturada."));
    return m_.RegrasItem().FSenhaAutoriz();
}

// True when the item has at least one stored lot, whatever its quantity.
bool TLotesItemDigEmNf::FLocConsig(const QString& CodEmpresa, const QString& CodPedido, const QString& CodProd,
                                   int IdItem)
{
    return lotesGravados(CodEmpresa, CodPedido, CodProd, IdItem)->Count() > 0;
}

// Goes through the lot-controlled items of the whole order and stops at the first one that fails,
// so the clerk gets one message at a time. Orders whose operation does not update stock or is of
// type "A", and installations that do not write lots off at the sale, pass without reading the
// items.
bool TLotesItemDigEmNf::FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, const QString& DocPreVenda)
{
    if (!m_.CdOperc() || m_.CdOperc()->GetAtualest().trimmed() == QLatin1String("N")
        || m_.CdOperc()->GetTpoperacao().trimmed() == QLatin1String("A"))
        return true;
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || !loteSim(parafat->GetBaixarlotenavenda()))
        return true;
    const auto itens = TConsultasItensDigEmNf(m_.Conexao()).ItensComControleLote(CodEmpresa, TipoPedido, CodPedido);
    const bool consignacao = loteSim(m_.CdOperc()->GetDevconsig()) || loteSim(m_.CdOperc()->GetFaturamentoconsignacao());
    // Read once before the loop, since it is the same for every item.
    const bool completadosFora = lotesCompletadosFora();
    for (const TConsultasItensDigEmNf::TItemComLote& item : itens) {
        const QString& empresa = item.CodEmpresa;
        const QString& pedido = item.CodPedido;
        const QString produto = item.CodProd.trimmed();
        const int id = item.IdItem;
        // Comes before the quantity check and does not depend on completadosFora, so a consignment
        // item without stored lots is refused even where lots are not otherwise demanded.
        if (consignacao && !FLocConsig(empresa, pedido, produto, id)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Esta nota fiscal faz parte de uma consignação e foi cancelada, "
                                                       "\rcomo o produto \"")
                                            + produto + QStringLiteral("\" tem lote é necessario informá-los novamente."),
                                        nullptr, QStringLiteral("Atenção"));
            return false;
        }
        // The quantity handed over is the item's QtdeUnidPadrao, which has to match the sum of its
        // stored lots.
        if (!completadosFora
            && !FVerificaLotePedidoI(empresa, DocPreVenda, id, item.QtdeUnidPadrao, produto, pedido))
            return false;
    }
    return true;
}
