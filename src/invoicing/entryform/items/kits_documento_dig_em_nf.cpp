/*
 * Adds, changes and removes the kits of the document on the form. A kit is stored as one
 * TDocumentokit line plus one PEDIDOI row for each component, and a shared sequence number ties
 * them together. Inserting, changing and deleting take the same course: find the kit, put it to
 * the user, write the rows in one transaction, then bring the sale in memory and the total on the
 * form in line. Values come from the form's fields through Visao, so CodPedido must be filled in
 * beforehand. A write that fails comes out as an exception, while false means that nothing was
 * done or the user gave up.
 */
#include "invoicing/entryform/items/kits_documento_dig_em_nf.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/commands/exclusao_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/valor_documento_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/kits/documentokit_dao.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kitcab_dao.h"
#include "model/pedidos/kits/kititem.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <algorithm>

using digEmNf::CodPedido;
using digEmNf::CodProd;
using digEmNf::IdItem;

namespace kitsDocumentoDetalhe {

// Only an upper-case "S" counts, with or without blanks around it; "s", "N" and an empty value are
// all false.
bool ativo(const QString& Valor)
{
    return Valor.trimmed() == QLatin1String("S");
}

// The audit key is the row's fields joined without separators, from company to grade, so the
// caller must have set the document's key on the row first. Acao is "I" for an inserted component
// and "A" for a changed one.
void auditaItem(TSQLConnection* Conexao, const TPedidoi& Linha, const QString& Acao)
{
    TSQLQuery q(Conexao);
    PGravaMovLogDbx(QStringLiteral("PEDIDOI"),
                    Linha.GetCodempresa() + Linha.GetTipopedido() + Linha.GetCodpedido() + Linha.GetCodcliente()
                        + Linha.GetCodprod() + Linha.GetCodgrade(),
                    Acao, q, QString());
}

}  // namespace kitsDocumentoDetalhe

using kitsDocumentoDetalhe::ativo;

// A component fails when its product has grade 0 and the component's own grade code is blank.
// Components without a loaded product are passed over, and the first failure ends the search.
bool TKitsDocumentoDigEmNf::FKitCadastroInvalido(const TColKititem& Itens)
{
    for (const TKititem* c : Itens.Itens())
        if (c->GetProduto() && c->GetProduto()->GetGrade() == 0 && c->GetCodgrade().trimmed().isEmpty())
            return true;
    return false;
}

// One above the highest kit sequence found in the sale's items or the stored rows. With 1 and 2 in
// the sale and 3 among the rows the answer is 4; with no kits it is 1. It never gives 0, which
// FAlteraKit and FExcluiKit refuse as a sequence.
int TKitsDocumentoDigEmNf::FProximoSequencialKit() const
{
    int maior = 0;
    if (m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vItens)
        for (const auto& item : m_.VendaNF().VendaAtual()->vItens->Itens())
            maior = std::max(maior, item->GetSequencialKit());
    // The stored rows count too: the sale may not hold every item yet.
    for (const TPedidoi& linha : m_.PedidoI())
        maior = std::max(maior, linha.GetIdSeqKit());
    return maior + 1;
}

// Builds the document's kit line without storing it. Quantity, price, discount and surcharge are
// read from Kit as it stands, so FInsereItensKit calls this only after the dialog has had the
// chance to change them.
std::unique_ptr<TDocumentokit> TKitsDocumentoDigEmNf::FCriaDocumentoKit(const TKitcab& Kit, int Sequencial) const
{
    auto doc = std::make_unique<TDocumentokit>();
    doc->SetCodempresa(sessaoAtual::codigoFilial());
    doc->SetTipodocto(QStringLiteral("51"));
    doc->SetCoddocto(m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed());
    doc->SetIdseqkit(Sequencial);
    doc->SetId_kit(Kit.GetId_kit());
    doc->SetQuantidade(Kit.GetQuantidade());
    doc->SetPcounitario(Kit.GetPcounitario());
    doc->SetVlrdesconto(Kit.GetVlrdesconto());
    doc->SetVlracrescimo(Kit.GetVlracrescimo());
    return doc;
}

// Reads the kit lines of another document and gives them the key of the new one, in memory only;
// the caller has to store them. Returns nullptr when the source document has no kits.
std::unique_ptr<TColDocumentokit> TKitsDocumentoDigEmNf::FImportaDocumentoKitDAV(const QString& CodEmpresa,
                                                                                 const QString& TipoDocto,
                                                                                 const QString& CodPedidoNovo,
                                                                                 const QString& CodDocto)
{
    try {
        auto lista = TDocumentokitDao(m_.Conexao())
                         .RetornaDocumentosKit(TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :E AND TIPODOCTO = :T "
                                                                           "AND CODDOCTO = :D ORDER BY IDSEQKIT"),
                                                            {{QStringLiteral("E"), CodEmpresa},
                                                             {QStringLiteral("T"), TipoDocto},
                                                             {QStringLiteral("D"), CodDocto}}));
        if (!lista || lista->Count() == 0)
            return nullptr;
        for (TDocumentokit* d : lista->Itens()) {
            // Only the three key fields change. IDSEQKIT stays as read, so a line still belongs to
            // the components that carry the same sequence, provided they keep theirs as well.
            d->SetCodempresa(sessaoAtual::codigoFilial());
            d->SetTipodocto(QStringLiteral("51"));
            d->SetCoddocto(CodPedidoNovo);
        }
        return lista;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao importar o documento kit do DAV.\r") + MensagemDe(e)
                        + QLatin1Char('\r') + NomeClasseDe(e));
    }
}

// Asks the database rather than the sale, which may not hold every item. FInsereItensKit numbers
// its components upward from this value.
int TKitsDocumentoDigEmNf::ultimoIdItem() const
{
    return TPedidoiDaoImpl(m_.Conexao())
        .UltimoIdItemDaNota(sessaoAtual::codigoFilial(), m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed());
}

// Works the total out again with the discounts now on the form and writes it to ValorTotal with
// two decimals. A discount field that does not read as a number counts as 0.
void TKitsDocumentoDigEmNf::recalculaTotal()
{
    IVisaoDigEmNf& v = m_.Visao();
    const double total = m_.ValorDocumento().PII_CalculaValorPedidoQ(
        sessaoAtual::codigoFilial(), QStringLiteral("51"), v.Texto(QStringLiteral("CodPedido")).trimmed(), true,
        formatoBR::lerNumero(v.Texto(QStringLiteral("DescontoPerc"))).value_or(0),
        formatoBR::lerNumero(v.Texto(QStringLiteral("DescontoVlr"))).value_or(0), 0, 0, 0, 0, QString(), 0, false);
    v.DefinirTexto(QStringLiteral("ValorTotal"), formatoBR::numero(FArredondaFormato(2, total), 2));
}

// Inserts the kit registered under product code CodKit. Returns false, with nothing written, for a
// blank code, a product without a kit, a kit with a registration error, or a dialog that brings
// back no items. Throws when a write fails.
bool TKitsDocumentoDigEmNf::FInsereItensKit(const QString& CodKit, bool GravaLog)
{
    if (CodKit.trimmed().isEmpty())
        return false;
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    std::unique_ptr<TKitcab> kit =
        TKitcabDao(cn, TItemBO::getInstancia(cn, sessaoAtual::codigoFilial())).RetornaKitPorProduto(CodKit.trimmed());
    if (!kit)
        return false;
    // Checked before the dialog opens, so the user does not fill in a kit that would be refused
    // afterwards.
    if (kit->GetItens() && FKitCadastroInvalido(*kit->GetItens())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Existe(m) item(ns) com erro no cadastro desse kit. \rAcesse a "
                                                   "rotina de manutenção de kit e faça essa correção."));
        return false;
    }
    IDialogosDigEmNf::TAberturaKit a;
    a.CodKit = CodKit.trimmed();
    a.Venda = m_.VendaNF().VendaAtual().get();
    a.TipoVenda = v.Texto(QStringLiteral("TipoVenda")).trimmed();
    a.CodPedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    a.CfopCabecalho2 = v.Texto(QStringLiteral("CFOPCabec2")).trimmed();
    a.CfopCabecalho = v.Texto(QStringLiteral("CFOPCabec")).trimmed();
    a.CodOperacao = v.Texto(QStringLiteral("CodOper")).trimmed();
    a.CodCliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    // The dialog works on the kit itself as well as returning the items: the price, discount and
    // surcharge used below are read from kit after this call.
    const std::shared_ptr<TColItens> itens = TMotorDigEmNf::Dialogos().DetalhamentoDeKit(kit, a);
    // Set before the result is tested, so the item option is "I" even when the dialog was
    // cancelled.
    m_.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    if (!itens || itens->Count() == 0)
        return false;

    // Taken once for the whole kit: the components and the kit line must share this number, as
    // later changes and deletions find them by it.
    const int sequencial = FProximoSequencialKit();
    std::unique_ptr<TDocumentokit> documento = FCriaDocumentoKit(*kit, sequencial);
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = a.CodPedido;
    try {
        // Components and kit line are written together. A row that cannot be written is turned
        // into an exception, so the run stops there and does not go on with half a kit.
        cn->ExecutarEmTransacao([&] {
            // Read inside the transaction and raised before each use: with 7 as the last id, three
            // components get 8, 9 and 10.
            int id = ultimoIdItem();
            TItemBO* bo = TItemBO::getInstancia(cn, filial);
            for (const auto& item : itens->Itens()) {
                if (m_.VendaNF().VendaAtual())
                    item->SetVenda(m_.VendaNF().VendaAtual().get());
                // The sequence and id go on the item before it is converted. The id is not set on
                // the row again below, yet gravaSeriaisELotes reads it from there.
                item->SetSequencialKit(sequencial);
                item->SetIdItem(++id);
                std::unique_ptr<TPedidoi> linha = bo->ConvertePedidoi(*item);
                // The components belong to the document on the form.
                linha->SetCodempresa(filial);
                linha->SetTipopedido(QStringLiteral("51"));
                linha->SetCodpedido(pedido);
                linha->SetCodcliente(a.CodCliente);
                linha->SetIdSeqKit(sequencial);
                // In a kit with a surcharge, the component's surcharge is folded into the unit
                // price of the row: 10.00 with 1.50 is stored as 11.50 with 0. Only the row
                // changes; the item that joins the sale keeps the two figures apart.
                if (kit->GetVlracrescimo() > 0) {
                    linha->SetPrecounit(linha->GetPrecounit() + linha->GetAcrescimovlr());
                    linha->SetAcrescimovlr(0);
                }
                if (!TPedidoiDaoImpl(cn).Inserir(*linha))
                    throw Exception(QStringLiteral("Não foi possível gravar o item ") + linha->GetCodprod()
                                    + QStringLiteral(" do kit."));
                if (GravaLog)
                    kitsDocumentoDetalhe::auditaItem(cn, *linha, QStringLiteral("I"));
                gravaSeriaisELotes(*item, *linha, false);
            }
            if (!TDocumentokitDao(cn).Insere(*documento))
                throw Exception(QStringLiteral("Não foi possível gravar o kit ") + kit->GetCodprod()
                                + QStringLiteral(" do documento."));
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao inserir os itens de kit.\r") + MensagemDe(e)
                        + QLatin1Char('\r') + NomeClasseDe(e));
    }
    // Only once the run is kept do the items and the kit line join the sale.
    if (m_.VendaNF().VendaAtual()) {
        // A sale may come without its lists, so each is created on first use.
        if (!m_.VendaNF().VendaAtual()->vItens)
            m_.VendaNF().VendaAtual()->vItens = std::make_shared<TColItens>(m_.VendaNF().VendaAtual().get());
        for (const auto& item : itens->Itens())
            m_.VendaNF().VendaAtual()->vItens->Adiciona(item);
        if (!m_.VendaNF().VendaAtual()->vDocumentosKit)
            m_.VendaNF().VendaAtual()->vDocumentosKit = std::make_shared<TColDocumentokit>();
        // The move leaves documento empty, so it must come after the insert above, which still
        // reads it.
        m_.VendaNF().VendaAtual()->vDocumentosKit->Add(std::move(documento));
    }
    m_.GravacaoCab().FMontaSqlPedidoI(filial, QStringLiteral("51"), CodPedido(pedido), {}, {}, {});
    m_.Itens().PExecutaOpcaoItem();
    recalculaTotal();
    return true;
}

// Stores the serial numbers and lots of one component. Each kind needs the billing parameter and
// the product's own flag switched on. Linha must already carry the document number and the item
// id, as both are taken from it. Alteracao tells that the item may have lots stored from before.
void TKitsDocumentoDigEmNf::gravaSeriaisELotes(const TItem& Item, const TPedidoi& Linha, bool Alteracao)
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    const bool controlaSerie = parafat && ativo(parafat->GetControleserie());
    // Lots need two parameters at once: lot control itself and the taking of lots at the sale.
    const bool controlaLote = parafat && ativo(parafat->GetControlelote()) && ativo(parafat->GetBaixarlotenavenda());
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = Linha.GetCodpedido();
    const int id = Linha.GetId_Item();
    const TProduto* produto = Item.GetProduto().get();
    const IVariacaoEstoque* variacao = Item.GetEstoqueVariacao().get();
    if (controlaSerie && produto && ativo(produto->GetControleserie())) {
        if (variacao) {
            // Starts a new selection, so the serials of the component handled before are not
            // stored under this one.
            m_.SeriaisSel().emplace();
            for (const QString& s : variacao->Series())
                m_.SeriaisSel()->append({s, {}, id, 0});
        }
        m_.GravacaoItem().PGravaSeriaisItem(filial, m_.GravacaoCab().TipoMovSerieOperacao(), IdItem(0), IdItem(id),
                                            CodProd(Linha.GetCodprod()), CodPedido(pedido));
    }
    if (controlaLote && produto && ativo(produto->GetControlelote()) && variacao) {
        // The old lots go first, so that those chosen now replace them and are not added to them.
        if (Alteracao)
            m_.RegrasItem().Lotes().PExcluiLotes(Linha.GetCodprod(), id);
        TEscolhaLotesDigEmNf& lotes = m_.RegrasItem().EscolhaLotes();
        // The temporary lot table is shared by the whole form. It is closed and created anew for
        // each component, so that it holds this component's lots alone when PGravaLotes is called.
        m_.MvLotesTmp().Close();
        m_.MvLotesTmp().CreateDataSet();
        // A lot that names no supplier is entered under supplier code "000000".
        for (const IVariacaoEstoque::TLoteItem& l : variacao->Lotes())
            lotes.PIncluiLoteTmp(filial, QStringLiteral("51"), m_.Cabecalho().TpOperacaoAtual(), pedido,
                                 Linha.GetCodprod(), l.Codlote, {}, {}, pedido,
                                 l.Codfornec.isEmpty() ? QStringLiteral("000000") : l.Codfornec, l.Quantidade, id, 0);
        m_.RegrasItem().Lotes().PGravaLotes(Linha.GetCodprod(), id, 0);
    }
}

// Opens a kit already in the document and stores what the user changes. Returns false for sequence
// 0, without a current sale, when the kit line or its registered kit is not found, or when the
// dialog brings back nothing. Throws when a write fails.
bool TKitsDocumentoDigEmNf::FAlteraKit(int IdSeqKit, bool GravaLog)
{
    if (IdSeqKit == 0 || !m_.VendaNF().VendaAtual())
        return false;
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    // The kit line of that sequence: the sale's, else the stored one.
    if (!m_.VendaNF().VendaAtual()->vDocumentosKit)
        m_.VendaNF().VendaAtual()->vDocumentosKit = std::make_shared<TColDocumentokit>();
    TDocumentokit* entrada = nullptr;
    for (TDocumentokit* d : m_.VendaNF().VendaAtual()->vDocumentosKit->Itens())
        if (d->GetIdseqkit() == IdSeqKit)
            entrada = d;
    if (!entrada) {
        auto lidas = TDocumentokitDao(cn).RetornaDocumentosKit(
            TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :E AND TIPODOCTO = '51' AND CODDOCTO = :D AND IDSEQKIT = :S"),
                         {{QStringLiteral("E"), filial}, {QStringLiteral("D"), pedido}, {QStringLiteral("S"), IdSeqKit}}));
        if (!lidas || lidas->Count() == 0)
            return false;
        // The line is copied because lidas and what it holds end with this block. From here on
        // entrada points into the sale's own list, so assigning to it at the end updates the sale.
        m_.VendaNF().VendaAtual()->vDocumentosKit->Add(std::make_unique<TDocumentokit>(*lidas->GetItem(0)));
        entrada =
            m_.VendaNF().VendaAtual()->vDocumentosKit->GetItem(m_.VendaNF().VendaAtual()->vDocumentosKit->Count() - 1);
    }
    std::unique_ptr<TKitcab> kit = TKitcabDao(cn, TItemBO::getInstancia(cn, filial)).RetornaKit(entrada->GetId_kit());
    if (!kit)
        return false;
    // The registered kit gives the composition, but the figures must be those of this document, so
    // the dialog opens with what was sold and not with the registered values.
    kit->SetQuantidade(entrada->GetQuantidade());
    kit->SetPcounitario(entrada->GetPcounitario());
    kit->SetVlrdesconto(entrada->GetVlrdesconto());
    kit->SetVlracrescimo(entrada->GetVlracrescimo());
    kit->SetIdseqkit(IdSeqKit);

    // The kit's items as the document holds them; a component sold in a
    // grade keeps it.
    QList<std::shared_ptr<TItem>> doKit;
    // Shared pointers keep these items alive to the end of the method, which the plain pointers in
    // novos rely on.
    if (m_.VendaNF().VendaAtual()->vItens)
        for (const auto& item : m_.VendaNF().VendaAtual()->vItens->Itens())
            if (item->GetSequencialKit() == IdSeqKit)
                doKit.append(item);
    // Items and registered components are paired by position, the first with the first and so on,
    // not by product code, so both lists must stand in the same order.
    for (int i = 0; i < doKit.size(); ++i) {
        const TItem* item = doKit.at(i).get();
        const TProduto* produto = item->GetProduto().get();
        TKititem* componente = kit->GetItens() ? kit->GetItens()->GetItem(i) : nullptr;
        if (componente && item->GetEstoqueVariacao() && produto && (produto->GetGrade() == 1 || produto->GetGrade() == 3))
            componente->SetCodgrade(item->GetEstoqueVariacao()->Codgrade());
    }
    const bool deCupom = m_.FImportadoDeCupom() || m_.GravacaoCab().FImportadoDeCupomSat();
    const bool deDav = m_.FVerificaUtilizacaoDAV() || m_.FImportadoDeDAV();
    IDialogosDigEmNf::TAberturaKit a;
    a.CodKit = kit->GetCodprod();
    a.Venda = m_.VendaNF().VendaAtual().get();
    a.OrigemDav = deDav;
    a.OrigemCupom = deCupom;
    // A kit that came from a DAV or from a coupon is opened with changes blocked.
    a.BloqueiaAlteracao = deDav || deCupom;
    a.Modo = QStringLiteral("A");
    a.TipoVenda = v.Texto(QStringLiteral("TipoVenda")).trimmed();
    a.CodPedido = pedido;

    a.SequencialKit = IdSeqKit;
    a.CfopCabecalho2 = v.Texto(QStringLiteral("CFOPCabec2")).trimmed();
    a.CfopCabecalho = v.Texto(QStringLiteral("CFOPCabec")).trimmed();
    a.CodOperacao = v.Texto(QStringLiteral("CodOper")).trimmed();
    a.Quantidade = entrada->GetQuantidade();
    a.CodCliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
    std::shared_ptr<TColItens> itens;
    {
        // The dialog gets the kit's items as a list of their own; the
        // sale's list takes them back afterwards, in their order.
        TColItens atuais(nullptr);
        for (const auto& item : doKit)
            atuais.Adiciona(item);
        // Points to a local list, so it is good only while the dialog runs.
        a.Itens = &atuais;
        // The relinking sits in a destructor so that it happens on every way out of the block,
        // also when the dialog throws.
        struct TReligaItens {
            TColItens* Lista;
            ~TReligaItens()
            {
                if (!Lista)
                    return;
                // Walks a copy, since Remove alters the list itself. The copy's shared pointers
                // also keep each item alive between being removed and being added again.
                const QList<std::shared_ptr<TItem>> todos = Lista->Itens();
                for (const auto& i : todos)
                    Lista->Remove(i.get());
                for (const auto& i : todos)
                    Lista->Adiciona(i);
            }
        } religa{m_.VendaNF().VendaAtual()->vItens.get()};
        itens = TMotorDigEmNf::Dialogos().DetalhamentoDeKit(kit, a);
    }
    if (!itens || itens->Count() == 0)
        return false;
    // The new figures go into a copy. The sale's line keeps the old ones until the transaction has
    // succeeded, so a failure leaves it as it was.
    TDocumentokit novo = *entrada;
    novo.SetQuantidade(kit->GetQuantidade());
    novo.SetPcounitario(kit->GetPcounitario());
    novo.SetVlrdesconto(kit->GetVlrdesconto());
    novo.SetVlracrescimo(kit->GetVlracrescimo());

    const bool atualizaEstoque = m_.CdOperc() && ativo(m_.CdOperc()->GetAtualest());
    // What the document's items take once the run is kept.
    struct TNovoValor {
        TItem* Item;
        double Quantidade, Preco, Desconto, Acrescimo;
    };
    // Filled during the transaction and applied after it, for the same reason as the copy in novo.
    // For a coupon it stays empty, and the sale's items keep their figures.
    QList<TNovoValor> novos;
    try {
        cn->ExecutarEmTransacao([&] {
            TItemBO* bo = TItemBO::getInstancia(cn, filial);
            for (const auto& devolvido : itens->Itens()) {
                devolvido->SetVenda(m_.VendaNF().VendaAtual().get());
                devolvido->SetAlterado(true);
                // Returned items are matched to the document's by product code, as the dialog may
                // hand back other objects than those it was given.
                const QString codProd = TProduto::CodprodDe(devolvido->GetProduto().get());
                for (const auto& doc : doKit) {
                    if (TProduto::CodprodDe(doc->GetProduto().get()) != codProd)
                        continue;
                    const TProduto* produto = doc->GetProduto().get();
                    // For a coupon, a product with serial control gets the document's quantity
                    // back, whatever the dialog returned.
                    if (deCupom) {
                        if (produto && ativo(produto->GetControleserie()))
                            devolvido->SetQuantidade(doc->GetQuantidade());
                    } else {
                        novos.append({doc.get(), devolvido->GetQuantidade(), devolvido->GetPrecoVenda(),
                                      devolvido->GetDesconto(), devolvido->GetAcrescimo()});
                    }
                    // The item takes the id it already has in the document, so that the update
                    // reaches the stored row.
                    devolvido->SetIdItem(doc->GetIdItem());
                }
                devolvido->SetSequencialKit(IdSeqKit);
                std::unique_ptr<TPedidoi> linha = bo->ConvertePedidoi(*devolvido);
                linha->SetCodempresa(filial);
                linha->SetTipopedido(QStringLiteral("51"));
                linha->SetCodpedido(pedido);
                linha->SetCodcliente(a.CodCliente);
                linha->SetIdSeqKit(IdSeqKit);
                // Same folding of the surcharge into the price as on insertion, decided here by
                // the surcharge the dialog left on the kit.
                if (novo.GetVlracrescimo() > 0) {
                    linha->SetPrecounit(linha->GetPrecounit() + linha->GetAcrescimovlr());
                    linha->SetAcrescimovlr(0);
                }
                // The stored row keeps its place in the document.
                for (const TPedidoi& gravada : m_.PedidoI())
                    if (gravada.GetId_Item() == linha->GetId_Item() && gravada.GetCodprod() == linha->GetCodprod())
                        linha->SetSequencia(gravada.GetSequencia());
                if (!TPedidoiDaoImpl(cn).AtualizarIncluindoGrade(*linha))
                    throw Exception(QStringLiteral("Não foi possível alterar o item ") + linha->GetCodprod()
                                    + QStringLiteral(" do kit."));
                if (GravaLog)
                    kitsDocumentoDetalhe::auditaItem(cn, *linha, QStringLiteral("A"));
                // Serials and lots are rewritten only when the operation updates the stock, and
                // not at all for a kit that came from a coupon.
                if (!deCupom && atualizaEstoque)
                    gravaSeriaisELotes(*devolvido, *linha, true);
            }
            if (!TDocumentokitDao(cn).Atualiza(novo))
                throw Exception(QStringLiteral("Não foi possível alterar o kit ") + kit->GetCodprod()
                                + QStringLiteral(" do documento."));
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema na alteração do kit.\r") + MensagemDe(e)
                        + QLatin1Char('\r') + NomeClasseDe(e));
    }
    // The transaction has held, so the sale may now take the new figures.
    for (const TNovoValor& n : novos) {
        n.Item->SetQuantidade(n.Quantidade);
        n.Item->SetPrecoVenda(n.Preco);
        n.Item->SetDesconto(n.Desconto);
        n.Item->SetAcrescimo(n.Acrescimo);
    }
    *entrada = novo;
    m_.GravacaoCab().FMontaSqlPedidoI(filial, QStringLiteral("51"), CodPedido(pedido), {}, {}, {});
    recalculaTotal();
    return true;
}

// Deletes the whole kit that a component belongs to, after asking. It starts from the rows in
// PedidoI, so it also works without a current sale. Returns false for sequence 0, when no row has
// the sequence, or when the user declines; throws when the deletion fails.
bool TKitsDocumentoDigEmNf::FExcluiKit(int IdSeqKit, bool GravaLog)
{
    if (IdSeqKit == 0)
        return false;
    (void)GravaLog;  // the deletion of each item writes its own audit row
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    // Copies of the rows, so the deletion below does not depend on PedidoI staying unchanged
    // meanwhile.
    QList<TPedidoi> componentes;
    for (const TPedidoi& linha : m_.PedidoI())
        if (linha.GetIdSeqKit() == IdSeqKit)
            componentes.append(linha);
    if (componentes.isEmpty())
        return false;
    const auto linhas = TDocumentokitDao(cn).RetornaDocumentosKit(
        TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :E AND TIPODOCTO = '51' AND CODDOCTO = :D AND IDSEQKIT = :S"),
                     {{QStringLiteral("E"), filial}, {QStringLiteral("D"), pedido}, {QStringLiteral("S"), IdSeqKit}}));
    // Without a stored kit line idKit is 0: the question then names the first component's product
    // in place of the kit's, and there is no kit line to delete.
    const int idKit = linhas && linhas->Count() > 0 ? linhas->GetItem(0)->GetId_kit() : 0;
    const auto kit = idKit > 0 ? TKitcabDao(cn, TItemBO::getInstancia(cn, filial)).RetornaKit(idKit) : nullptr;
    const QString codKit = kit ? kit->GetCodprod() : componentes.first().GetCodprod();
    if (!TMessageUtil::Perguntar(QStringLiteral("Esse item pertence ao kit \"") + codKit
                                 + QStringLiteral("\". Ao excluir esse item os outros itens desse kit também serão "
                                                  "excluídos.\rDeseja excluir o kit completo?"))) {
        // The user declined, so the item panel is put back as it was being used: to consultation
        // if the grid has the focus or an item is selected, otherwise to the current item option.
        if (v.Focado() == QLatin1String("GridPedidoI") || m_.Quadro().ItemSelecionado())
            m_.Itens().VoltaConsItem();
        else
            m_.Itens().PExecutaOpcaoItem();
        m_.GravacaoCab().FMontaSqlPedidoI(filial, QStringLiteral("51"), CodPedido(pedido), {}, {}, {});
        return false;
    }
    // An operation of type "A", or one marked as a sales return, has its items deleted under "06";
    // the others under "51".
    const bool entrada = m_.CdOperc() && (m_.CdOperc()->GetTpoperacao().trimmed() == QLatin1String("A")
                                        || ativo(m_.CdOperc()->GetDevvenda()));
    try {
        cn->ExecutarEmTransacao([&] {
            for (const TPedidoi& linha : componentes) {
                // Each component's item and lots are deleted in the same transaction as the kit
                // line, so none is left behind without the others.
                m_.Exclusao().excluiItem(linha, entrada ? QStringLiteral("06") : QStringLiteral("51"));
                m_.RegrasItem().Lotes().PExcluiLotes(linha.GetCodprod(), linha.GetId_Item());
            }
            if (idKit > 0)
                TDocumentokitDao(cn).Exclui(filial, QStringLiteral("51"), pedido, IdSeqKit, idKit);
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao excluir o kit selecionado.\r") + MensagemDe(e)
                        + QLatin1Char('\r') + NomeClasseDe(e));
    }
    if (m_.VendaNF().VendaAtual()) {
        // Both lists are walked from the end, because a removal shifts what follows: after taking
        // out index 1, the old index 2 becomes 1 and a forward loop would skip it.
        if (m_.VendaNF().VendaAtual()->vDocumentosKit)
            for (int i = m_.VendaNF().VendaAtual()->vDocumentosKit->Count() - 1; i >= 0; --i)
                if (m_.VendaNF().VendaAtual()->vDocumentosKit->GetItem(i)->GetIdseqkit() == IdSeqKit)
                    m_.VendaNF().VendaAtual()->vDocumentosKit->Remove(i);
        if (m_.VendaNF().VendaAtual()->vItens)
            for (int i = m_.VendaNF().VendaAtual()->vItens->Count() - 1; i >= 0; --i) {
                TItem* item = m_.VendaNF().VendaAtual()->vItens->GetItem(i);
                if (item->GetSequencialKit() == IdSeqKit)
                    m_.VendaNF().VendaAtual()->vItens->Remove(item);
            }
    }
    // The rows leave the list by hand here, where insertion and change call FMontaSqlPedidoI
    // instead. It must come after the loops above, which use the copies.
    m_.PedidoI().removeIf([IdSeqKit](const TPedidoi& L) { return L.GetIdSeqKit() == IdSeqKit; });
    recalculaTotal();
    // Deleting the kit may have emptied the document, which then follows the path for a document
    // without items; otherwise the item entry is cancelled as if its button had been pressed.
    if (m_.Servicos().FPedidoSemItens())
        m_.Exclusao().semItens();
    else
        v.Clicar(QStringLiteral("BtCancelItem"));
    return true;
}
