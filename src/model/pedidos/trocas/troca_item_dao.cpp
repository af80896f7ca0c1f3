/*
 * Reads and writes the items of exchanges, keeping each item's lots and serial numbers in step
 * through two helper DAOs on the same connection. Reading runs the joined select, fills a list and
 * then attaches the details item by item; inserting writes the item row before its details. The
 * remaining methods work on TROCA_ITEM by direct SQL, tying items to orders and invoices, untying
 * them and answering existence questions. No method commits, so a caller that gets a false or an
 * exception midway must roll back what was already written.
 */
#include "model/pedidos/trocas/troca_item_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_item_complemento_dao.h"

#include <QStringList>

// The two column names given to the base class are the item's key. Both helper DAOs get the same
// connection, which puts item, lot and serial writes in one transaction.
TTroca_itemDao::TTroca_itemDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TROCA_ITEM"), {QStringLiteral("IDTROCA"), QStringLiteral("IDITEMTROCA")}),
      lotes_(std::make_unique<TTroca_item_complemento_loteDao>(Conexao)),
      series_(std::make_unique<TTroca_item_complemento_serieDao>(Conexao))
{
}

// Defined here because the header only forward declares the two helper DAOs, and unique_ptr needs
// their full types to destroy them.
TTroca_itemDao::~TTroca_itemDao() = default;

QString TTroca_itemDao::RetornaSqlConsulta()
{
    // Left joins keep an item whose product, customer or reason is missing. The reason's text is
    // renamed DESCMOTIVO because TROCA_ITEM.* already brings a MOTIVO column, the reason's id. The
    // text ends without a WHERE so that a filter can follow it, and since CODPROD exists in two of
    // the tables, that filter must qualify its columns.
    return QStringLiteral(
        "SELECT TROCA_ITEM.*, PRODUTO.DESCRICAO, CLIENTE.NOME, TROCA_MOTIVOS.MOTIVO AS DESCMOTIVO\n"
        "FROM TROCA_ITEM\n"
        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = TROCA_ITEM.CODPROD\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = TROCA_ITEM.CODCLIENTEORIGEM\n"
        "LEFT JOIN TROCA_MOTIVOS ON TROCA_MOTIVOS.IDMOTIVO = TROCA_ITEM.MOTIVO");
}

std::unique_ptr<TColTroca_item> TTroca_itemDao::RetornaItens(const TCondicaoSQL& Filtro)
{
    QString texto = RetornaSqlConsulta();
    // The line break keeps the filter's first word apart from the last join condition. A filter of
    // blanks counts as none.
    if (!Filtro.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Filtro.Texto;
    auto itens = std::make_unique<TColTroca_item>();
    Acrescentar(*itens, Consulta(texto, Filtro));
    if (itens->Count() == 0)
        return nullptr;
    // Details are fetched after the item list is complete, with one look-up per item for lots and
    // one for serials: three items cost the item query plus up to six more. Widening the filter
    // therefore multiplies the queries.
    for (TTroca_item* item : itens->Itens()) {
        item->SetLotes(lotes_->RetornaLotesItem(item->GetIdtroca(), item->GetIditemtroca()));
        item->SetSeries(series_->RetornaSeriesItem(item->GetIdtroca(), item->GetIditemtroca()));
        // An item without lots or serials keeps empty lists: its holders
        // walk them without asking first.
        if (!item->GetLotes())
            item->SetLotes(std::make_shared<TColTroca_item_complemento_lote>());
        if (!item->GetSeries())
            item->SetSeries(std::make_shared<TColTroca_item_complemento_serie>());
    }
    return itens;
}

std::unique_ptr<TColTroca_item> TTroca_itemDao::RetornaItensTroca(const QString& Idtroca)
{
    return RetornaItens(
        TCondicaoSQL(QStringLiteral("WHERE TROCA_ITEM.IDTROCA = :IDTROCA"), {{QStringLiteral("IDTROCA"), Idtroca}}));
}

bool TTroca_itemDao::Insere(const TTroca_item& Item)
{
    try {
        // InserirModelo takes a non-const pointer, hence the cast.
        InserirModelo(const_cast<TTroca_item*>(&Item));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTroca_itemDao", e);
    }
    bool resultado = true;
    // The details are written outside the try on purpose: their DAOs raise failures under their
    // own class names, and catching them here would wrap the message a second time.
    if (Item.PossuiLotes())
        resultado = lotes_->InsereLotes(*Item.GetLotes());
    if (Item.PossuiSeries())
        resultado = series_->InsereSeries(*Item.GetSeries());
    return resultado;
}

bool TTroca_itemDao::InsereItens(const TColTroca_item& Lista)
{
    // Stops at the first refusal and leaves the earlier items written in the open transaction. An
    // empty list returns true.
    for (const TTroca_item* item : Lista.Itens())
        if (!Insere(*item))
            return false;
    return true;
}

bool TTroca_itemDao::ExcluiItens(const QString& Idtroca)
{
    try {
        // This condition has no WHERE, unlike the one in RetornaItensTroca, because ExcluirModelo
        // takes the bare condition.
        const TCondicaoSQL daTroca(QStringLiteral("IDTROCA = :IDTROCA"), {{QStringLiteral("IDTROCA"), Idtroca}});
        // The items go first because their count decides the rest: with none deleted, the method
        // leaves without touching the serial and lot tables.
        if (ExcluirModelo(nullptr, daTroca) == 0)
            return false;
        for (const char* tabela : {"TROCA_ITEM_COMPLEMENTO_SERIE", "TROCA_ITEM_COMPLEMENTO_LOTE"}) {
            // A table name can't be a bound parameter, so it is put into the text from the fixed
            // list above, while the exchange number stays bound. The condition is passed again for
            // its value, its text being already in the statement.
            TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM %1 WHERE IDTROCA = :IDTROCA").arg(QLatin1String(tabela)),
                                    daTroca);
            q.ExecSQL();
        }
        return true;
    } catch (const std::exception& e) {
        // No return follows, here or in the other handlers of this kind: the helper leaves by
        // throwing.
        pedidos::FalhaComPrefixo(
            QStringLiteral("Houve um erro ao excluir os itens da troca \"%1\".\r").arg(Idtroca), e);
    }
}

bool TTroca_itemDao::ExcluiMovimentoEstoque(const QString& Codempresa, const QString& Idtroca,
                                            const QString& Codcliente)
{
    try {
        // Mind the order: the movement DAO takes the customer before the document number, the
        // reverse of this method's own parameters.
        return TMvgeralDao(Conexao()).ExcluiMovimentoCliente(Codempresa, Codcliente, Idtroca);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

namespace {

bool existeLinhaTroca(TSQLQuery& Query)
{
    // One fetched row is enough, so the queries ask for FIRST 1 and Eof right after Open means no
    // match. The query belongs to the DAO, so it is closed before returning.
    Query.Open();
    const bool existe = !Query.Eof();
    Query.Close();
    return existe;
}

}  // namespace

bool TTroca_itemDao::ExisteEstoquePendente()
{
    try {
        // NULL needs its own test because NULL < 1 is not true in SQL. Items that
        // DesvinculaDocumento resets to 0 count as pending again.
        return existeLinhaTroca(Consulta(QStringLiteral(
            "SELECT FIRST 1 IDTROCA FROM TROCA_ITEM WHERE ESTOQUEPROCESSADO IS NULL OR ESTOQUEPROCESSADO < 1")));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTroca_itemDao::ExisteTrocaNaoImportada()
{
    try {
        // COALESCE makes NULL and '' equal, which matters because DesvinculaDocumento blanks these
        // columns and SoltaDoPedidoExcluido sets them to NULL. Both columns must be empty: an item
        // without an order but with type '51' doesn't count.
        return existeLinhaTroca(Consulta(QStringLiteral("SELECT FIRST 1 IDTROCA FROM TROCA_ITEM WHERE "
                                                        "COALESCE(CODPEDIDO, '') = '' AND COALESCE(TIPODOCTO, '') = ''")));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

QString TTroca_itemDao::RetornaTrocasDocumento(const QString& Codempresa, const QString& Codprod,
                                               const QString& Codgrade, const QString& Coddocto,
                                               const QString& Tipodocto, bool Todas)
{
    try {
        TCondicaoSQL c(QStringLiteral("SELECT IDTROCA FROM TROCA_ITEM WHERE CODEMPRESADOCTOORIGEM = :Codemp AND "
                                      "CODDOCTOORIGEM = :Coddocto AND TIPODOCTOORIGEM = :Tipodocto"),
                       {{QStringLiteral("Codemp"), Codempresa},
                        {QStringLiteral("Coddocto"), Coddocto},
                        {QStringLiteral("Tipodocto"), Tipodocto}});
        // Text and value are added together, so the statement has no parameter left unbound. A
        // blank product or grade drops its condition and widens the search.
        if (!Codprod.trimmed().isEmpty()) {
            c.Texto += QStringLiteral(" AND CODPROD = :Codprod");
            c.Parametros.append({QStringLiteral("Codprod"), Codprod});
        }
        if (!Codgrade.trimmed().isEmpty()) {
            c.Texto += QStringLiteral(" AND CODGRADE = :Codgrade");
            c.Parametros.append({QStringLiteral("Codgrade"), Codgrade});
        }
        TSQLQuery& q = Consulta(c.Texto, c);
        QStringList ids;
        q.Open();
        // Rows are neither sorted nor made distinct: items of exchanges 10, 10 and 12 can give
        // "10,10,12" with Todas. Without it the loop ends after whichever row the database returns
        // first.
        for (; !q.Eof(); q.Next()) {
            ids.append(q.FieldByName(QStringLiteral("IDTROCA")).AsString());
            if (!Todas)
                break;
        }
        q.Close();
        return ids.join(QLatin1Char(','));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTroca_itemDao::AtualizaEstoqueProcessado(const QString& Codcliente, const QString& Tipodocto, int Valor,
                                               const QString& Codpedido)
{
    TSQLQuery q(Conexao());
    // Customer, type and order together identify the document, so one call changes all of its
    // items at once.
    q.SQL() << QStringLiteral("UPDATE TROCA_ITEM SET ESTOQUEPROCESSADO = :VALOR WHERE CODCLIENTE = :CODCLIENTE "
                              "AND TIPODOCTO = :TIPODOCTO AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("VALOR")).SetAsInteger(Valor);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.ParamByName(QStringLiteral("TIPODOCTO")).SetAsString(Tipodocto);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

int TTroca_itemDao::AtualizaNotaItem(const QString& Idtroca, int Iditemtroca, const QString& Numnf,
                                     const QString& Serie)
{
    // Values are matched by name, so their order here need not follow the statement. A result of 0
    // means that the exchange has no such item.
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE TROCA_ITEM SET NUMNF = :NUMNF, SERIE = :SERIE"
                                          " WHERE IDTROCA = :IDTROCA AND IDITEMTROCA = :IDITEM"),
                           {{QStringLiteral("IDTROCA"), Idtroca},
                            {QStringLiteral("IDITEM"), Iditemtroca},
                            {QStringLiteral("NUMNF"), Numnf},
                            {QStringLiteral("SERIE"), Serie}});
}

int TTroca_itemDao::AtualizaPedidoItem(const QString& Idtroca, int Iditemtroca, const QString& Codcliente,
                                       const QString& Tipodocto, const QString& Codpedido,
                                       const QString* DocumentoFiscal)
{
    db::ValoresSql valores{{QStringLiteral("IDTROCA"), Idtroca},
                           {QStringLiteral("IDITEM"), Iditemtroca},
                           {QStringLiteral("CODCLIENTE"), Codcliente},
                           {QStringLiteral("TIPODOCTO"), Tipodocto},
                           {QStringLiteral("CODPEDIDO"), Codpedido}};
    QString texto = QStringLiteral("UPDATE TROCA_ITEM SET CODCLIENTE = :CODCLIENTE, TIPODOCTO = :TIPODOCTO, "
                                   "CODPEDIDO = :CODPEDIDO");
    // A null pointer leaves the column as it is, whereas a pointer to an empty string overwrites
    // it with that empty text.
    if (DocumentoFiscal) {
        texto += QStringLiteral(", DOCUMENTOFISCAL = :DOCUMENTOFISCAL");
        valores << qMakePair(QStringLiteral("DOCUMENTOFISCAL"), QVariant(*DocumentoFiscal));
    }
    texto += QStringLiteral(" WHERE IDTROCA = :IDTROCA AND IDITEMTROCA = :IDITEM");
    return db::ExecutarSql(Conexao(), texto, valores);
}

void TTroca_itemDao::DesvinculaDocumento(const QString& Codcliente, const QString& Codpedido, bool SomenteNota,
                                         bool VoltaEstoque)
{
    QString texto;
    // VoltaEstoque counts only in this branch; the full untie leaves ESTOQUEPROCESSADO alone.
    if (SomenteNota) {
        texto = QStringLiteral("UPDATE TROCA_ITEM SET NUMNF = '', SERIE = ''");
        if (VoltaEstoque)
            texto += QStringLiteral(", ESTOQUEPROCESSADO = 0");
    } else {
        texto = QStringLiteral("UPDATE TROCA_ITEM SET CODPEDIDO = '', CODCLIENTE = '', TIPODOCTO = '', "
                               "NUMNF = '', SERIE = '', DOCUMENTOFISCAL = ''");
    }
    // The filter uses columns that the full untie blanks, so a second call for the same order
    // finds nothing. Untying just the invoice keeps them, and the order can still be untied
    // afterwards.
    texto += QStringLiteral(" WHERE CODPEDIDO = :CODPEDIDO AND TIPODOCTO = '51' AND CODCLIENTE = :CODCLIENTE");
    db::ExecutarSql(Conexao(), texto,
                    {{QStringLiteral("CODPEDIDO"), Codpedido}, {QStringLiteral("CODCLIENTE"), Codcliente}});
}

QList<QPair<QString, int>> TTroca_itemDao::RetornaChavesItens(const QString& Idtroca)
{
    QList<QPair<QString, int>> chaves;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT IDTROCA, IDITEMTROCA FROM TROCA_ITEM WHERE IDTROCA = :ID");
    q.ParamByName(QStringLiteral("ID")).Value = Idtroca;
    // No ORDER BY, so callers can't rely on item order; an unknown exchange gives an empty list.
    for (q.Open(); !q.Eof(); q.Next())
        chaves << qMakePair(q.FieldByName(QStringLiteral("IDTROCA")).AsString(),
                            q.FieldByName(QStringLiteral("IDITEMTROCA")).AsInteger());
    q.Close();
    return chaves;
}

bool TTroca_itemDao::ExisteItem(const TCondicaoSQL& Filtro)
{
    // The select ends in a space so that the filter's WHERE can follow directly. An empty filter
    // asks whether the table has a row at all.
    return db::ExisteLinha(Conexao(), QStringLiteral("SELECT FIRST 1 TROCA_ITEM.IDTROCA FROM TROCA_ITEM ") + Filtro.Texto,
                           Filtro.Parametros);
}

// The invoice entry form's deletion of a document (entryform/commands).

void TTroca_itemDao::SoltaDoPedidoExcluido(const QString& Codcliente, const QString& Codpedido)
{
    // Sets NULL where DesvinculaDocumento writes '', so code that looks for untied items must
    // accept both. The stock flag is not changed.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE TROCA_ITEM SET CODPEDIDO = NULL, CODCLIENTE = NULL, TIPODOCTO = NULL,"
                                   " NUMNF = NULL, SERIE = NULL, DOCUMENTOFISCAL = NULL WHERE CODPEDIDO = :PP"
                                   " AND TIPODOCTO = '51' AND CODCLIENTE = :PC"),
                    {{QStringLiteral("PP"), Codpedido}, {QStringLiteral("PC"), Codcliente}});
}
