/*
 * Reads the NFC-e complement rows and updates their synchronisation columns, one row per branch,
 * number and series. The series decides how a row is found: RetornaComplemento converts it to the
 * stored form and back, while the other methods bind it exactly as the caller passes it. The
 * hand-written statements run on the DAO's connection, and no commit is issued here, so the
 * updates take effect with the caller's transaction.
 */
#include "model/fiscal/complementos/complnfce_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"

// The key columns match the order of the lookup arguments. The number column here is NUMNFCE,
// where COMPLNFE uses NUMNF.
TComplnfceDao::TComplnfceDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPLNFCE"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNFCE"), QStringLiteral("SERIE")})
{
}

std::unique_ptr<TComplnfce> TComplnfceDao::RetornaComplemento(const QString& CodEmpresa, const QString& NumNFCe,
                                                              const QString& Serie)
{
    std::unique_ptr<TComplnfce> c = Primeiro(TCondicaoSQL(
        QStringLiteral("1=1 AND CODEMPRESA = :CODEMPRESA AND NUMNFCE = :NUMNFCE AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("NUMNFCE"), NumNFCe},
         {QStringLiteral("SERIE"), TFuncoes::ConverterSerieNF(Serie, true)}}));
    // The caller gets the numeric series, "1" for a stored "01", so the object no longer carries
    // the value the row is keyed by. Convert it again before using it in a lookup that binds the
    // series as given.
    if (c)
        c->SetSerie(TFuncoes::ConverterSerieNF(c->GetSerie(), false));
    return c;
}

// A column name cannot be a bound parameter, so Coluna is placed in the text and must be a plain
// COMPLNFCE column. SINCERRO keeps whatever it held before.
void TComplnfceDao::MarcaSincronizacao(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie,
                                       const QString& OutraSerie, const QString& Coluna)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFCE SET %1 = 1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNFCE = :PNUMNF "
                              "AND SERIE IN (:PSERIE, :PSERIE2)")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNFCe);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(OutraSerie);
    q.ExecSQL();
}

// SINCERRO is overwritten on each call, so an empty Erro clears an earlier message.
void TComplnfceDao::GravaSituacaoSincronizacao(const QString& CodEmpresa, const QString& NumNFCe,
                                               const QString& Serie, const QString& Coluna, int Situacao,
                                               const QString& Erro)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE COMPLNFCE SET %1 = :PSITUACAO, SINCERRO = :PERRO WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND NUMNFCE = :PNUMNF AND SERIE = :PSERIE")
                   .arg(Coluna);
    q.ParamByName(QStringLiteral("PSITUACAO")).SetAsInteger(Situacao);
    q.ParamByName(QStringLiteral("PERRO")).SetAsString(Erro);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNFCe);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ExecSQL();
}

// An empty result may mean no row or a blank key; ChaveAcessoCupom keeps the two apart.
QString TComplnfceDao::RetornaChaveAcesso(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFCE WHERE CODEMPRESA = :CODEMPRESA "
                              "AND NUMNFCE = :NUMERO AND SERIE = :SERIE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(NumNFCe);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    const QString chave = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return chave;
}
