/*
 * Keeps the description texts of order items in PRDNCAD. One group of methods works on a single
 * row through the five-column key that chavePrdncad builds; another uses shorter conditions that
 * can match several rows of an order or product. Inserir, Atualizar and Excluir drop the cached
 * entries, write, and turn a failure into the DAO's own message. The remaining methods let a
 * database failure through as it came.
 */
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "core/db/params.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include "core/db/cache_execucao.h"

#include "model/pedidos/falha_dao.h"

namespace {

// Goes into the failure text as the DAO's name, so the user's message tells which table's write
// failed.
const char* const kDaoPrdncad = "TPrdncadDao";

// Identifies one item's row by the same five columns the constructor declares as the table's key.
// Reading and both deletions share it, so a change to the key has to be made here and in the
// constructor alike.
TCondicaoSQL chavePrdncad(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                   const QString& Codprod, int Id_Item)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                       "CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa},
                         {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido},
                         {QStringLiteral("CODPROD"), Codprod},
                         {QStringLiteral("ID_ITEM"), Id_Item}});
}

}  // namespace

TPrdncadDao::TPrdncadDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRDNCAD"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("ID_ITEM")})
{
}

std::unique_ptr<TPrdncad> TPrdncadDao::RetornaPrdncad(const QString& Codempresa, const QString& Tipopedido,
                                                      const QString& Codpedido, const QString& Codprod, int Id_Item)
{
    // ID_ITEM is part of the condition, so the same product entered twice in an order keeps
    // separate texts for each item.
    return Primeiro(chavePrdncad(Codempresa, Tipopedido, Codpedido, Codprod, Id_Item));
}

bool TPrdncadDao::Inserir(TPrdncad& Prdncad)
{
    try {
        // The cached entries go before the insert is tried, so they are dropped even when it
        // fails; that costs a new read but leaves no old text behind.
        TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
        InserirModelo(&Prdncad);
    } catch (const std::exception& e) {
        // Raises and does not return, so callers get either true or an exception, never false.
        pedidos::FalhaDeEscrita("inserir", kDaoPrdncad, e);
    }
    return true;
}

bool TPrdncadDao::Atualizar(const TPrdncad& Prdncad)
{
    try {
        TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
        // The row's key comes from the object itself, so its five key fields must be filled with
        // the values of the stored row.
        AtualizarModelo(&Prdncad);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoPrdncad, e);
    }
    return true;
}

bool TPrdncadDao::Excluir(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          const QString& Codprod, int Id_Item)
{
    try {
        TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
        // No model object is given, so the condition alone picks the row to delete.
        ExcluirModelo(nullptr, chavePrdncad(Codempresa, Tipopedido, Codpedido, Codprod, Id_Item));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoPrdncad, e);
    }
    return true;
}

// Finds the three lines by branch, order and product alone, without order type or item id. When
// several rows match, the first one the server returns is used, and no order is asked for.
std::optional<QStringList> TPrdncadDao::LinhasDoVendido(const QString& Codempresa, const QString& Codpedido,
                                                        const QString& Codprod)
{
    TSQLQuery livre(Conexao());
    livre.SQL() << QStringLiteral("SELECT LINHA1, LINHA2, LINHA3 FROM PRDNCAD WHERE CODEMPRESA = :E AND CODPEDIDO = :P "
                                  "AND CODPROD = :C");
    livre.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    livre.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    livre.ParamByName(QStringLiteral("C")).SetAsString(Codprod);
    livre.Open();
    // No row gives nullopt, which a caller can tell apart from a row whose three lines are empty.
    if (livre.IsEmpty())
        return std::nullopt;
    // The fields are read by position, so 0, 1 and 2 depend on the order of the columns in the
    // SELECT above.
    return QStringList{livre.Fields(0).AsString(), livre.Fields(1).AsString(), livre.Fields(2).AsString()};
}

// Collects the free descriptions of a whole order in one query, one entry per row, so a caller
// need not query item by item. An order without rows gives an empty list.
QList<TDescricaoLivrePrdncad> TPrdncadDao::RetornaDescricoesPedido(const QString& CodEmpresa,
                                                                   const QString& TipoPedido,
                                                                   const QString& CodPedido)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODPROD, ID_ITEM, DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA = :E "
                              "AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.Open();
    QList<TDescricaoLivrePrdncad> descricoes;
    // Product and item id are trimmed because fixed-width columns come padded with blanks, which
    // would spoil a comparison with a key. The description keeps its blanks, since they belong to
    // the text.
    for (; !q.Eof(); q.Next())
        descricoes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("ID_ITEM")).AsString().trimmed(),
                           q.FieldByName(QStringLiteral("DESCLIVRE")).AsString()});
    q.Close();
    return descricoes;
}


void TPrdncadDao::InsereDescricaoNFSeDocumento(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido, const QString& CodProd,
                                               const QString& Linha1, const QString& DescLivre)
{
    // Columns not named here, ID_ITEM, LINHA2 and LINHA3 among them, receive the table's defaults
    // instead of the zeros and empty texts of a new TPrdncad.
    db::ExecutarSql(Conexao(), QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                              "LINHA1, DESCLIVRE) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, "
                                              ":PCODPROD, :PLINHA1, :PDESCLIVRE)"),
                               {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                {QStringLiteral("PTIPOPEDIDO"), TipoPedido}, {QStringLiteral("PCODPEDIDO"), CodPedido},
                                {QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PLINHA1"), Linha1},
                                {QStringLiteral("PDESCLIVRE"), DescLivre}});
}

// The entry form's item display (invoicing/entryform/itementry).

QVariantHash TPrdncadDao::DescricaoDoItemPedidoNota(const QString& Codempresa, const QString& Codpedido,
                                                    const QString& Codprod, int IdItem)
{
    // The order type is fixed at '51' in the statement, so a row with the same order number under
    // another type is not found.
    return db::PrimeiraLinha(Conexao(), QStringLiteral("SELECT DESCLIVRE, LINHA1, LINHA2, LINHA3 FROM PRDNCAD WHERE "
                                                       "CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51' AND "
                                                       "CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = "
                                                       ":ID_ITEM"),
                                        {{QStringLiteral("CODEMPRESA"), Codempresa},
                                         {QStringLiteral("CODPEDIDO"), Codpedido}, {QStringLiteral("CODPROD"), Codprod},
                                         {QStringLiteral("ID_ITEM"), IdItem}});
}

// The invoice entry form's deletion of an item (entryform/commands).

void TPrdncadDao::ExcluiTextoDoItem(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                    const QString& Codprod, int Id_Item)
{
    // Uses the same key as Excluir but adds no prefix, so the caller sees the failure with its
    // original text and class.
    ExcluirModelo(nullptr, chavePrdncad(Codempresa, Tipopedido, Codpedido, Codprod, Id_Item));
}

// --- the billing cancellation's stripping of serial numbers ----------------

QVariantHash TPrdncadDao::DescricoesDoProduto(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido, const QString& Codprod)
{
    // The condition stops at the product. If the order holds it in items 1 and 2, both rows match
    // and one row's texts are returned.
    return db::PrimeiraLinha(Conexao(),
                             QStringLiteral("SELECT DESCLIVRE, LINHA1, LINHA2, LINHA3 FROM PRDNCAD WHERE CODEMPRESA = :E "
                                            "AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODPROD = :R"),
                             {{QStringLiteral("E"), Codempresa},
                              {QStringLiteral("T"), Tipopedido},
                              {QStringLiteral("P"), Codpedido},
                              {QStringLiteral("R"), Codprod}});
}

// Replaces all four texts at once, so a caller changing one of them must pass the other three as
// they were read. Every row of the product in that order receives the same texts, whatever its
// item id.
void TPrdncadDao::GravaDescricoesDoProduto(const QString& Codempresa, const QString& Tipopedido,
                                           const QString& Codpedido, const QString& Codprod,
                                           const QString& Desclivre, const QString& Linha1, const QString& Linha2,
                                           const QString& Linha3)
{
    // Dropped before the update so that texts cached earlier are not served in place of the new
    // ones.
    TCacheExecucao::Esquecer(QStringLiteral("PRDNCAD|"));
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE PRDNCAD SET DESCLIVRE = :D, LINHA1 = :L1, LINHA2 = :L2, LINHA3 = :L3 WHERE "
                              "CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODPROD = :R");
    // DESCLIVRE is a blob column, so its value is bound as a memo, while the three lines are bound
    // as plain strings.
    q.ParamByName(QStringLiteral("D")).SetAsMemo(Desclivre);
    q.ParamByName(QStringLiteral("L1")).SetAsString(Linha1);
    q.ParamByName(QStringLiteral("L2")).SetAsString(Linha2);
    q.ParamByName(QStringLiteral("L3")).SetAsString(Linha3);
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("R")).SetAsString(Codprod);
    // Nothing is inserted when no row matches; the order is then left as it was.
    q.ExecSQL();
}
