/*
 * Chooses the lots that an item takes and keeps them in temporary rows until they are saved. The
 * lot button sends consignment operations to a box of consigned balances and the others to the lot
 * entry dialog, after filling the list of free lots when automatic write-off is configured. Both
 * dialogs receive this object and read the form through its accessors. The chosen rows gather in
 * the engine's MvLotesTmp, which the import of a DAV also fills, while the free lots on offer stay
 * in this object's own dataset. A separate routine rebuilds the write-off rows of an item from its
 * saved lots.
 */
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/movimento/consignacao_dao.h"
#include "model/estoque/movimento/consignacaolote_dao.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <cmath>

namespace escolhaLotesDetalhe {

// Flags are stored as text; after trimming only a capital "S" counts as set, so an empty flag
// means no.
bool marcado(const QString& Valor)
{
    return Valor.trimmed() == QLatin1String("S");
}

// A date given as text the way the lot routines pass them.
QDateTime dataDoTexto(const QString& Texto)
{
    // Only the first ten characters count, so "2024-05-31 08:15" is read as "2024-05-31" and the
    // time is dropped. If formatoBR cannot read the text, ISO is tried; text that neither can
    // read, including an empty one, gives a null QDateTime.
    const QString t = Texto.trimmed();
    QDate d = formatoBR::lerData(t.left(10));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), Qt::ISODate);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

}  // namespace escolhaLotesDetalhe

using escolhaLotesDetalhe::marcado;

// --- what the lot dialogs read of the form ------------------------------------

TSQLConnection* TEscolhaLotesDigEmNf::Conexao() { return m_.Conexao(); }
// This and the operation accessors below return an empty string while no operation is loaded. The
// flag tests then read as not set, so callers need no null check of their own.
QString TEscolhaLotesDigEmNf::TpOperacao() const { return m_.CdOperc() ? m_.CdOperc()->GetTpoperacao().trimmed() : QString(); }
QString TEscolhaLotesDigEmNf::DevVenda() const { return m_.CdOperc() ? m_.CdOperc()->GetDevvenda().trimmed() : QString(); }
QString TEscolhaLotesDigEmNf::DevCmp() const { return m_.CdOperc() ? m_.CdOperc()->GetDevcmp().trimmed() : QString(); }
QString TEscolhaLotesDigEmNf::DevolucaoVariosPedidos() const
{
    return m_.CdOperc() ? m_.CdOperc()->GetDevolucaovariospedidos().trimmed() : QString();
}
QString TEscolhaLotesDigEmNf::AtualEst() const { return m_.CdOperc() ? m_.CdOperc()->GetAtualest().trimmed() : QString(); }

// Decides what FPreencheLoteAuto does when lots are short: 0 warns and stops, 2 stays silent, and
// other values warn and go on. Without a parameter record the result is 0, the strictest setting.
int TEscolhaLotesDigEmNf::AvisaNaoExisteLote() const
{
    const auto p = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return p ? p->GetAvisanaoexistelote() : 0;
}
// 0, also returned when there is no parameter record, makes btLoteClick try the automatic fill
// before it opens the dialog.
int TEscolhaLotesDigEmNf::ConfLoteSaida() const
{
    const auto p = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return p ? p->GetConflotesaida() : 0;
}
QString TEscolhaLotesDigEmNf::ParaFatControleLote() const
{
    const auto p = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return p ? p->GetControlelote().trimmed() : QString();
}

// While no order is loaded, this and the next two accessors fall back to the session's branch,
// type "51" and the number shown on the form, so the lot rows still get a complete key.
QString TEscolhaLotesDigEmNf::CodEmpresa() const
{
    return m_.PedidoC() ? m_.PedidoC()->GetCodempresa() : sessaoAtual::codigoFilial();
}
QString TEscolhaLotesDigEmNf::TipoPedido() const
{
    return m_.PedidoC() ? m_.PedidoC()->GetTipopedido() : QStringLiteral("51");
}
QString TEscolhaLotesDigEmNf::CodPedido() const
{
    return m_.PedidoC() ? m_.PedidoC()->GetCodpedido() : m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
}
QString TEscolhaLotesDigEmNf::CodProd() const { return m_.Visao().Texto(QStringLiteral("CodProd")).trimmed(); }
// The product accessors read the record loaded for the current item. A field that is absent gives
// an empty string rather than an error.
QString TEscolhaLotesDigEmNf::ProdutoControleLote() const
{
    return m_.Itens().Produto().value(QStringLiteral("CONTROLELOTE")).toString().trimmed();
}
QString TEscolhaLotesDigEmNf::ProdutoTipoProd() const
{
    return m_.Itens().Produto().value(QStringLiteral("TIPOPROD")).toString().trimmed();
}
QString TEscolhaLotesDigEmNf::ProdutoUnidadeSaida() const
{
    return m_.Itens().Produto().value(QStringLiteral("UNIDADESAIDA")).toString().trimmed();
}
bool TEscolhaLotesDigEmNf::UnidadeVisivel() const { return m_.Visao().Visivel(QStringLiteral("Unidade")); }
QString TEscolhaLotesDigEmNf::Unidade() const { return m_.Visao().Texto(QStringLiteral("Unidade")).trimmed(); }
QString TEscolhaLotesDigEmNf::TipoPedidoDevol() const
{
    return m_.Visao().Texto(QStringLiteral("TipoPedidoDevol")).trimmed();
}
QString TEscolhaLotesDigEmNf::CodPedidoDevol() const
{
    return m_.Visao().Texto(QStringLiteral("CodPedidoDevol")).trimmed();
}
QString TEscolhaLotesDigEmNf::CodFornecCliente() const { return m_.Cabecalho().CodFornecCliente().trimmed(); }
// Both pointers refer to live datasets, not copies: the first belongs to the engine and holds the
// chosen lots, the second belongs to this object and holds the free lots on offer. What a dialog
// changes there is seen by the rest of the form, and the caller must not delete them.
TClientDataSet* TEscolhaLotesDigEmNf::MvLotesTmp() { return &m_.MvLotesTmp(); }
TClientDataSet* TEscolhaLotesDigEmNf::MvLotesTmpPesquisa() { return &mvLotesTmpPesquisa_; }

// --- helpers -------------------------------------------------------------------

double TEscolhaLotesDigEmNf::quantidadeItem() const
{
    // Text that is not a number counts as 0, which btLoteClick refuses before it opens the lot
    // entry dialog.
    return formatoBR::lerNumero(m_.Visao().Texto(QStringLiteral("Quantidade"))).value_or(0);
}

// The parameter record decides the number of decimals, with a fixed default when there is none.
// Both the dialog's mask and the quantities in messages use it.
int TEscolhaLotesDigEmNf::casasQuantidade() const
{
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    return paratlm ? paratlm->GetDecimaisqtdedignf() : itensDigEmNf::kCasasQuantidade;
}

// Clears the quantity so that the refused one cannot be confirmed, and sends the user back to type
// another.
void TEscolhaLotesDigEmNf::pararNaQuantidade()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirTexto(QStringLiteral("Quantidade"), {});
    v.Focar(QStringLiteral("Quantidade"));
}

// Any one of the three flags is enough to send the lot button to the consignment box instead of
// the normal dialog.
bool TEscolhaLotesDigEmNf::operacaoConsignacao() const
{
    return m_.CdOperc()
        && (marcado(m_.CdOperc()->GetDevconsig()) || marcado(m_.CdOperc()->GetFaturamentoconsignacao())
            || marcado(m_.CdOperc()->GetDevconsignaovend()));
}

// Needs both flags at once: a sale return that is also a consignment return. ConsignacaoEditavel
// answers false for exactly this case.
bool TEscolhaLotesDigEmNf::devolucaoConsignada() const
{
    return m_.CdOperc() && marcado(m_.CdOperc()->GetDevvenda()) && marcado(m_.CdOperc()->GetDevconsig());
}

// --- the lot button ------------------------------------------------------------

void TEscolhaLotesDigEmNf::btLoteClick()
{
    // The tests run from the most specific to the general: operation type "A" needs a supplier, a
    // return by item needs its origin documents, consignment has its own box, and only then come
    // the automatic fill and the lot entry dialog. Each refusal returns before a dialog opens.
    IVisaoDigEmNf& v = m_.Visao();
    const QString tp = TpOperacao();
    if (tp == QLatin1String("A") && CodFornecCliente().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Para cadastrar lotes com esta operação, o cliente do pedido deve "
                                                   "estar relacionado com um fornecedor."),
                                    nullptr, QStringLiteral("Aviso"));
        return;
    }
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    // The same setting is used again further down to lock the lots of returns.
    const bool porItem = paranf && paranf->GetUsaDevolucaoPorItem();
    // A sale return by item takes its lots from the item's origin documents.
    if (marcado(DevVenda()) && porItem && !TDocumentosOrigemDigEmNf(m_).FConfirmaQuantidadeDevolucao()
        && !marcado(m_.CdOperc()->GetDevolucaovariospedidos())) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Para produtos com controle de lote, é necessário informar os documentos de origem."));
        return;
    }
    // FLoteConsigActivate must run before the box opens, because it builds the lines that the box
    // shows and that FValidaQuantidadeConsig and btOkConsigClick work on.
    if (operacaoConsignacao()) {
        // These letters are the state of the item entry, not the operation type: the "A" here has
        // nothing to do with the "A" tested in tp.
        const bool editavel =
            m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A");
        if (FLoteConsigActivate())
            TMotorDigEmNf::Dialogos().BaixaLotesConsignacao(
                *this,
                QStringLiteral("Produto ") + CodProd() + QStringLiteral(" - ")
                    + v.Texto(QStringLiteral("MostraProduto")).trimmed(),
                editavel);
        else
            v.Focar(QStringLiteral("btLote"));
        if (v.Habilitado(QStringLiteral("BtOkItem")))
            v.Focar(QStringLiteral("BtOkItem"));
        return;
    }
    // The automatic fill is tried only when ConfLoteSaida is 0 and the operation type is not "A".
    // A false result means the quantity was refused, so the dialog must not open.
    if (ConfLoteSaida() == 0 && tp != QLatin1String("A") &&
        !FPreencheLoteAuto(m_.Itens().Produto().value(QStringLiteral("CODPROD")).toString().trimmed())) {
        v.Focar(QStringLiteral("Quantidade"));
        return;
    }
    // Read after the automatic fill, which may have emptied the field. The dialog distributes this
    // total over the lots, so it has to be above zero.
    const double quantidade = quantidadeItem();
    if (quantidade <= 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Para cadastrar lotes com esta operação, você deve informar a "
                                                   "quantidade total de produtos."),
                                    nullptr, QStringLiteral("Aviso"));
        v.Focar(QStringLiteral("Quantidade"));
        return;
    }
    IDialogosDigEmNf::TAberturaLancaLote a;
    a.Modo = m_.Quadro().OpcaoItem();
    const int casas = casasQuantidade();
    // Three decimals give the mask "0.000".
    a.Mascara = QStringLiteral("0.") + QString(casas, u'0');
    a.Produto = CodProd() + QStringLiteral(" - ") + v.Texto(QStringLiteral("MostraProduto")).trimmed();
    a.TotalLancar = formatoBR::numero(quantidade, casas, false);
    // Lots that came with an imported document, or that belong to a DAV in use, start out locked.
    // If none of that applies, a sale or purchase return by item still locks them, because its
    // lots come from the origin documents.
    a.BloqueiaLotes = m_.FImportadoDeDAV() || m_.FImportadoDeCupom() || m_.FVerificaUtilizacaoDAV();
    if (!a.BloqueiaLotes)
        a.BloqueiaLotes = (marcado(DevVenda()) || marcado(DevCmp())) && porItem;
    // Situacao is set only while an item is being worked on, a DAV is in use and the parameters
    // allow changing an imported one. An imported order not yet billed gives 4; otherwise locked
    // lots give 3.
    if (!m_.Quadro().OpcaoItem().isEmpty() && m_.Quadro().OpcaoItem() != QLatin1String("C") &&
        m_.FVerificaUtilizacaoDAV() && paranf && marcado(paranf->GetPermitealterarpdvimportado())) {
        if (m_.PedidoC() && !m_.PedidoC()->GetCodpedidoimportado().trimmed().isEmpty()
            && m_.PedidoC()->GetFaturado().trimmed() == QLatin1String("N"))
            a.Situacao = 4;
        else if (a.BloqueiaLotes)
            a.Situacao = 3;
    }
    // Must stay after the Situacao block, which still reads the lock as first computed. For a DAV
    // in use or an import from a pre-sale, an operation that updates stock opens the lots again,
    // so the dialog can receive Situacao 3 together with unlocked lots.
    if ((m_.FVerificaUtilizacaoDAV() || m_.Entrada().FImportadoDePreVenda()) && marcado(AtualEst()))
        a.BloqueiaLotes = false;
    a.IdItem = m_.Itens().IdItemAtual();
    TMotorDigEmNf::Dialogos().LancaLote(*this, a);
    if (v.Habilitado(QStringLiteral("BtOkItem")))
        v.Focar(QStringLiteral("BtOkItem"));
}

// Prepares the list of free lots for the dialog. False means the user has to change the quantity;
// true also covers the cases in which nothing needed doing.
bool TEscolhaLotesDigEmNf::FPreencheLoteAuto(const QString& CodProd)
{
    // Only a new item gets the list; for other states the rows of the previous search stay
    // untouched.
    if (m_.Quadro().OpcaoItem() != QLatin1String("I"))
        return true;
    const auto [entradas, soma] = TLotesDaoImpl(m_.Conexao()).EntradasESaldoDoProduto(CodProd);
    const bool moveEstoque = marcado(AtualEst());
    const int aviso = AvisaNaoExisteLote();
    // No warning is given when the operation does not move stock or the setting is 2. Shortages
    // then pass silently and the list is still filled.
    const bool avisar = moveEstoque && aviso != 2;
    if (entradas == 0 && avisar) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção.\rO sistema está configurado para baixar os lotes "
                                                   "automaticamente, \rmas não há estoque para os lotes deste produto."));
        if (aviso == 0) {
            pararNaQuantidade();
            return false;
        }
    }
    // With 8 units in lots and 10 on the item, setting 0 warns, clears the quantity and returns
    // false; setting 1 warns and goes on to fill the list.
    if (quantidadeItem() > soma && avisar) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção.\rA quantidade lançada para o produto é superior a "
                                                   "quantidade em estoque\rdos lotes deste produto.\rQuantidade em "
                                                   "lotes: ")
                                    + formatoBR::numero(soma, casasQuantidade(), false) + QStringLiteral("."));
        if (aviso == 0) {
            pararNaQuantidade();
            return false;
        }
    }
    TClientDataSet& pesquisa = mvLotesTmpPesquisa_;
    // Closing and creating the dataset again drops the lots of the product searched before.
    pesquisa.Close();
    pesquisa.CreateDataSet();
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
    // Each lot is listed with its whole free quantity. The item's quantity is not shared out here;
    // these rows are only what can be picked from.
    const auto lotes = TLotesDaoImpl(m_.Conexao()).LotesLivresDoProduto(filial, CodProd);
    for (const TLotesDaoImpl::TLoteLivre& l : lotes) {
        pesquisa.Append();
        pesquisa.FieldByName(QStringLiteral("CODEMPRESA")).SetValue(filial);
        pesquisa.FieldByName(QStringLiteral("TIPOMOV")).SetValue(m_.GravacaoCab().TipoMovSerieOperacao());
        pesquisa.FieldByName(QStringLiteral("DOCUMENTO")).SetValue(pedido);
        // A lot from free stock has no other document of origin, so the order itself is entered as
        // such.
        pesquisa.FieldByName(QStringLiteral("DOCTOORIG")).SetValue(pedido);
        pesquisa.FieldByName(QStringLiteral("CODPROD")).SetValue(CodProd);
        pesquisa.FieldByName(QStringLiteral("CODLOTE")).SetValue(l.CodLote.trimmed());
        pesquisa.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(l.Livre);
        pesquisa.FieldByName(QStringLiteral("DT_FABRICACAO")).SetValue(l.Fabricacao);
        pesquisa.FieldByName(QStringLiteral("DT_VALIDADE")).SetValue(l.Validade);
        pesquisa.Post();
    }
    return true;
}

// --- lot rows of billed items and of imports -------------------------------------

void TEscolhaLotesDigEmNf::PGravaLoteMovBaixa(const QString& CodEmpresa, const QString& TipoMov,
                                              const QString& Documento, const QString& CodProd,
                                              const QString& CodCliente, const QDateTime& DataMovimento,
                                              const QString& SaidaConsignacao, int IdItem)
{
    // Deleting and inserting share one transaction, so a failure halfway cannot leave the item
    // without its write-off rows. Because the old rows go first, a repeated call replaces them
    // instead of adding to them; an item with no saved lots ends up with none.
    TSQLConnection* cn = m_.Conexao();
    cn->ExecutarEmTransacao([&] {
        TLotemovbaixaDaoImpl dao(cn);
        dao.ExcluirItem(CodEmpresa, TipoMov, Documento, CodProd, IdItem);
        // A write-off row is keyed by its lot (not by the lot's origin
        // document or dates): a lot taken from several origins is one row.
        const auto somas = TMvlotesDao(cn).LotesDoItem(CodEmpresa, m_.GravacaoCab().TipoMovSerieOperacao(), Documento,
                                                       CodProd, IdItem);
        // The movement is dated at midnight, so the time of day in DataMovimento is lost on
        // purpose of the day-based rows.
        const QDateTime dia(DataMovimento.date(), QTime(0, 0));
        for (const TMvlotesDao::TLoteDoItem& s : somas) {
            TLotemovbaixa mov;
            // The rows are stored under the TipoMov passed in, while the lots above are looked up
            // under the operation's own movement type. The two may differ and must not be swapped.
            mov.SetCodEmpresa(CodEmpresa);
            mov.SetTipomov(TipoMov);
            mov.SetDocumento(Documento);
            mov.SetCodProd(CodProd);
            mov.SetCodlote(s.CodLote.trimmed());
            mov.SetDoctoorig(s.DoctoOrig.trimmed());
            mov.SetCodCliente(CodCliente);
            const double quantidade = s.Quantidade;
            mov.SetQuantidade(quantidade);
            // The quantity is repeated as sent on consignment only when SaidaConsignacao is "S";
            // otherwise that column is 0.
            mov.SetQuantenviadacons(marcado(SaidaConsignacao) ? quantidade : 0);
            mov.SetDt_movimento(dia);
            mov.SetDt_Fabricacao(s.Fabricacao);
            mov.SetDt_Validade(s.Validade);
            mov.SetId_item(IdItem);
            dao.Inserir(mov);
        }
    });
}

// Adds one chosen lot to the engine's temporary rows. Nothing is checked for duplicates, so
// calling it twice with the same lot gives two rows.
void TEscolhaLotesDigEmNf::PIncluiLoteTmp(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& TpOperacao, const QString& Documento,
                                          const QString& CodProd, const QString& CodLote,
                                          const QString& DtFabricacao, const QString& DtValidade,
                                          const QString& DoctoOrig, const QString& CodFornec, double Quantidade,
                                          int IdItem, int IdItemImportado)
{
    TClientDataSet& t = m_.MvLotesTmp();
    // The dataset is created only when it is not open, so rows from earlier calls remain and an
    // import can add lot after lot.
    if (!t.Active())
        t.CreateDataSet();
    t.Append();
    t.FieldByName(QStringLiteral("CODEMPRESA")).SetValue(CodEmpresa);
    // Operation type "A" is stored under movement "06" whatever the order type; other operations
    // use the order type itself.
    t.FieldByName(QStringLiteral("TIPOMOV"))
        .SetValue(TpOperacao.trimmed() == QLatin1String("A") ? QStringLiteral("06") : TipoPedido.trimmed());
    t.FieldByName(QStringLiteral("DOCUMENTO")).SetValue(Documento.trimmed());
    t.FieldByName(QStringLiteral("ID_ITEM")).SetValue(IdItem);
    t.FieldByName(QStringLiteral("ID_ITEMIMPORTADO")).SetValue(IdItemImportado);
    // A lot without a document of origin takes the current document as its own, so the column is
    // filled whenever Documento is.
    t.FieldByName(QStringLiteral("DOCTOORIG"))
        .SetValue(DoctoOrig.trimmed().isEmpty() ? Documento.trimmed() : DoctoOrig.trimmed());
    t.FieldByName(QStringLiteral("CODPROD")).SetValue(CodProd.trimmed());
    t.FieldByName(QStringLiteral("CODLOTE")).SetValue(CodLote.trimmed());
    t.FieldByName(QStringLiteral("DT_FABRICACAO")).SetValue(escolhaLotesDetalhe::dataDoTexto(DtFabricacao));
    t.FieldByName(QStringLiteral("DT_VALIDADE")).SetValue(escolhaLotesDetalhe::dataDoTexto(DtValidade));
    t.FieldByName(QStringLiteral("CODFORNEC")).SetValue(CodFornec.trimmed());
    t.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(Quantidade);
    t.Post();
}

void TEscolhaLotesDigEmNf::PImportaLotesDAV(const TVenda& Venda)
{
    // An EMovanta error is raised again with the import named in front of its message. Other
    // exception types pass through unchanged.
    try {
        // Without items, or without an order to attach them to, there is nothing to import and the
        // call ends silently.
        if (!Venda.vItens || !m_.PedidoC())
            return;
        const TPedidoc& cab = *m_.PedidoC();
        for (const auto& item : Venda.vItens->Itens()) {
            // The cast gives null for an item whose stock variation is not kept by lots. Such
            // items are skipped, as are those without a product or with a stock type other than 0.
            const auto* variacao = dynamic_cast<const TVariacaoLotes*>(item->GetEstoqueVariacao().get());
            if (!item->GetProduto() || item->GetProduto()->GetTipoEstoque() != 0 || !variacao)
                continue;
            // Starts again for each item. Once a reservation with a lot is found it stays true, so
            // PGravaLotes runs after that reservation and after each later one of the same item.
            bool comLote = false;
            for (const auto& reserva : variacao->GetLotes()->Itens()) {
                double quantidade = reserva->GetQuantreservada();
                // A reserved quantity below 0.001 counts as zero, and the planned one takes its
                // place: reserved 0 and planned 12 imports 12, reserved 5 and planned 12 imports
                // 5.
                if (std::fabs(quantidade) < 0.001 && reserva->GetQuantPrevista() > 0)
                    quantidade = reserva->GetQuantPrevista();
                if (const auto& lote = reserva->GetLote()) {
                    comLote = true;
                    // The item's sequence number becomes ID_ITEM here, and its identifier in the
                    // DAV goes to ID_ITEMIMPORTADO. Dates travel as ISO text; a missing one
                    // becomes an empty string, which dataDoTexto turns back into a null date.
                    PIncluiLoteTmp(sessaoAtual::codigoFilial(), cab.GetTipopedido(), TpOperacao(),
                                   cab.GetCodpedido(), reserva->GetCodProd(), lote->GetCodlote(),
                                   lote->GetDt_fabricacao().date().toString(Qt::ISODate),
                                   lote->GetDt_validade().date().toString(Qt::ISODate), reserva->GetDocumento(),
                                   lote->GetCodFornec(), quantidade, item->GetSequencial(), item->GetIdItem());
                }
                if (comLote)
                    m_.RegrasItem().Lotes().PGravaLotes(reserva->GetCodProd().trimmed(), item->GetSequencial(),
                                                        item->GetIdItem());
            }
        }
    } catch (const EMovanta& e) {
        throw Exception(QStringLiteral("Erro ao importar lotes do dav.\r") + e.Message());
    }
}

// --- the consignment box -----------------------------------------------------------

double TEscolhaLotesDigEmNf::FSaldoConsignadoLote(int IdConsignacao, const QString& CodLote)
{
    const auto movimentos = TConsultasItensDigEmNf(m_.Conexao()).MovimentosDoLoteConsignado(IdConsignacao, CodLote);
    // Movements "01" and "05" add to the balance and all others reduce it: 10 under "01", 2 under
    // "05" and 4 under another type leave 8. No movements give 0, and the result can be negative.
    double saldo = 0;
    for (const auto& [tipoLido, q] : movimentos) {
        const QString tipo = tipoLido.trimmed();
        saldo += (tipo == QLatin1String("01") || tipo == QLatin1String("05")) ? q : -q;
    }
    return saldo;
}

// The lots of a consigned sale return may be looked at but not changed in the box.
bool TEscolhaLotesDigEmNf::ConsignacaoEditavel() const { return !devolucaoConsignada(); }

// Builds the lines of the consignment box: one for each consignment and lot that still has a
// balance. It returns false, after a message, when there is nothing to show.
bool TEscolhaLotesDigEmNf::FLoteConsigActivate()
{
    // Cleared before the first possible return, so lines of the previous item cannot survive a
    // failed search.
    linhasConsignacao_.clear();
    IVisaoDigEmNf& v = m_.Visao();
    const QString filial = sessaoAtual::codigoFilial();
    const bool aoFornecedor = m_.CdOperc() && marcado(m_.CdOperc()->GetDevconsignaovend());
    const QString produto = CodProd();
    // Goods returned to their owner are looked up under the supplier, the others under the
    // customer on the form. The same choice sets the "F" or "C" passed to the query.
    const QString agente = aoFornecedor ? CodFornecCliente() : v.Texto(QStringLiteral("CodCliente")).trimmed();
    // The first four characters of the combo's text are used as the grade code.
    const QString grade = v.Texto(QStringLiteral("ComboGrade")).left(4);
    // With no returned order on the form this stays empty, which is different from passing an
    // empty document number.
    const std::optional<QString> documentoDevolvido =
        CodPedidoDevol().isEmpty() ? std::nullopt : std::optional<QString>(m_.Devolucao().DocumentoDevolvido());
    const auto consignacoes = TConsignacaoDao(m_.Conexao())
                                  .ConsignacoesDoAgenteNoDocumento(filial, aoFornecedor ? QStringLiteral("F")
                                                                                        : QStringLiteral("C"),
                                                                   agente, produto, grade, documentoDevolvido);
    if (consignacoes.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não foram encontrados movimentos de consignação para o cliente informado."), nullptr,
            QStringLiteral("Atenção"));
        return false;
    }
    for (const auto& [id, documentoLido] : consignacoes) {
        const QString documento = documentoLido.trimmed();
        const auto lotes = TConsignacaoloteDao(m_.Conexao()).LotesDaConsignacao(id);
        for (const auto& l : lotes) {
            const QString codLote = l.first.trimmed();
            double saldo = FSaldoConsignadoLote(id, codLote);
            const auto estoque = TLotesDaoImpl(m_.Conexao()).EntradasDoLote(filial, produto, codLote);
            // A return to the supplier cannot exceed what is still in stock. With 10 consigned and
            // entries of 6 and 2, of which 1 was written off, 7 are free and the balance drops to
            // 7. Comparing in millionths keeps floating-point noise from triggering the cap.
            if (aoFornecedor) {
                double livre = 0;
                for (const TLotesDaoImpl::TEntradaLote& e : estoque)
                    livre += e.Quantidade - e.QtdeBaixada;
                if (std::round(saldo * 1e6) > std::round(livre * 1e6))
                    saldo = livre;
            }
            // Lots already settled, or with more taken back than sent, get no line.
            if (saldo <= 0)
                continue;
            TLinhaConsignacao linha;
            linha.CodLote = codLote;
            // All entries of the lot are represented by the dates of the first one; a lot with no
            // entry keeps the line's default dates.
            if (!estoque.isEmpty()) {
                linha.Fabricacao = estoque.first().Fabricacao;
                linha.Validade = estoque.first().Validade;
            }
            linha.Documento = documento;
            linha.Consignado = saldo;
            // What the item already took of this lot and document.
            TClientDataSet& t = m_.MvLotesTmp();
            // Product, lot, document of origin and item together identify the choice.
            // btOkConsigClick writes its rows with these same columns, so reopening the box shows
            // what was entered before.
            for (t.First(); !t.Eof(); t.Next())
                if (t.FieldByName(QStringLiteral("CODPROD")).AsString().trimmed() == produto &&
                    t.FieldByName(QStringLiteral("CODLOTE")).AsString().trimmed() == codLote &&
                    t.FieldByName(QStringLiteral("DOCTOORIG")).AsString().trimmed() == documento &&
                    t.FieldByName(QStringLiteral("ID_ITEM")).AsInteger() == m_.Itens().IdItemAtual())
                    linha.Baixar = t.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            // With nothing in the temporary rows, the quantity already saved for the order is
            // shown, which covers an item opened for editing.
            if (linha.Baixar <= 0 && m_.PedidoC())
                linha.Baixar = TMvlotesDao(m_.Conexao())
                                   .QuantidadeDoLoteNaOrigem(filial, m_.GravacaoCab().TipoMovSerieOperacao(),
                                                             m_.PedidoC()->GetCodpedido(), produto,
                                                             m_.Itens().IdItemAtual(), codLote, documento);
            linhasConsignacao_.append(linha);
        }
    }
    if (linhasConsignacao_.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não foram encontrados lotes em consignação deste produto para o cliente informado."),
            nullptr, QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

// Accepts the quantity typed in one line of the box. The line is changed only after all tests have
// passed, so a refusal keeps its previous quantity.
bool TEscolhaLotesDigEmNf::FValidaQuantidadeConsig(int Linha, const QString& Texto)
{
    // An index outside the list is refused without a message.
    if (Linha < 0 || Linha >= linhasConsignacao_.size())
        return false;
    const auto numero = formatoBR::lerNumero(Texto.trimmed());
    const auto recusar = [](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem, nullptr, QStringLiteral("Atenção"));
        return false;
    };
    if (!numero)
        return recusar(QStringLiteral("Valor inválido para a quantidade."));
    if (*numero <= 0)
        return recusar(QStringLiteral("A quantidade não pode ser menor ou igual a zero."));
    // Consignado already carries the cap by free stock, so this one test covers both limits.
    if (*numero > linhasConsignacao_[Linha].Consignado)
        return recusar(QStringLiteral("A quantidade informada não pode ser maior que a quantidade disponível."));
    double total = *numero;
    // Only the lines above the edited one are added. With an item quantity of 10 and 6 in the
    // first line, typing 5 in the second makes 11 and is refused. Quantities in lines below are
    // left to btOkConsigClick, which compares the full sum.
    for (int i = 0; i < Linha; ++i)
        total += linhasConsignacao_[i].Baixar;
    if (total > quantidadeItem())
        return recusar(QStringLiteral("A quantidade de lotes não pode se superior à quantidade da venda."));
    linhasConsignacao_[Linha].Baixar = *numero;
    return true;
}

// Confirms the box and turns its lines into the item's temporary lot rows. The dataset is touched
// only after the sum has been accepted, so a refusal leaves the earlier choice as it was.
bool TEscolhaLotesDigEmNf::btOkConsigClick()
{
    double soma = 0;
    for (const TLinhaConsignacao& l : linhasConsignacao_)
        soma += l.Baixar;
    const double quantidade = quantidadeItem();
    // The lots must make up the item's quantity exactly (to the cent the
    // box shows).
    const qint64 q = std::llround(quantidade * 1e6), s = std::llround(soma * 1e6);
    // Both figures were turned into whole millionths, so 0.1 plus 0.2 matches 0.3 although the
    // doubles differ. Too little and too much are told apart only to give the right message.
    if (q > s) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A quantidade informada para os lotes não pode ser menor que a "
                                                   "quantidade total do produto."),
                                    nullptr, QStringLiteral("Atenção"));
        return false;
    }
    if (q < s) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A quantidade informada para os lotes não pode ser maior que a "
                                                   "quantidade total do produto."),
                                    nullptr, QStringLiteral("Atenção"));
        return false;
    }
    TClientDataSet& t = m_.MvLotesTmp();
    // Recreating the dataset discards every lot row it held, unlike PIncluiLoteTmp, which adds to
    // them. Confirming twice therefore does not double the quantities.
    t.Close();
    t.CreateDataSet();
    for (const TLinhaConsignacao& l : linhasConsignacao_) {
        // Lines from which nothing is taken leave no row.
        if (l.Baixar == 0)
            continue;
        t.Append();
        t.FieldByName(QStringLiteral("CODEMPRESA")).SetValue(CodEmpresa());
        t.FieldByName(QStringLiteral("TIPOMOV")).SetValue(m_.GravacaoCab().TipoMovSerieOperacao());
        t.FieldByName(QStringLiteral("DOCUMENTO")).SetValue(CodPedido());
        t.FieldByName(QStringLiteral("CODPROD")).SetValue(CodProd());
        t.FieldByName(QStringLiteral("CODLOTE")).SetValue(l.CodLote);
        t.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(l.Baixar);
        t.FieldByName(QStringLiteral("DT_FABRICACAO")).SetValue(l.Fabricacao);
        t.FieldByName(QStringLiteral("DT_VALIDADE")).SetValue(l.Validade);
        // The line's document is kept as the origin, so that each quantity can be traced to its
        // consignment; the order stands in when the line has none.
        t.FieldByName(QStringLiteral("DOCTOORIG")).SetValue(l.Documento.isEmpty() ? CodPedido() : l.Documento);
        t.FieldByName(QStringLiteral("ID_ITEM")).SetValue(m_.Itens().IdItemAtual());
        t.FieldByName(QStringLiteral("CODFORNEC")).SetValue(CodFornecCliente());
        t.Post();
    }
    return true;
}
