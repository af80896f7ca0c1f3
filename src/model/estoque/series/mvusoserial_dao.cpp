/*
 * Builds the SQL that reads, inserts and deletes serial usage rows. RetornarLista, ExcluirPorChave
 * and ExcluirDocumento go through the inherited Consulta with the values paired by name, and
 * Inserir through InserirModelo; the entry form's methods each open a query of their own on the
 * same connection. Inserir and the deletes that return bool turn an exception into one worded
 * failure, while the entry form's methods let it through. Nothing here commits, so the caller's
 * transaction decides whether the changes stay.
 */
#include "model/estoque/series/mvusoserial_dao.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/falha_escrita.h"

namespace {

constexpr const char* kDaoMvusoserial = "TMvusoserialDao";

}  // namespace

TMvusoserialDao::TMvusoserialDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MVUSOSERIAL"))
{
}

std::unique_ptr<TColMvusoserial> TMvusoserialDao::RetornarLista(const TCondicaoSQL& Where)
{
    // Any clause that is not blank goes in untouched, so an ORDER BY may follow its WHERE. Where
    // is then handed to Consulta as well, for the parameters that text names.
    QString texto = QStringLiteral(" Select * From Mvusoserial ");
    if (!Where.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Where.Texto;
    auto lista = std::make_unique<TColMvusoserial>();
    Acrescentar(*lista, Consulta(texto, Where));
    // No rows gives a null pointer and not an empty list, so a caller must test the pointer before
    // counting.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

bool TMvusoserialDao::Inserir(const TMvusoserial& Mvusoserial)
{
    try {
        // The parameter is const and InserirModelo is handed a pointer to a modifiable object, so
        // it works on a copy and the caller's row cannot change.
        TMvusoserial linha = Mvusoserial;
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        // FalhaDeEscrita has to throw: no return value follows it, here or in the two deletes
        // below.
        pagamentos::FalhaDeEscrita("inserir", kDaoMvusoserial, e);
    }
}

bool TMvusoserialDao::Excluir(const TMvusoserial& Mvusoserial)
{
    // ExcluirPorChave takes the item id third and the document type last, unlike the column order.
    // Six of its arguments are QString, so a swap would compile and then match the wrong row or
    // none.
    return ExcluirPorChave(Mvusoserial.GetCodempresa(), Mvusoserial.GetCoddocto(), Mvusoserial.GetId_item(),
                           Mvusoserial.GetNumserie(), Mvusoserial.GetCodprod(), Mvusoserial.GetCodcliente(),
                           Mvusoserial.GetTipodocto());
}

bool TMvusoserialDao::ExcluirPorChave(const QString& CodEmpresa, const QString& CodDocto, int Id_Item,
                                      const QString& NumSerie, const QString& CodProd, const QString& CodCliente,
                                      const QString& TipoDocto)
{
    try {
        // The seven columns are compared with =, which in SQL is not true for NULL, so a row with
        // a NULL in one of them stays. As the table has no key, identical rows are deleted
        // together in one call.
        TSQLQuery& q = Consulta(QStringLiteral(" Delete From Mvusoserial WHERE CODEMPRESA = :CODEMPRESA AND "
                                               "CODDOCTO = :CODDOCTO AND TIPODOCTO = :TIPODOCTO AND "
                                               "CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND "
                                               "NUMSERIE = :NUMSERIE AND ID_ITEM = :ID_ITEM"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("CODDOCTO"), CodDocto},
                                                  {QStringLiteral("TIPODOCTO"), TipoDocto},
                                                  {QStringLiteral("CODCLIENTE"), CodCliente},
                                                  {QStringLiteral("CODPROD"), CodProd},
                                                  {QStringLiteral("NUMSERIE"), NumSerie},
                                                  {QStringLiteral("ID_ITEM"), Id_Item}}));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoMvusoserial, e);
    }
}

bool TMvusoserialDao::ExcluirDocumento(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                                       const QString& CodCliente, const QString& CodProd)
{
    try {
        // Neither NUMSERIE nor ID_ITEM is in the filter: if the document has items 1 and 2 of the
        // same product with three serials each, all six rows go. ExcluiUsosDoItem clears just one
        // item.
        TSQLQuery& q = Consulta(QStringLiteral(" Delete From Mvusoserial WHERE CODEMPRESA = :CODEMPRESA AND "
                                               "CODDOCTO = :CODDOCTO AND TIPODOCTO = :TIPODOCTO AND "
                                               "CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("CODDOCTO"), CodDocto},
                                                  {QStringLiteral("TIPODOCTO"), TipoDocto},
                                                  {QStringLiteral("CODCLIENTE"), CodCliente},
                                                  {QStringLiteral("CODPROD"), CodProd}}));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoMvusoserial, e);
    }
}

// The entry form's item save (invoicing/entryform/itementry).

void TMvusoserialDao::ExcluiUsosDoItem(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                                       const QString& CodCliente, const QString& CodProd, int IdItem)
{
    TSQLQuery uso(Conexao());
    // The item id is compared even when it is 0, which then removes only rows stored with ID_ITEM
    // 0; ExcluiUsosDoProduto takes 0 to mean every item. How many rows went is not reported.
    uso.SQL() << QStringLiteral("DELETE FROM MVUSOSERIAL WHERE CODEMPRESA = :E AND CODDOCTO = :D AND TIPODOCTO = :T "
                                "AND CODCLIENTE = :C AND CODPROD = :P AND ID_ITEM = :I");
    uso.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    uso.ParamByName(QStringLiteral("D")).SetAsString(CodDocto);
    uso.ParamByName(QStringLiteral("T")).SetAsString(TipoDocto);
    uso.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    uso.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    uso.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    uso.ExecSQL();
}

// The invoice entry form's item rules (invoicing/entryform/items).
void TMvusoserialDao::InsereUsoSeAusente(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                                         const QString& CodCliente, const QString& CodProd, const QString& NumSerie,
                                         int IdItem)
{
    TSQLQuery q(Conexao());
    // RDB$DATABASE is Firebird's one-row system table, so the SELECT yields one row made of the
    // parameters, or none when the same seven values are already stored. A second call with the
    // same arguments therefore inserts nothing, which matters because the table has no key to
    // refuse a duplicate. Each parameter is named both in the select list and in the check; a new
    // column has to go into both, or the check would look for a different row from the one
    // inserted.
    q.SQL().append(QStringLiteral(
        "INSERT INTO MVUSOSERIAL (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, CODPROD, NUMSERIE, ID_ITEM) "
        "SELECT :PCODEMPRESA, :PCODDOCTO, :PTIPODOCTO, :PCODCLIENTE, :PCODPROD, :PNUMSERIE, :PID_ITEM FROM "
        "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM MVUSOSERIAL WHERE CODEMPRESA = :PCODEMPRESA AND CODDOCTO "
        "= :PCODDOCTO AND TIPODOCTO = :PTIPODOCTO AND CODCLIENTE = :PCODCLIENTE AND CODPROD = :PCODPROD AND "
        "NUMSERIE = :PNUMSERIE AND ID_ITEM = :PID_ITEM)"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(CodDocto);
    q.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PNUMSERIE")).SetAsString(NumSerie);
    q.ParamByName(QStringLiteral("PID_ITEM")).SetAsInteger(IdItem);
    q.ExecSQL();
}

void TMvusoserialDao::ExcluiUsosDoProduto(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                                          const QString& CodCliente, const QString& CodProd, int IdItem)
{
    TSQLQuery q(Conexao());
    q.SQL().append(QStringLiteral("DELETE FROM MVUSOSERIAL WHERE CODEMPRESA = :PCODEMPRESA AND CODDOCTO = "
                                  ":PCODDOCTO AND TIPODOCTO = :PTIPODOCTO AND CODCLIENTE = :PCODCLIENTE AND "
                                  "CODPROD = :PCODPROD"));
    // The text has to be complete before its parameters get their values. With IdItem 3 just that
    // item's rows go; with 0 or -1 the statement ends at CODPROD and every item of the product is
    // cleared.
    if (IdItem > 0)
        q.SQL().append(QStringLiteral(" AND ID_ITEM = :PID_ITEM "));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(CodDocto);
    q.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    // The same test as above: without the item condition the statement has no PID_ITEM to set.
    if (IdItem > 0)
        q.ParamByName(QStringLiteral("PID_ITEM")).SetAsInteger(IdItem);
    q.ExecSQL();
}
