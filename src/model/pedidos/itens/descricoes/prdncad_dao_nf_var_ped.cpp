// The texts of the walk-in products that the several-orders billing reads
// and writes: the descriptions the clerk changed, the codes it renumbers,
// the serial numbers it adds and the service texts a form prints. These
// writes leave the run's kept descriptions as they are, as they always did.

#include "model/pedidos/itens/descricoes/prdncad_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

namespace {

// Binds the key shared by the statements of this unit that take the order type as a parameter. The
// statement must name all four: E branch, T type, C order, P product. Parameters beyond these are
// left to the caller.
void ligaChave(TSQLQuery& Q, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
               const QString& Codprod)
{
    Q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    Q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    Q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    Q.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
}

}  // namespace

// The item id is not part of the condition, so a text of any item of the order with this product
// counts. No column is read; being off the end after opening is the whole answer.
bool TPrdncadDao::Existe(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                         const QString& Codprod)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT 1 FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C AND "
                              "CODPROD = :P");
    ligaChave(q, Codempresa, Tipopedido, Codpedido, Codprod);
    q.Open();
    return !q.Eof();
}

// The type is a literal in the text, so there is no :T and ligaChave cannot be used; the three
// remaining keys are bound by hand.
bool TPrdncadDao::ExisteDoPedido51(const QString& Codempresa, const QString& Codpedido, const QString& Codprod)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT 1 FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' AND CODPEDIDO = :C "
                              "AND CODPROD = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    q.Open();
    return !q.Eof();
}

// ID_ITEM, LINHA2 and LINHA3 are absent from the column list and get whatever the table gives by
// default. If ID_ITEM ends up NULL, the lookups that use COALESCE(ID_ITEM, 0) find this row as
// item 0.
void TPrdncadDao::InsereDescricaoAvulsa(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                                        const QString& Linha1, const QString& DescLivre, const QString& ReferenciaNova)
{
    db::ExecutarSql(Conexao(), QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                              "LINHA1, DESCLIVRE, REFERENCIANOVA) VALUES (:E, '51', :C, :P, :L1, "
                                              ":DL, :R)"),
                               {{QStringLiteral("E"), Codempresa}, {QStringLiteral("C"), Codpedido},
                                {QStringLiteral("P"), Codprod}, {QStringLiteral("L1"), Linha1},
                                {QStringLiteral("DL"), DescLivre}, {QStringLiteral("R"), ReferenciaNova}});
}

// CODPROD is both the column set and a part of the key, hence the separate names :NOVO and :VELHO.
// Rows of every item id under the old code change together, and an order without such rows passes
// silently.
void TPrdncadDao::TrocaCodigoProduto(const QString& Novo, const QString& Codempresa, const QString& Tipopedido,
                                     const QString& Codpedido, const QString& Velho)
{
    TSQLQuery q(Conexao());
    // The table name fills %1 before the text reaches the query, so only values remain as
    // parameters.
    q.SQL() << QStringLiteral("UPDATE %1 SET CODPROD = :NOVO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                              "CODPEDIDO = :C AND CODPROD = :VELHO")
                   .arg(QLatin1String("PRDNCAD"));
    q.ParamByName(QStringLiteral("NOVO")).SetAsString(Novo);
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("VELHO")).SetAsString(Velho);
    q.ExecSQL();
}

// Removes the texts of all item ids that share the product in this order. To delete the text of a
// single item, the id must be in the key, as in ExcluiTextoDoItem.
void TPrdncadDao::ExcluiDoProduto(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const QString& Codprod)
{
    TSQLQuery apaga(Conexao());
    apaga.SQL() << QStringLiteral("DELETE FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :C "
                                  "AND CODPROD = :P");
    ligaChave(apaga, Codempresa, Tipopedido, Codpedido, Codprod);
    apaga.ExecSQL();
}

void TPrdncadDao::InsereLinhas(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                               const QString& Codprod, const QStringList& Linhas, const QString& DescLivre,
                               int Id_Item)
{
    TSQLQuery grava(Conexao());
    grava.SQL() << QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, LINHA2, "
                                  "LINHA3, DESCLIVRE, ID_ITEM) VALUES (:E, :T, :C, :P, :L1, :L2, :L3, :D, :ID)");
    ligaChave(grava, Codempresa, Tipopedido, Codpedido, Codprod);
    // value() answers an empty string past the end of the list, so a short list is accepted: a
    // list with only "A" stores "A" and two empty lines. Entries after the third are ignored.
    grava.ParamByName(QStringLiteral("L1")).SetAsString(Linhas.value(0));
    grava.ParamByName(QStringLiteral("L2")).SetAsString(Linhas.value(1));
    grava.ParamByName(QStringLiteral("L3")).SetAsString(Linhas.value(2));
    grava.ParamByName(QStringLiteral("D")).SetAsString(DescLivre);
    grava.ParamByName(QStringLiteral("ID")).SetAsInteger(Id_Item);
    grava.ExecSQL();
}

// Reads one row only. The statement has no item id and no ORDER BY, so when several items of the
// order share the product, the database decides which text comes back.
std::optional<TPrdncadDao::TTextoServico> TPrdncadDao::TextoDoPedido51(const QString& Codempresa,
                                                                      const QString& Codpedido,
                                                                      const QString& Codprod)
{
    TSQLQuery q(Conexao());
    // The letters are swapped against ligaChave: here :P is the order and :C the product. Binding
    // with that helper would look for the product code among the orders.
    q.SQL() << QStringLiteral("SELECT DESCLIVRE, LINHA1, LINHA2, LINHA3 FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' "
                              "AND CODPEDIDO = :P AND CODPROD = :C");
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("P")).Value = Codpedido;
    q.ParamByName(QStringLiteral("C")).Value = Codprod;
    q.Open();
    // No value means no row at all, which callers can tell from a row whose texts are empty.
    if (q.Eof())
        return std::nullopt;
    TTextoServico texto;
    // The NULL mark is taken from the field itself, because the string read next cannot be relied
    // on to tell a NULL from an empty text.
    texto.DescLivreNula = q.FieldByName(QStringLiteral("DESCLIVRE")).IsNull();
    texto.DescLivre = q.FieldByName(QStringLiteral("DESCLIVRE")).AsString();
    texto.Linhas = {q.FieldByName(QStringLiteral("LINHA1")).AsString(), q.FieldByName(QStringLiteral("LINHA2")).AsString(),
                    q.FieldByName(QStringLiteral("LINHA3")).AsString()};
    return texto;
}
