// The NF-e item complements that the issuing form writes.
#include "model/fiscal/complementos/complementos_nfe_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "refdata/fiscal/info_importacao_nfe.h"

namespace {

// Fills the thirteen parameters that the UPDATE of AtualizaImportacao and the INSERT of
// InsereImportacao both name, so the two statements share one binding. A placeholder added here
// has to appear in both texts, and one added to either text has to be bound here.
void vinculaImportacaoComplnfei(TSQLQuery& q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                const TProdutoAdicao& p)
{
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNumNf")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSerie")).SetAsString(Serie);
    // In the UPDATE this value picks the rows, while in the INSERT it is stored. The product
    // always comes from the addition itself and is not passed separately.
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(p.CodProd);
    q.ParamByName(QStringLiteral("PCodFabric")).SetAsString(p.CodFabric);
    q.ParamByName(QStringLiteral("PVlrBCII")).SetAsFloat(p.VlrBCII);
    q.ParamByName(QStringLiteral("PVlrDespAdu")).SetAsFloat(p.VlrDespAdu);
    q.ParamByName(QStringLiteral("PVlrII")).SetAsFloat(p.VlrII);
    q.ParamByName(QStringLiteral("PVlrIOF")).SetAsFloat(p.VlrIOF);
    q.ParamByName(QStringLiteral("PVlrBCPisCofins")).SetAsFloat(p.VlrBCPisCofins);
    q.ParamByName(QStringLiteral("PAFRMMItem")).SetAsFloat(p.AFRMMItem);
    q.ParamByName(QStringLiteral("PSISCOMEXItem")).SetAsFloat(p.SISCOMEXItem);
    q.ParamByName(QStringLiteral("PTotalItem")).SetAsFloat(p.TOTALITEM);
}

}  // namespace

// The origin key takes no part in the search, so a row written by InsereExportacao for the same
// product also answers true. The answer tells a caller whether AtualizaImportacao has a row to
// write over or InsereImportacao is needed.
bool TComplnfeiDao::ExisteItem(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                               const QString& CodProd)
{
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT 1 FROM COMPLNFEI WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = "
                                          ":PNumNf AND SERIE = :PSerie AND CODPROD = :PCodProd"),
                           {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                            {QStringLiteral("PNumNf"), NumNF},
                            {QStringLiteral("PSerie"), Serie},
                            {QStringLiteral("PCodProd"), CodProd}});
}

// The WHERE stops at the product, so if the product has two rows in the invoice under different
// origin keys, both take the same import values and both end with an empty key. The export columns
// (NRDRAWBACK, NRREGEXPORT, QUANTEXPORT) are not in the SET and keep what they had. When no row
// matches, nothing is written and the caller is not told, which is why ExisteItem has to be asked
// first.
void TComplnfeiDao::AtualizaImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                       const TProdutoAdicao& Adicao)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFEI SET CODFABRIC = :PCodFabric, VLRBCII = :PVlrBCII, VLRDESPADU = "
                              ":PVlrDespAdu, VLRII = :PVlrII, VLRIOF = :PVlrIOF, VLRBCPISCOFINS = :PVlrBCPisCofins, "
                              "CHAVENFEORIGEM = '', AFRMMITEM = :PAFRMMItem, SISCOMEXITEM = :PSISCOMEXItem, TOTALITEM = "
                              ":PTotalItem WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumNf AND SERIE = :PSerie AND "
                              "CODPROD = :PCodProd");
    vinculaImportacaoComplnfei(q, CodEmpresa, NumNF, Serie, Adicao);
    q.ExecSQL();
}

// Adds a row without looking for an existing one. The origin key is written as an empty text and
// not left out, because RetornarComplnfei with an empty key finds only rows stored that way. The
// export columns are not named and take the table's defaults.
void TComplnfeiDao::InsereImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                     const TProdutoAdicao& Adicao)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODFABRIC, VLRBCII, VLRDESPADU, "
                              "VLRII, VLRIOF, VLRBCPISCOFINS, CHAVENFEORIGEM, AFRMMITEM, SISCOMEXITEM, TOTALITEM) VALUES "
                              "(:PCodEmpresa, :PNumNf, :PSerie, :PCodProd, :PCodFabric, :PVlrBCII, :PVlrDespAdu, :PVlrII, "
                              ":PVlrIOF, :PVlrBCPisCofins, '', :PAFRMMItem, :PSISCOMEXItem, :PTotalItem)");
    vinculaImportacaoComplnfei(q, CodEmpresa, NumNF, Serie, Adicao);
    q.ExecSQL();
}

// Import and export data live in the same table, so both kinds go at once. When an invoice's
// complements are written again, this has to run before the first InsereImportacao or
// InsereExportacao, since a later call would delete the new rows too. An invoice without rows is
// no error.
void TComplnfeiDao::ExcluiDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM COMPLNFEI WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumNf AND SERIE = "
                                   ":PSerie"),
                    {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                     {QStringLiteral("PNumNf"), NumNF},
                     {QStringLiteral("PSerie"), Serie}});
}

// Each call adds one row, so a product exported against two origin invoices takes two calls with
// the same product and different origin keys. The import columns are left to the table's defaults.
void TComplnfeiDao::InsereExportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                     const TProdutoExporta& p)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, NRDRAWBACK, NRREGEXPORT, "
                              "QUANTEXPORT, CHAVENFEORIGEM) VALUES (:PCodEmpresa, :PNumNf, :PSerie, :PCodProd, "
                              ":PNrDrawback, :PNrRegExport, :PQuantExport, :PChaveNfeOrigem)");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNumNf")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSerie")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(p.CodProd);
    q.ParamByName(QStringLiteral("PNrDrawback")).SetAsString(p.NrDrawback);
    q.ParamByName(QStringLiteral("PNrRegExport")).SetAsString(p.NrRegExport);
    q.ParamByName(QStringLiteral("PQuantExport")).SetAsFloat(p.QuantExport);
    // The key is stored as given, whereas the import writes always store an empty one.
    // RetornaChavesOrigem later collects these keys from the invoice's rows.
    q.ParamByName(QStringLiteral("PChaveNfeOrigem")).SetAsString(p.ChaveNfeOrigem);
    q.ExecSQL();
}
