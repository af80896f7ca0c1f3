/*
 * Reads and writes PEDIDOI rows and joins to loaded items the objects and texts kept elsewhere.
 * Full reads go through completar, which attaches the product, grouping product and previous
 * branch and takes descriptions from PRDNCAD; list reads gather the rows first and complete them
 * afterwards. RetornaLinhas and the small query methods skip that step and answer plain rows or
 * single values. Writes of a whole item use the column mapping, while direct statements change
 * chosen columns. Some statements use only part of the key, so check which rows a condition can
 * reach before changing it.
 */
#include "model/pedidos/itens/pedidoi_dao.h"
#include "core/db/params.h"
#include "core/db/field.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_direto.h"
#include "model/produto/precos/precofilial_dao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QHash>

namespace {

const char* const kDaoPedidoi = "TPedidoiDaoImpl";

// Builds the WHERE of one item by its key. Codgrade is a pointer so that "no grade condition"
// (nullptr) stays apart from an empty grade, which is compared like any other value.
TCondicaoSQL chaveItem(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                   const QString& Codprod, const QString* Codgrade, int Sequencia, int Id_Item)
{
    TCondicaoSQL c(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                  "AND CODPROD = :CODPROD AND SEQUENCIA = :SEQUENCIA AND ID_ITEM = :ID_ITEM"),
                   {{QStringLiteral("CODEMPRESA"), Codempresa},
                    {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                    {QStringLiteral("CODPEDIDO"), Codpedido},
                    {QStringLiteral("CODPROD"), Codprod},
                    {QStringLiteral("SEQUENCIA"), Sequencia},
                    {QStringLiteral("ID_ITEM"), Id_Item}});
    if (Codgrade) {
        c.Texto += QStringLiteral(" AND CODGRADE = :CODGRADE");
        c.Parametros.append({QStringLiteral("CODGRADE"), *Codgrade});
    }
    return c;
}

// Judges by the first letter alone, capital P or S: "P10" passes, "p10" and "10" do not. A
// registered code may start that way too, so completar also asks for an empty description before
// it relies on this.
bool codigoNaoCadastrado(const QString& Codigo)
{
    return Codigo.startsWith(QLatin1Char('P')) || Codigo.startsWith(QLatin1Char('S'));
}

}  // namespace

// The lookups an item's objects come from, made with the DAO.
struct TPedidoiDaoImpl::Relacionados {
    explicit Relacionados(TSQLConnection* c) : produtos(c), filiais(c) {}
    TProdutoDaoImpl produtos;
    TFiliaisDao filiais;
};

// The seven key columns given here feed Chave(), from which atualizar builds its WHERE and its
// list of columns left alone. chaveItem spells out the same seven by hand, so a change to the key
// has to be made in both places.
TPedidoiDaoImpl::TPedidoiDaoImpl(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOI"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("SEQUENCIA"),
                  QStringLiteral("ID_ITEM")}),
      conexao_(Conexao)
{
}

// Defined here, after Relacionados, because destroying the object relacionados_ owns needs its
// complete type.
TPedidoiDaoImpl::~TPedidoiDaoImpl() = default;

// Fills in what the row only names by code, then the free description, and hands the same item
// back. With LinhasPrdncad false, the description lines of an unregistered product are not read
// from PRDNCAD.
std::unique_ptr<TPedidoi> TPedidoiDaoImpl::completar(std::unique_ptr<TPedidoi> Item, bool LinhasPrdncad)
{
    // Created with the first item that needs it and kept for the next ones, so a DAO used only for
    // writing does not build the two lookups.
    if (!relacionados_)
        relacionados_ = std::make_unique<Relacionados>(conexao_);
    TPedidoi& i = *Item;
    // The codes as the row held them: a product no longer registered keeps
    // its code for the next write.
    const QString codprod = i.GetCodprod();
    const QString agrupado = i.GetCodprodagrupado();
    const QString filialAnt = i.GetCodempresapedidoant();
    // An empty code skips its lookup, and the item keeps the empty object its constructor gave it.
    // The code getters and the test below allow for a null object left by a lookup.
    if (!codprod.isEmpty())
        i.SetProduto(relacionados_->produtos.RetornaProduto(codprod, i.GetCodempresa(), true, true));
    if (!agrupado.isEmpty())
        i.SetProdutoAgrupado(relacionados_->produtos.RetornaProduto(agrupado));
    if (!filialAnt.isEmpty())
        i.SetFilialPedidoAnt(relacionados_->filiais.Busca(filialAnt));
    // The description is searched by the code the row held, read before the product was attached,
    // and not by whatever code the attached product answers.
    if (i.GetProduto() && !codprod.isEmpty()) {
        i.SetDescricaoLivre(
            RetornaDescricaoLivre(i.GetCodempresa(), i.GetTipopedido(), i.GetCodpedido(), codprod, i.GetId_Item()));
        TProduto& p = *i.GetProduto();
        // Only a product that came without a description and whose code has the unregistered form
        // takes its texts from PRDNCAD, so a registered description is not overwritten. The three
        // indexes are valid even when no row exists, because RetornaLinhasPrdncad returns three
        // strings in that case too.
        if (LinhasPrdncad && p.GetDescricao().isEmpty() && codigoNaoCadastrado(codprod)) {
            const QStringList linhas =
                RetornaLinhasPrdncad(i.GetCodempresa(), i.GetTipopedido(), i.GetCodpedido(), codprod, i.GetId_Item());
            p.SetDescricao(linhas[0]);
            p.SetDescricao2(linhas[1]);
            p.SetDescricao3(linhas[2]);
        }
    }
    return Item;
}

// Maps the row Query stands on and completes it at once, so the related reads run while the caller
// still has its query open; the list methods read all their rows first instead.
std::unique_ptr<TPedidoi> TPedidoiDaoImpl::MapeiaItem(TSQLQuery& Query)
{
    return completar(Ler(Query));
}

// Loads complete items in three steps: read the bare rows, preload what their products need, then
// complete each row in the order read. An empty result is nullptr and not an empty list, so
// callers have to test the pointer.
std::unique_ptr<TColPedidoi> TPedidoiDaoImpl::RetornaItens(const TCondicaoSQL& Where, const QString& Ordem)
{
    // The rows the items share (the products' detail, their NCMs) are read
    // once for the whole list.
    TCacheExecucao leituras;
    auto lista = std::make_unique<TColPedidoi>();
    std::vector<std::unique_ptr<TPedidoi>> lidos;
    Selecionar(Where, Ordem, [&](const db::TLeitorModelo& l) {
        lidos.emplace_back(l.Novo<TPedidoi>());
        return true;
    });
    // The related reads run once the selection is closed; inside a run the
    // per-product rows of all the items are read first, a statement for
    // many products.
    QStringList codigos;
    for (const auto& item : lidos)
        codigos << item->GetCodprod();
    TCSOSNPorProdutoDAO(conexao_).PreCarregar(codigos);
    // The product preload takes one branch at a time, so the distinct branches are gathered first:
    // items of "01", "02" and "01" give two preloads, each with the codes of all the items.
    QStringList empresas;
    for (const auto& item : lidos)
        if (!empresas.contains(item->GetCodempresa()))
            empresas << item->GetCodempresa();
    if (!relacionados_)
        relacionados_ = std::make_unique<Relacionados>(conexao_);
    for (const QString& empresa : std::as_const(empresas))
        relacionados_->produtos.PreCarregar(codigos, empresa, true);
    for (auto& item : lidos)
        lista->Add(completar(std::move(item)));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Answers the rows as values without calling completar, so the getters fall back to the stored
// codes. Only the free description is added, with one PRDNCAD query per distinct order instead of
// one per row. No rows gives an empty list here, unlike RetornaItens.
QList<TPedidoi> TPedidoiDaoImpl::RetornaLinhas(const TCondicaoSQL& Where, const QString& Ordem)
{
    QList<TPedidoi> linhas;
    Selecionar(Where, Ordem, [&](const db::TLeitorModelo& l) {
        const std::unique_ptr<TPedidoi> item(l.Novo<TPedidoi>());
        // The copy shares the empty product, grouping product and branch the mapped item was made
        // with; the shared pointers keep them alive after item is gone.
        linhas.append(*item);
        return true;
    });
    // The free descriptions, read once per order the rows belong to.
    QHash<QString, QHash<QString, QString>> livres;  // by order, then by product and item
    // The bar keeps neighbouring codes apart: without it "1" and "23" would give the same key as
    // "12" and "3".
    const auto chavePedido = [](const QString& Empresa, const QString& Tipo, const QString& Pedido) {
        return Empresa + QLatin1Char('|') + Tipo + QLatin1Char('|') + Pedido;
    };
    const auto chaveItem = [](const QString& CodProd, int IdItem) {
        return CodProd + QLatin1Char('|') + QString::number(IdItem);
    };
    for (TPedidoi& i : linhas) {
        const QString pedido = chavePedido(i.GetCodempresa(), i.GetTipopedido(), i.GetCodpedido());
        // livres[pedido] creates the order's entry before the query runs, so an order without
        // descriptions is remembered too and not asked for again. The reference stays good because
        // nothing else is inserted into livres while it is in use.
        if (!livres.contains(pedido)) {
            QHash<QString, QString>& doPedido = livres[pedido];
            TSQLQuery& q = Consulta(QStringLiteral("SELECT CODPROD, ID_ITEM, DESCLIVRE FROM PRDNCAD WHERE "
                                                   "CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                                   "CODPEDIDO = :PCODPEDIDO"),
                                    TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), i.GetCodempresa()},
                                                      {QStringLiteral("PTIPOPEDIDO"), i.GetTipopedido()},
                                                      {QStringLiteral("PCODPEDIDO"), i.GetCodpedido()}}));
            for (q.Open(); !q.Eof(); q.Next()) {
                const QString chave = chaveItem(q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                                                q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger());
                if (!doPedido.contains(chave))
                    doPedido.insert(chave, q.FieldByName(QStringLiteral("DESCLIVRE")).AsString());
            }
            q.Close();
        }
        if (!i.GetCodprod().isEmpty())
            i.SetDescricaoLivre(livres.value(pedido).value(chaveItem(i.GetCodprod(), i.GetId_Item())));
    }
    return linhas;
}

std::unique_ptr<TPedidoi> TPedidoiDaoImpl::RetornaItem(const TCondicaoSQL& Where)
{
    std::unique_ptr<TPedidoi> item = Primeiro(Where);
    return item ? completar(std::move(item)) : nullptr;
}

std::unique_ptr<TPedidoi> TPedidoiDaoImpl::RetornaItemChave(const QString& Codempresa, const QString& Tipopedido,
                                                            const QString& Codpedido, const QString& Codprod,
                                                            const QString& Codgrade, int Sequencia, int Id_Item)
{
    return RetornaItem(chaveItem(Codempresa, Tipopedido, Codpedido, Codprod, &Codgrade, Sequencia, Id_Item));
}

// The nullptr drops the grade from the condition, so the stored row of an item is still found
// after its grade changed in memory: stored as "0001", it is found while the item says "0002".
std::unique_ptr<TPedidoi> TPedidoiDaoImpl::RetornaItemSemGrade(const QString& Codempresa, const QString& Tipopedido,
                                                               const QString& Codpedido, const QString& Codprod,
                                                               int Sequencia, int Id_Item)
{
    return RetornaItem(chaveItem(Codempresa, Tipopedido, Codpedido, Codprod, nullptr, Sequencia, Id_Item));
}

// Takes the key from the item itself. GetCodprod answers the attached product's code when it has
// one, so the search follows that product and not the code last given to SetCodprod. nullptr means
// the item is not stored; a failure is raised again with a prefix before its cause.
std::unique_ptr<TPedidoi> TPedidoiDaoImpl::RetornaItemGravado(const TPedidoi& Item)
{
    try {
        return RetornaItemChave(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(), Item.GetCodprod(),
                                Item.GetCodgrade(), Item.GetSequencia(), Item.GetId_Item());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao retornar item de pedido.\r") + MensagemDe(e));
    }
}

// As RetornaItemGravado, but it also finds a row stored under another grade, which
// AtualizarIncluindoGrade can then bring up to date.
std::unique_ptr<TPedidoi> TPedidoiDaoImpl::RetornaItemGravadoSemGrade(const TPedidoi& Item)
{
    try {
        return RetornaItemSemGrade(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(), Item.GetCodprod(),
                                   Item.GetSequencia(), Item.GetId_Item());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao retornar item de pedido.\r") + MensagemDe(e));
    }
}

// Two paths share this entry. Modo 0 or less selects the order's own rows with the filters below;
// Modo 1 or more lists what is still left to return, and there SomenteValidos, FiltroExtra and
// Ordem have no effect. Both answer nullptr when no row remains.
std::unique_ptr<TColPedidoi> TPedidoiDaoImpl::RetornaItensPedido(const TPedidoc& Pedidoc, bool SomenteValidos,
                                                                 int Modo, const TCondicaoSQL& FiltroExtra,
                                                                 const QString& Ordem)
{
    try {
        if (Modo >= 1) {
            const QString filial =
                Pedidoc.GetFilial() ? Pedidoc.GetFilial()->GetCodempresa() : Pedidoc.GetCodempresa();
            return RetornaItensDevolucao(
                MontaSQLItensDevolucao(filial, Pedidoc.GetTipopedido(), Pedidoc.GetCodpedido(), Modo));
        }
        TCondicaoSQL c;
        // Either of two things hides cancelled rows: the caller's request for valid ones, or the
        // branch parameter UTILIZADAV equal to 1. A null CANCELADO counts as "N".
        const bool usaDav = TParametrosBO::getInstancia()
                                ->RetornaParaDivEmp(Pedidoc.GetCodempresa(), QStringLiteral("UTILIZADAV"))
                                ->GetCampoInteger()
                            == 1;
        if (SomenteValidos || usaDav)
            c.Texto += QStringLiteral("COALESCE(CANCELADO, 'N') = 'N' AND ");
        // Items without a positive price fall away only on this request. Each optional piece ends
        // in AND because the key condition always follows it.
        if (SomenteValidos)
            c.Texto += QStringLiteral("PRECOUNIT > 0 AND ");
        c.Texto += QStringLiteral("CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO");
        // This assignment replaces the whole parameter list, so the additions for the customer and
        // the extra filter have to come after it.
        c.Parametros = {{QStringLiteral("PCODEMPRESA"), Pedidoc.GetCodempresa()},
                        {QStringLiteral("PTIPOPEDIDO"), Pedidoc.GetTipopedido()},
                        {QStringLiteral("PCODPEDIDO"), Pedidoc.GetCodpedido()}};
        // A header without a customer object lists the order's items whatever their customer.
        if (Pedidoc.GetCliente()) {
            c.Texto += QStringLiteral(" AND CODCLIENTE = :PCODCLIENTE");
            c.Parametros.append({QStringLiteral("PCODCLIENTE"), Pedidoc.GetCliente()->GetCodcliente()});
        }
        // The parentheses hold a caller's OR together: "A = 1 OR B = 2" stays within the order
        // instead of widening the whole condition. Its parameter names must not repeat those
        // already used, such as PCODPEDIDO.
        if (!FiltroExtra.Texto.trimmed().isEmpty()) {
            c.Texto += QStringLiteral(" AND (") + FiltroExtra.Texto + QLatin1Char(')');
            c.Parametros += FiltroExtra.Parametros;
        }
        return RetornaItens(c, Ordem);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("\r") + MensagemDe(e));
    }
}

// Builds the query of what is left to return of each item: the quantity sold less the sum found in
// PEDIDOIDEVOLUCAO. Modo decides only how those return rows are matched to the order; the rest of
// the text and the parameters are the same for all modes.
TCondicaoSQL TPedidoiDaoImpl::MontaSQLItensDevolucao(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido, int Modo)
{
    // How a return row names the coupon sale it returns from: a fiscal-printer
    // coupon by its checkout (characters 3 and 4 of the complement) and
    // coupon number, an NFC-e by its series and the last six digits of its
    // number and the item's sequence, a SAT coupon by the order code itself.
    QString origem;
    switch (Modo) {
    case 1:
        // For example, COMPDOCTOORIGEM "AB07" and DOCTOORIGEM "001234" match the order code
        // "07001234".
        origem = QStringLiteral("\n  AND PEDIDOI.CODPEDIDO = SUBSTRING(PID.COMPDOCTOORIGEM FROM 3 FOR 2) || PID.DOCTOORIGEM");
        break;
    case 2:
        // For example, complement "001" and number "00012345" give "001" and "012345", so the
        // order code is "001012345". The sequence then ties the return to one line of the coupon.
        origem = QStringLiteral("\n  AND PEDIDOI.CODPEDIDO = PID.COMPDOCTOORIGEM || SUBSTRING(PID.DOCTOORIGEM FROM 3 FOR 6)"
                                "\n  AND PEDIDOI.SEQUENCIA = PID.ID_ITEMORIGEM");
        break;
    case 3:
        origem = QStringLiteral("\n  AND PEDIDOI.CODPEDIDO = PID.DOCTOORIGEM");
        break;
    default:
        break;
    }
    // COALESCE turns the null sum of an item never returned into 0: 5 sold and none returned
    // leaves 5, 2 returned leaves 3, and 5 returned leaves 0, which the outer WHERE drops. The
    // outer SELECT is needed because a column alias cannot be used in the WHERE of its own level.
    // PEDIDOI.* keeps the item's columns in the result, so Ler can map the row.
    return TCondicaoSQL(
        QStringLiteral("SELECT D.* FROM (\n"
                       "SELECT (PEDIDOI.QUANTIDADE - COALESCE((SELECT SUM(PID.QUANTIDADE) FROM PEDIDOIDEVOLUCAO PID\n"
                       "  WHERE PID.CODEMPRESA = PEDIDOI.CODEMPRESA AND PID.CODPROD = PEDIDOI.CODPROD\n"
                       "  AND PID.CODGRADE = PEDIDOI.CODGRADE")
            + origem
            + QStringLiteral("), 0)) AS QTDEDEVOL, PEDIDOI.*\n"
                             "FROM PEDIDOI\n"
                             "WHERE PEDIDOI.CODPEDIDO = :CODPEDIDO AND PEDIDOI.CODEMPRESA = :CODEMPRESA\n"
                             "  AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO) D\n"
                             "WHERE D.QTDEDEVOL > 0\n"
                             "ORDER BY D.SEQUENCIA, D.ID_ITEM"),
        {{QStringLiteral("CODPEDIDO"), Codpedido},
         {QStringLiteral("CODEMPRESA"), Codempresa},
         {QStringLiteral("TIPOPEDIDO"), Tipopedido}});
}

// Runs the query built by MontaSQLItensDevolucao and loads each item with the balance as its
// Quantidade: 5 sold with 2 returned loads as 3. Price and totals stay as the row holds them. Like
// RetornaItens, it answers nullptr when nothing is left.
std::unique_ptr<TColPedidoi> TPedidoiDaoImpl::RetornaItensDevolucao(const TCondicaoSQL& Sql)
{
    try {
        std::vector<std::unique_ptr<TPedidoi>> lidos;
        TSQLQuery& q = Consulta(Sql.Texto, Sql);
        q.Open();
        // The result of FindField is tested for null below, so a query without QTDEDEVOL loads the
        // stored quantity instead of failing.
        TField* saldo = q.FindField(QStringLiteral("QTDEDEVOL"));
        while (!q.Eof()) {
            std::unique_ptr<TPedidoi> item = Ler(q);
            // What is left to return is the quantity the new document may
            // take; the import reservation belongs to the coupon sale alone.
            item->SetQuantidade(saldo ? saldo->AsFloat() : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
            item->SetImportadoComReserva(false);
            item->SetID_ItemOrigImportacao(0);
            lidos.push_back(std::move(item));
            q.Next();
        }
        q.Close();
        if (lidos.empty())
            return nullptr;
        auto lista = std::make_unique<TColPedidoi>();
        // completar runs queries of its own, so it is called only after this one is closed. The
        // false keeps it from reading the PRDNCAD lines for unregistered products.
        for (auto& item : lidos)
            lista->Add(completar(std::move(item), false));
        return lista;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao preencher a lista de pedidos com as devoluções.\r")
                        + MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

// Returns true or fails through FalhaDeEscrita; it never returns false. The key has to be set
// beforehand, Id_Item included, since no id is drawn here; ProximoIdItem does that.
bool TPedidoiDaoImpl::Inserir(const TPedidoi& Item)
{
    try {
        InserirModelo(const_cast<TPedidoi*>(&Item));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoPedidoi, e);
    }
    return true;
}

// Writes the item's writable mapped columns, apart from the fixed ones gathered below, and answers
// the number of rows changed. ComGrade moves CODGRADE from the WHERE to the SET: an item holding
// "0002" then overwrites the row stored with "0001", while without it the search for "0002" does
// not find that row.
int TPedidoiDaoImpl::atualizar(const TPedidoi& Item, bool ComGrade)
{
    // The key and the kit sequence stay as inserted; the grade changes only
    // when the item is found by the rest of its key.
    QStringList fixas = Chave();
    fixas << QStringLiteral("IDSEQKIT");
    if (ComGrade)
        fixas.removeAll(QStringLiteral("CODGRADE"));
    // ID_ITEM goes into the SET and stays in the WHERE under the same parameter, so it is written
    // with the value the row was found by and does not change.
    fixas.removeAll(QStringLiteral("ID_ITEM"));
    QStringList sets;
    for (const db::ColunaModelo* c : Mapeamento().Gravaveis(Conexao(), Tabela())) {
        if (!fixas.contains(c->nomeMaiusculo))
            sets << c->nomeMaiusculo + QStringLiteral(" = :") + c->nomeMaiusculo;
    }
    // SEQUENCIA stays in the condition in both forms, so an item whose sequence was changed in
    // memory no longer finds its stored row.
    QStringList onde;
    for (const QString& k : Chave()) {
        if (!(ComGrade && k == QLatin1String("CODGRADE")))
            onde << k + QStringLiteral(" = :") + k;
    }
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PEDIDOI SET ") + sets.join(QStringLiteral(", "))
                            + QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND ")));
    // Values are bound from the item by parameter name, which is why each placeholder above is
    // spelled exactly as its column.
    db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Item);
    q.ExecSQL();
    return q.RowsAffected();
}

// False means that no row had the full key; it is not an error. There is no return after the
// catch, so the method relies on FalhaDeEscrita not returning.
bool TPedidoiDaoImpl::Atualizar(const TPedidoi& Item)
{
    try {
        return atualizar(Item, false) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoPedidoi, e);
    }
}

// For an item whose grade changed after it was stored: the row is found by the rest of the key and
// takes the item's grade. False when there is no such row.
bool TPedidoiDaoImpl::AtualizarIncluindoGrade(const TPedidoi& Item)
{
    try {
        return atualizar(Item, true) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoPedidoi, e);
    }
}

// Deletes the row with exactly this key, grade included, and answers false when there was none.
bool TPedidoiDaoImpl::ExcluirChave(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_Item)
{
    try {
        return ExcluirModelo(nullptr, chaveItem(Codempresa, Tipopedido, Codpedido, Codprod, &Codgrade, Sequencia, Id_Item))
               > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoPedidoi, e);
    }
}

// The key is the item's present one, so an item whose product, grade or sequence changed since it
// was stored does not match its row, and the answer is false.
bool TPedidoiDaoImpl::Excluir(const TPedidoi& Item)
{
    try {
        return ExcluirChave(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(), Item.GetCodprod(),
                            Item.GetCodgrade(), Item.GetSequencia(), Item.GetId_Item());
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoPedidoi, e);
    }
}

// Renumbers the order's items from 1 in the order of their present sequence, closing the gaps: 2,
// 5 and 9 become 1, 2 and 3. Cancelled items are numbered as well. SEQUENCIA is part of the key,
// so items already in memory keep the old number and may not match their rows until read again.
bool TPedidoiDaoImpl::AjustaSequenciaItensDAV(const QString& Codpedido, const QString& Codempresa,
                                             const QString& Tipopedido)
{
    try {
        struct Linha {
            QString codcliente;
            int idItem;
        };
        // The rows are read in full before the first update, because the updates change the very
        // column the selection is ordered by.
        std::vector<Linha> linhas;
        TSQLQuery& q = Consulta(QStringLiteral("SELECT CODCLIENTE, ID_ITEM FROM PEDIDOI WHERE CODPEDIDO = :CODPEDIDO "
                                               "AND CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                               "ORDER BY SEQUENCIA"),
                                TCondicaoSQL({}, {{QStringLiteral("CODPEDIDO"), Codpedido},
                                                  {QStringLiteral("CODEMPRESA"), Codempresa},
                                                  {QStringLiteral("TIPOPEDIDO"), Tipopedido}}));
        q.Open();
        while (!q.Eof()) {
            linhas.push_back({q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                              q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger()});
            q.Next();
        }
        q.Close();
        bool mudou = false;
        int sequencia = 1;
        for (const Linha& l : linhas) {
            // IS NOT DISTINCT FROM holds when both sides are null, where a plain = would not
            // match.
            TSQLQuery& u = Consulta(
                QStringLiteral("UPDATE PEDIDOI SET SEQUENCIA = :SEQUENCIA WHERE CODPEDIDO = :CODPEDIDO "
                               "AND CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                               "AND CODCLIENTE IS NOT DISTINCT FROM :CODCLIENTE AND ID_ITEM = :ID_ITEM"),
                TCondicaoSQL({}, {{QStringLiteral("SEQUENCIA"), sequencia++},
                                  {QStringLiteral("CODPEDIDO"), Codpedido},
                                  {QStringLiteral("CODEMPRESA"), Codempresa},
                                  {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                  {QStringLiteral("CODCLIENTE"), l.codcliente},
                                  {QStringLiteral("ID_ITEM"), l.idItem}}));
            u.ExecSQL();
            mudou = u.RowsAffected() > 0;
        }
        return mudou;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao ajustar a sequencia dos itens do DAV.\r") + MensagemDe(e)
                        + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

// The search is fixed to order type "55". The answer 0 stands for "not found", so test for it
// before using the result as an id.
int TPedidoiDaoImpl::RetornaIdItemDAV(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                                     const QString& Codgrade, int Sequencia)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT ID_ITEM FROM PEDIDOI WHERE TIPOPEDIDO = '55' "
                                               "AND CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO "
                                               "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND SEQUENCIA = :SEQUENCIA"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                                  {QStringLiteral("CODPEDIDO"), Codpedido},
                                                  {QStringLiteral("CODPROD"), Codprod},
                                                  {QStringLiteral("CODGRADE"), Codgrade},
                                                  {QStringLiteral("SEQUENCIA"), Sequencia}}));
        q.Open();
        const int id = q.Eof() ? 0 : q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger();
        q.Close();
        return id;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

// Adds up what other orders already hold of a product and grade against NumNF, matched through the
// header's CODPEDIDODEVOLUCAO. Codpedido is left out so that an order does not count its own
// quantity: with 2 in another order and 3 in this one, the answer is 2.
double TPedidoiDaoImpl::RetornaQuantidadeJaDevolvida(const QString& NumNF, const QString& Codprod,
                                                     const QString& Codgrade, const QString& Codpedido)
{
    try {
        // COALESCE is needed because a comparison with null is neither true nor false and would
        // drop the row. Headers marked "X" and items not marked "N" or null stay out of the sum.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT SUM(I.QUANTIDADE) AS QUANTIDADE FROM PEDIDOI I "
                                               "INNER JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA "
                                               "AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO "
                                               "WHERE C.CODPEDIDODEVOLUCAO = :NUMNF AND I.CODPROD = :CODPROD "
                                               "AND I.CODGRADE = :CODGRADE AND C.CODPEDIDO <> :CODPEDIDO "
                                               "AND COALESCE(C.FATURADO, '') <> 'X' "
                                               "AND COALESCE(I.CANCELADO, 'N') = 'N'"),
                                TCondicaoSQL({}, {{QStringLiteral("NUMNF"), NumNF},
                                                  {QStringLiteral("CODPROD"), Codprod},
                                                  {QStringLiteral("CODGRADE"), Codgrade},
                                                  {QStringLiteral("CODPEDIDO"), Codpedido}}));
        q.Open();
        const double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        q.Close();
        return quantidade;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Two ways to one answer. With a cache active, the first call reads all the PRDNCAD rows of the
// order and later calls look them up in memory; without one, each call queries a single item. Both
// give an empty text when there is no row.
QString TPedidoiDaoImpl::RetornaDescricaoLivre(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido, const QString& Codprod, int Id_Item)
{
    // Inside a run the free descriptions of the whole order are read once.
    if (TCacheExecucao::Ativo()) {
        // The cache entry is per order, so its key leaves out product and item. Those form the key
        // inside the hash, such as "A1|7" for product A1 and item 7, and the lookup after the fill
        // must build it the same way.
        const auto doPedido = TCacheExecucao::Obter<QHash<QString, QString>>(
            pedidoiDao::chaveDescricoesLivres(Codempresa, Tipopedido, Codpedido), [&] {
                auto lidas = std::make_shared<QHash<QString, QString>>();
                TSQLQuery& q = Consulta(QStringLiteral("SELECT CODPROD, ID_ITEM, DESCLIVRE FROM PRDNCAD WHERE "
                                                       "CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO "
                                                       "AND CODPEDIDO = :PCODPEDIDO"),
                                        TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                                          {QStringLiteral("PTIPOPEDIDO"), Tipopedido},
                                                          {QStringLiteral("PCODPEDIDO"), Codpedido}}));
                q.Open();
                for (; !q.Eof(); q.Next()) {
                    const QString chave = q.FieldByName(QStringLiteral("CODPROD")).AsString() + QLatin1Char('|')
                                          + QString::number(q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger());
                    // The first row of an item is the one a read by item answers.
                    if (!lidas->contains(chave))
                        lidas->insert(chave, q.FieldByName(QStringLiteral("DESCLIVRE")).AsString());
                }
                q.Close();
                // Handed out as const because the calls made during a run share this one hash.
                return std::shared_ptr<const QHash<QString, QString>>(std::move(lidas));
            });
        return doPedido->value(Codprod + QLatin1Char('|') + QString::number(Id_Item));
    }
    TSQLQuery& q = Consulta(QStringLiteral("SELECT DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA = :PCODEMPRESA "
                                           "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO "
                                           "AND CODPROD = :PCODPROD AND ID_ITEM = :PID_ITEM"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                              {QStringLiteral("PTIPOPEDIDO"), Tipopedido},
                                              {QStringLiteral("PCODPEDIDO"), Codpedido},
                                              {QStringLiteral("PCODPROD"), Codprod},
                                              {QStringLiteral("PID_ITEM"), Id_Item}}));
    q.Open();
    const QString texto = q.Eof() ? QString() : q.FieldByName(QStringLiteral("DESCLIVRE")).AsString();
    q.Close();
    return texto;
}

// Answers exactly three strings, for LINHA1 to LINHA3, left empty when there is no row; completar
// indexes them without checking the size.
QStringList TPedidoiDaoImpl::RetornaLinhasPrdncad(const QString& Codempresa, const QString& Tipopedido,
                                                  const QString& Codpedido, const QString& Codprod, int Id_Item)
{
    QStringList linhas{QString(), QString(), QString()};
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COALESCE(LINHA1, '') AS L1, COALESCE(LINHA2, '') AS L2, "
                                           "COALESCE(LINHA3, '') AS L3 FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                           "AND CODPROD = :CODPROD AND ID_ITEM = :IDITEM"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                              {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                              {QStringLiteral("CODPEDIDO"), Codpedido},
                                              {QStringLiteral("CODPROD"), Codprod},
                                              {QStringLiteral("IDITEM"), Id_Item}}));
    q.Open();
    if (!q.Eof()) {
        for (int i = 0; i < 3; ++i)
            linhas[i] = q.FieldByName(QStringLiteral("L%1").arg(i + 1)).AsString();
    }
    q.Close();
    return linhas;
}

// Without an ORDER BY, FIRST 1 takes an arbitrary one of several matching rows, so the answer is
// definite only when the product and grade occur once for the customer in the order. A missing row
// becomes 0 through QVariant::toInt.
int TPedidoiDaoImpl::RetornaIdItemProduto(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codcliente, const QString& Codpedido,
                                          const QString& Codprod, const QString& Codgrade)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 ID_ITEM FROM PEDIDOI WHERE "
                                            "CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                            "CODCLIENTE = :CLI AND CODPEDIDO = :P AND "
                                            "CODPROD = :PROD AND CODGRADE = :G"),
                             {{QStringLiteral("E"), Codempresa},
                              {QStringLiteral("T"), Tipopedido},
                              {QStringLiteral("P"), Codpedido},
                              {QStringLiteral("PROD"), Codprod},
                              {QStringLiteral("G"), Codgrade},
                              {QStringLiteral("CLI"), Codcliente}})
        .toInt();
}

// Draws from a Firebird generator, which works outside transactions: the number is spent even if
// the insert is rolled back, so ids can have gaps, but two connections do not receive the same
// one. RDB$DATABASE has a single row, so no end test is needed.
int TPedidoiDaoImpl::ProximoIdItem()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Gen_ID(GEN_IDITEM,1) as IdItem from RDB$DATABASE");
    q.Open();
    const int id = q.FieldByName(QStringLiteral("IdItem")).AsInteger();
    q.Close();
    return id;
}


// Base, Aliquota and Valor are written only when the row exists. On false they hold whatever the
// caller put in them, so test the result before using them.
bool TPedidoiDaoImpl::RetornaFcpItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                     const QString& CodProd, const QString& IdItem, double& Base, double& Aliquota,
                                     double& Valor)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT BASEFCP, ALIQFCP, VALORFCP FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                              "AND CODPEDIDO = :P AND CODPROD = :PR AND ID_ITEM = :I");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PR")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("I")).SetAsString(IdItem);
    q.Open();
    const bool existe = !q.IsEmpty();
    if (existe) {
        Base = q.FieldByName(QStringLiteral("BASEFCP")).AsFloat();
        Aliquota = q.FieldByName(QStringLiteral("ALIQFCP")).AsFloat();
        Valor = q.FieldByName(QStringLiteral("VALORFCP")).AsFloat();
    }
    q.Close();
    return existe;
}

// Answers the id as text, empty when there is no row or the id is null. If several items share the
// sequence, FIRST 1 without an order takes an arbitrary one.
QString TPedidoiDaoImpl::RetornaIdItemSequencia(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido, const QString& Sequencia)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 ID_ITEM FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                              "AND SEQUENCIA = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("S")).SetAsString(Sequencia);
    q.Open();
    const QString id = q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return id;
}


// Inserts one line directly, without the column mapping: quantity 1, grade "0000", and Valor as
// unit price, item total and apportioned total, so 150.00 fills all three. Columns not listed,
// ID_ITEM and SEQUENCIA among them, are left to the database.
void TPedidoiDaoImpl::InsereItemNFSeDocumento(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& CodCliente,
                                              const QString& CodProd, double AliqIss, double Valor,
                                              const QString& Cfop)
{
    db::ExecutarSql(Conexao(), QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                              "CODPROD, CODGRADE, ALIQISS, QUANTIDADE, PRECOUNIT, QTDEUNIDPADRAO, "
                                              "CFOP, TOTALITEM, TOTALRATEADO) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, "
                                              ":PCODPEDIDO, :PCODCLIENTE, :PCODPROD, '0000', :PALIQISS, 1, :PVALOR, "
                                              "1, :PCFOP, :PVALOR, :PVALOR)"),
                               {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                {QStringLiteral("PTIPOPEDIDO"), TipoPedido}, {QStringLiteral("PCODPEDIDO"), CodPedido},
                                {QStringLiteral("PCODCLIENTE"), CodCliente}, {QStringLiteral("PCODPROD"), CodProd},
                                {QStringLiteral("PALIQISS"), AliqIss}, {QStringLiteral("PVALOR"), Valor},
                                {QStringLiteral("PCFOP"), Cfop}});
}

// Used by the entry form (engine, header).
bool TPedidoiDaoImpl::ExisteItemNaoCanceladoDoCliente(const QString& CodEmpresa, const QString& TipoPedido,
                                                      const QString& CodPedido, const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    // Only "S" counts as cancelled here, while other queries in this class ask for "N". The two
    // agree as long as the column holds just "S", "N" or null.
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 CODPROD FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO"
        " AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE AND COALESCE(CANCELADO, 'N') <> 'S'");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

// Reads a few amounts of the items that are not cancelled, without completar and its product
// lookups. No rows gives an empty vector.
std::vector<TPedidoiDaoImpl::TValoresItemVivo> TPedidoiDaoImpl::ValoresItensVivos(const QString& CodEmpresa,
                                                                                  const QString& TipoPedido,
                                                                                  const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO "
                              "AND CODPEDIDO = :PCODPEDIDO AND COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    std::vector<TValoresItemVivo> itens;
    // The braces fill TValoresItemVivo by position. After the product code the values are all
    // floating-point, so two swapped columns would still compile; keep this order in step with the
    // struct.
    for (; !q.Eof(); q.Next())
        itens.push_back({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                         q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                         q.FieldByName(QStringLiteral("QTAUXRECPORCFOP")).AsFloat(),
                         q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat(),
                         q.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat(),
                         q.FieldByName(QStringLiteral("ALIQIPI")).AsFloat(),
                         q.FieldByName(QStringLiteral("TOTALRATEADO")).AsFloat()});
    q.Close();
    return itens;
}

// Moves all the order's items to another customer, cancelled ones included. Methods that filter by
// CODCLIENTE, such as ExcluiItensDoCliente, then find them only under the new code, while items in
// memory keep the old one.
void TPedidoiDaoImpl::AtualizaClienteItens(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, const QString& CodCliente)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOI SET CODCLIENTE = :PCODCLIENTE WHERE CODEMPRESA = "
                                             ":PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
                              {{QStringLiteral("PCODCLIENTE"), CodCliente}, {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                               {QStringLiteral("PTIPOPEDIDO"), TipoPedido}, {QStringLiteral("PCODPEDIDO"), CodPedido}});
}

// The statement sets PRECOUNIT alone, not TOTALITEM or TOTALRATEADO, so a caller that needs the
// totals to follow the price has to write them too.
void TPedidoiDaoImpl::AtualizaPrecoUnitario(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, int IdItem, double PrecoUnit)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOI SET PRECOUNIT = :PRECOUNIT WHERE CODEMPRESA = "
                                             ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                             "AND ID_ITEM = :ID_ITEM"),
                              {{QStringLiteral("PRECOUNIT"), PrecoUnit}, {QStringLiteral("CODEMPRESA"), CodEmpresa},
                               {QStringLiteral("TIPOPEDIDO"), TipoPedido}, {QStringLiteral("CODPEDIDO"), CodPedido},
                               {QStringLiteral("ID_ITEM"), int(IdItem)}});
}

// The entry form's item entry and item taxes (invoicing/entryform/itementry, taxes).

void TPedidoiDaoImpl::AjustaCSTSimplesNacional(const TPedidoi& Item)
{
    // The rate and base are cleared together with the change of code, so none is left beside
    // "041". Item is const and keeps its old values: a later Atualizar with the same object would
    // write them back over this change.
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE PEDIDOI SET CODTRIBUT = '041', ALIQICM = 0, BASEICM = 0 WHERE "
                                             "CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO "
                                             "= :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE AND CODPROD = :PCODPROD "
                                             "AND CODGRADE = :PCODGRADE AND ID_ITEM = :PIDITEM"),
                              {{QStringLiteral("PCODEMPRESA"), Item.GetCodempresa()},
                               {QStringLiteral("PTIPOPEDIDO"), Item.GetTipopedido()},
                               {QStringLiteral("PCODPEDIDO"), Item.GetCodpedido()},
                               {QStringLiteral("PCODCLIENTE"), Item.GetCodcliente()},
                               {QStringLiteral("PCODPROD"), Item.GetCodprod()},
                               {QStringLiteral("PCODGRADE"), Item.GetCodgrade()},
                               {QStringLiteral("PIDITEM"), int(Item.GetId_Item())}});
}

// True when the customer has an item that is not cancelled with price 0 in the type "51" order. A
// null price does not count, because null = 0 is not true in SQL.
bool TPedidoiDaoImpl::TemItemSemPreco(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 CODPROD FROM PEDIDOI WHERE CODPEDIDO = :PCODPEDIDO AND "
                                          "TIPOPEDIDO = '51' AND CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = "
                                          ":PCODCLIENTE AND COALESCE(CANCELADO, 'N') = 'N' AND PRECOUNIT = 0"),
                           {{QStringLiteral("PCODPEDIDO"), CodPedido},
                            {QStringLiteral("PCODEMPRESA"), CodEmpresa},
                            {QStringLiteral("PCODCLIENTE"), CodCliente}});
}

// The order type is not part of the search, and the first row returned for the product answers. No
// row and a null code both give an empty string.
QString TPedidoiDaoImpl::CodigoFciDoProduto(const QString& CodEmpresa, const QString& CodPedido,
                                            const QString& CodProd)
{
    const QVariant v = db::PrimeiroValor(conexao_,
                                         QStringLiteral("SELECT CODIGOFCI FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA "
                                                        "AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD"),
                                         {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                          {QStringLiteral("CODPEDIDO"), CodPedido},
                                          {QStringLiteral("CODPROD"), CodProd}});
    return v.toString().trimmed();
}

// COALESCE makes null count as 0, so only an item with a line number other than 0 makes this true.
// Cancelled items count as well.
bool TPedidoiDaoImpl::TemLinhaPedidoCompra(const QString& CodEmpresa, const QString& CodPedido)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' "
                                          "AND CODPEDIDO = :P AND COALESCE(LINHAPEDIDOCOMPRA, 0) <> 0"),
                           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}});
}

// Keeps "no such item" apart from a total of zero: the first is an empty optional, the second
// holds 0. A cancelled item still answers its total.
std::optional<double> TPedidoiDaoImpl::TotalDoItem(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido, int IdItem)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT TOTALITEM FROM PEDIDOI WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                              "AND CODPEDIDO = :P AND ID_ITEM = :I");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    q.Open();
    std::optional<double> total;
    if (!q.Eof())
        total = q.FieldByName(QStringLiteral("TOTALITEM")).AsFloat();
    q.Close();
    return total;
}

// Answers fields shared by the items grouped under CodProdAgrupado, as texts keyed by column name
// in capitals. If the items differ, GROUP BY yields several groups and only the first one returned
// is used. When no item qualifies, the hash is empty.
QVariantHash TPedidoiDaoImpl::DadosDoAgrupamento(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& CodProdAgrupado)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT CODGRADE, CODTRIBUT, UNIDADESAIDA, MENSAGEMTRIB, CFOP FROM PEDIDOI WHERE CODEMPRESA = :E AND "
        "TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODPRODAGRUPADO = :A AND COALESCE(CANCELADO, 'N') = 'N' "
        "GROUP BY CODGRADE, CODTRIBUT, UNIDADESAIDA, MENSAGEMTRIB, CFOP, CODPRODAGRUPADO, CODEMPRESA, TIPOPEDIDO, "
        "CODPEDIDO, CODCLIENTE");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("A")).SetAsString(CodProdAgrupado);
    q.Open();
    QVariantHash linha;
    if (!q.Eof())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).AsString());
    q.Close();
    return linha;
}

// MAX over no rows is null, which toInt turns into 0, so an order without items answers 0.
// Cancelled items take part in the maximum.
int TPedidoiDaoImpl::MaiorIdItemPedidoNota(const QString& CodEmpresa, const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT MAX(ID_ITEM) AS MAIOR FROM PEDIDOI WHERE CODEMPRESA = :E"
                                            " AND CODPEDIDO = :P AND TIPOPEDIDO = '51'"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}})
        .toInt();
}

// The invoice entry form's deletion and special documents (entryform/commands, entryform/specialdocs).

void TPedidoiDaoImpl::ExcluiItemDoCliente(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, const QString& Codcliente, const QString& Codprod,
                                          const QString& Codgrade, int Id_Item)
{
    // The sequence is not in the condition; Id_Item with the customer, product and grade picks the
    // row. Nothing tells the caller whether a row matched, unlike Excluir.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :PE AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP"
                                   " AND CODCLIENTE = :PC AND CODPROD = :PR AND CODGRADE = :PG AND ID_ITEM = :PI"),
                    {{QStringLiteral("PE"), Codempresa},
                     {QStringLiteral("PT"), Tipopedido},
                     {QStringLiteral("PP"), Codpedido},
                     {QStringLiteral("PC"), Codcliente},
                     {QStringLiteral("PR"), Codprod},
                     {QStringLiteral("PG"), Codgrade},
                     {QStringLiteral("PI"), Id_Item}});
}

// Does for a given order type what MaiorIdItemPedidoNota does for "51": ids 4, 9 and 7 answer 9,
// and an order without items answers 0.
int TPedidoiDaoImpl::UltimoIdItem(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido)
{
    const QVariant ultimo = db::PrimeiroValor(Conexao(),
                                              QStringLiteral("SELECT MAX(ID_ITEM) FROM PEDIDOI WHERE CODEMPRESA = :E "
                                                             "AND CODPEDIDO = :P AND TIPOPEDIDO = :T"),
                                              {{QStringLiteral("E"), Codempresa},
                                               {QStringLiteral("P"), Codpedido},
                                               {QStringLiteral("T"), Tipopedido}});
    return ultimo.isValid() && !ultimo.isNull() ? ultimo.toInt() : 0;
}

// The invoice entry form's item rules (invoicing/entryform/items).
double TPedidoiDaoImpl::DescontoDosItensDoCliente(const QString& Codempresa, const QString& Codpedido,
                                                  const QString& Codcliente)
{
    // The discount is multiplied by the quantity, so it counts per unit: 3 units at 1.50 and 2 at
    // 0.25 give 4.50 + 0.50 = 5.00. An aggregate without GROUP BY returns one row even when
    // nothing matches, so the field is read without an end test.
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT SUM(QUANTIDADE * DESCONTOVLR) AS TOTAL FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO "
        "= '51' AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(CANCELADO, 'N') = 'N'"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsFloat();
}

int TPedidoiDaoImpl::UltimoIdItemDaNota(const QString& Codempresa, const QString& Codpedido)
{
    return MaiorIdItemPedidoNota(Codempresa, Codpedido);
}

// DISTINCT gives each unit once, so more than one entry means the product was entered in different
// units. Cancelled items are not left out, and no match gives an empty list.
QStringList TPedidoiDaoImpl::UnidadesDoProdutoNoPedido(const QString& Codempresa, const QString& Tipopedido,
                                                       const QString& Codpedido, const QString& Codcliente,
                                                       const QString& Codprod, const QString& Codgrade)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT DISTINCT UNIDADESAIDA FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
        "AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(Codgrade);
    q.Open();
    QStringList unidades;
    for (; !q.Eof(); q.Next())
        unidades << q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString();
    return unidades;
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

std::pair<double, double> TPedidoiDaoImpl::QuantidadeEPrecoMedioDoProduto(const QString& Codempresa,
                                                                          const QString& Tipopedido,
                                                                          const QString& Codpedido,
                                                                          const QString& Codprod)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SUM(QUANTIDADE) AS QUANTIDADE, AVG(PRECOUNIT) AS PRECO FROM PEDIDOI WHERE "
                              "CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODPROD = :R AND "
                              "COALESCE(CANCELADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("T")).Value = Tipopedido;
    q.ParamByName(QStringLiteral("P")).Value = Codpedido;
    q.ParamByName(QStringLiteral("R")).Value = Codprod;
    q.Open();
    std::pair<double, double> totais{0, 0};
    if (!q.Eof())
        totais = {q.FieldByName(QStringLiteral("QUANTIDADE")).Value().toDouble(),
                  q.FieldByName(QStringLiteral("PRECO")).Value().toDouble()};
    q.Close();
    return totais;
}

// --- the billing cancellation's restoring of the order ---------------------

void TPedidoiDaoImpl::RestauraQuantidadeCfop(const QString& Codempresa, const QString& Tipopedido,
                                             const QString& Codpedido, const QString& Codcliente,
                                             const QString& Codprod, const QString& Codgrade)
{
    // Puts back the quantity kept in QTAUXRECPORCFOP and clears it there: 8 kept becomes
    // QUANTIDADE 8 and QTAUXRECPORCFOP 0. Run it once, since a second run would copy that 0 into
    // QUANTIDADE. Neither Id_Item nor the sequence is in the condition, so all the customer's
    // lines of that product and grade change together.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE PEDIDOI SET QUANTIDADE = QTAUXRECPORCFOP, QTAUXRECPORCFOP = 0 WHERE "
                                   "CODEMPRESA = :E AND CODPEDIDO = :P AND TIPOPEDIDO = :T AND CODCLIENTE = :C AND "
                                   "CODPROD = :R AND CODGRADE = :G"),
                    {{QStringLiteral("E"), Codempresa},
                     {QStringLiteral("P"), Codpedido},
                     {QStringLiteral("T"), Tipopedido},
                     {QStringLiteral("C"), Codcliente},
                     {QStringLiteral("R"), Codprod},
                     {QStringLiteral("G"), Codgrade}});
}

// Deletes the customer's whole part of the order, cancelled items included; rows of other
// customers under the same order code stay.
void TPedidoiDaoImpl::ExcluiItensDoCliente(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido, const QString& Codcliente)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM PEDIDOI WHERE CODEMPRESA = :E AND CODPEDIDO = :P AND CODCLIENTE = :C "
                                   "AND TIPOPEDIDO = :T"),
                    {{QStringLiteral("E"), Codempresa},
                     {QStringLiteral("P"), Codpedido},
                     {QStringLiteral("C"), Codcliente},
                     {QStringLiteral("T"), Tipopedido}});
}
