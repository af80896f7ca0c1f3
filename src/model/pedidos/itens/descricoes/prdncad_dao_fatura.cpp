// The reads of the free descriptions that the issuing form's printouts ask
// for.
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"

#include "core/db/sql_query.h"

// The caller owns Query and gets it back open, standing on the first row or at the end when the
// quote has no texts. Type '99' is written into the text, so branch and quote code are the only
// parameters to bind.
void TPrdncadDao::AbreDescricoesOrcamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodOrc)
{
    // The query may still be open from an earlier call, so it is closed and its old text cleared
    // before new text is appended; otherwise the two statements would run together.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT LINHA1, LINHA2, LINHA3, DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA "
                                  "AND TIPOPEDIDO = '99' AND CODPEDIDO = :CODORC ORDER BY ID_ITEM, CODPROD");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("CODORC")).SetAsString(CodOrc);
    Query.Open();
}

void TPrdncadDao::AbreDescricaoItem(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                    const QString& CodPedido, const QString& CodProd, int IdItem)
{
    Query.Close();
    Query.SQL().clear();
    // A NULL ID_ITEM compares as 0: IdItem 0 finds rows with NULL and rows with 0, while IdItem 3
    // finds only rows holding 3.
    Query.SQL() << QStringLiteral("SELECT * FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                                  "AND CODPROD = :C AND COALESCE(ID_ITEM, 0) = :I");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodProd);
    Query.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    Query.Open();
}

// Takes the same key as AbreDescricaoItem but selects four columns, so a printout that needs
// another column must use that one.
void TPrdncadDao::AbreDescricaoPropria(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodProd, int IdItem)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT DESCLIVRE, LINHA1, LINHA2, LINHA3 FROM PRDNCAD WHERE CODEMPRESA = :E "
                                  "AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODPROD = :C "
                                  "AND COALESCE(ID_ITEM, 0) = :I");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodProd);
    Query.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    Query.Open();
}

void TPrdncadDao::AbreDescricoesOrcamentoProduto(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodOrc, const QString& CodProd)
{
    Query.Close();
    Query.SQL().clear();
    // Here :P is the product and :O the quote, whereas in AbreDescricaoItem :P is the order; mind
    // this when copying bindings between them.
    Query.SQL() << QStringLiteral("SELECT * FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = '99' AND CODPEDIDO = :O "
                                  "AND CODPROD = :P ORDER BY ID_ITEM");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("O")).SetAsString(CodOrc);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.Open();
}
