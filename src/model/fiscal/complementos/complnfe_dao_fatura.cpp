// The reads and writes of the NF-e complements that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/fiscal/complementos/complnfe_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "refdata/fiscal/info_importacao_nfe.h"

QVariant TComplnfeDao::ChaveAcessoNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // COALESCE turns a NULL key into '', so the caller can tell two cases apart: a valid but empty
    // value means the row exists without a key, and an invalid QVariant means there is no row.
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT COALESCE(CHAVEACESSO, '') FROM COMPLNFE WHERE CODEMPRESA = "
                                            ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                              {QStringLiteral("PNUMNF"), NumNF},
                              {QStringLiteral("PSERIE"), Serie}});
}

namespace {

// The import declaration's values bound into its statement; a date not set
// goes as NULL.
void vinculaImportacaoComplnfe(TSQLQuery& q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                               const TInfoImportacaoNFE& Di)
{
    // The lambda assigns the date first and clears the parameter afterwards, so an invalid
    // QDateTime ends up as a cleared parameter. Both dates of the declaration go through it, each
    // on its own: one may be NULL while the other is set.
    const auto dataOuNula = [](TParam& Parametro, const QDateTime& Data) {
        Parametro.SetAsDateTime(Data);
        if (!Data.isValid())
            Parametro.Clear();
    };
    // The update and the insert use the same eleven parameter names, which is what lets this one
    // function bind both. A column added to one statement has to be added to the other and bound
    // here.
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNumNf")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSerie")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("PNroDocImp")).SetAsString(Di.NumeroDI);
    dataOuNula(q.ParamByName(QStringLiteral("PDtRegDI")), Di.DtRegDI);
    dataOuNula(q.ParamByName(QStringLiteral("PDtDesembaraco")), Di.DataDesembaraco);
    q.ParamByName(QStringLiteral("PUfLocEmbarque")).SetAsString(Di.UFDesembaraco);
    q.ParamByName(QStringLiteral("PNomeLocEmbarque")).SetAsString(Di.LocalDesembaraco);
    // The transport route is a number in the declaration but goes to the row as text: 7 is bound
    // as "7".
    q.ParamByName(QStringLiteral("PViaTransp")).SetAsString(QString::number(Di.ViaTransporte));
    q.ParamByName(QStringLiteral("PAFRMM")).SetAsFloat(Di.ValorAFRMM);
    // This parameter has no P prefix, unlike the other ten. Both statements spell it :SISCOMEX, so
    // a rename has to touch all three places.
    q.ParamByName(QStringLiteral("SISCOMEX")).SetAsFloat(Di.ValorSiscomex);
}

}  // namespace

// Answers which of AtualizaImportacao and InsereImportacao applies. All three compare or store the
// series exactly as given, so they must be called with the same spelling of it.
bool TComplnfeDao::ExisteComplementoDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT 1 FROM COMPLNFE WHERE CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumNf "
                                          "AND SERIE = :PSerie"),
                           {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                            {QStringLiteral("PNumNf"), NumNF},
                            {QStringLiteral("PSerie"), Serie}});
}

// Overwrites the eight import columns and leaves the rest of the row alone. When no row has this
// key the statement changes nothing, and the caller is not told.
void TComplnfeDao::AtualizaImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                      const TInfoImportacaoNFE& Importacao)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET NRODOCIMP = :PNroDocImp, DTREGDI = :PDtRegDI, DTDESEMBARACO = "
                              ":PDtDesembaraco, UFLOCEMBARQUE = :PUfLocEmbarque, NOMELOCEMBARQUE = :PNomeLocEmbarque, "
                              "VIATRANSP = :PViaTransp, AFRMM = :PAFRMM, SISCOMEX = :SISCOMEX WHERE CODEMPRESA = "
                              ":PCodEmpresa AND NUMNF = :PNumNf AND SERIE = :PSerie");
    vinculaImportacaoComplnfe(q, CodEmpresa, NumNF, Serie, Importacao);
    q.ExecSQL();
}

// Creates the row with its key and the import columns only. The key must not be in the table yet,
// because COMPLNFE holds one row per branch, number and series.
void TComplnfeDao::InsereImportacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                    const TInfoImportacaoNFE& Importacao)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NRODOCIMP, DTREGDI, DTDESEMBARACO, "
                              "UFLOCEMBARQUE, NOMELOCEMBARQUE, VIATRANSP, AFRMM, SISCOMEX) VALUES (:PCodEmpresa, :PNumNf, "
                              ":PSerie, :PNroDocImp, :PDtRegDI, :PDtDesembaraco, :PUfLocEmbarque, :PNomeLocEmbarque, "
                              ":PViaTransp, :PAFRMM, :SISCOMEX)");
    vinculaImportacaoComplnfe(q, CodEmpresa, NumNF, Serie, Importacao);
    q.ExecSQL();
}

void TComplnfeDao::InsereComplementoVazio(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE) VALUES (:PCodEmpresa, :PNumNf, "
                                   ":PSerie)"),
                    {{QStringLiteral("PCodEmpresa"), CodEmpresa},
                     {QStringLiteral("PNumNf"), NumNF},
                     {QStringLiteral("PSerie"), Serie}});
}

void TComplnfeDao::GravaNotaOrigemComplemento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                              const QString& NumNFOrigem)
{
    // One list serves both statements below, since each uses these same four names: the three key
    // values and the origin number.
    const db::ValoresSql chave{{QStringLiteral("PCodEmpresa"), CodEmpresa},
                               {QStringLiteral("PNumNf"), NumNF},
                               {QStringLiteral("PSerie"), Serie},
                               {QStringLiteral("PNumNFOrigCompl"), NumNFOrigem}};
    // The update runs first and its count of changed rows decides the rest. A count of 1 means the
    // row was there and the insert is skipped; 0 means it was missing, so it is created with the
    // origin number already in place.
    if (db::ExecutarSql(Conexao(),
                        QStringLiteral("UPDATE COMPLNFE SET NUMNFORIGCOMPL = :PNumNFOrigCompl WHERE CODEMPRESA = "
                                       ":PCodEmpresa AND NUMNF = :PNumNf AND SERIE = :PSerie"),
                        chave)
        == 0)
        db::ExecutarSql(Conexao(),
                        QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NUMNFORIGCOMPL) VALUES "
                                       "(:PCodEmpresa, :PNumNf, :PSerie, :PNumNFOrigCompl)"),
                        chave);
}
