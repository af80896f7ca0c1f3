/*
 * Answers tax questions for the branch settings: whether a CST or CSOSN code exists, which DCTF
 * codes apply, and whether the regime code in the NF-e parameters fits the branch. The queries run
 * on the connection passed in, while the NF-e parameters come from TParametrosBO.
 * FRegimeConflitaNFe combines both sources and relies on CodigoRegimeNFeEsperado for the expected
 * code.
 */
#include "access/tributos_filial.h"

#include "core/db/sql_query.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranfe.h"

namespace {

// Sql must contain the parameter :CODIGO; the value is bound, never joined into the text. Any
// returned row counts as existing.
bool existeCodigoTributos(TCustomConnection* Conexao, const QString& Sql, const QString& Codigo)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

}  // namespace

namespace tributosFilial {

bool CstExiste(TCustomConnection* Conexao, const QString& Codigo)
{
    return existeCodigoTributos(Conexao, QStringLiteral("Select Cst.Codtribut From Cst Where Cst.Codtribut = :CODIGO"),
                                Codigo);
}

bool CsosnExiste(TCustomConnection* Conexao, const QString& Codigo)
{
    return existeCodigoTributos(
        Conexao, QStringLiteral("Select Csosn.Codcsosn From Csosn Where Csosn.Codcsosn = :CODIGO"), Codigo);
}

// Returns pairs of code and description, both trimmed, in code order; no match gives an empty
// list.
QList<QPair<QString, QString>> CodigosDCTF(TCustomConnection* Conexao, const QString& PisCofins)
{
    QList<QPair<QString, QString>> codigos;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DCTF_PISCOFINS.CODRECEITA, DCTF_PISCOFINS.DESCRICAO FROM DCTF_PISCOFINS WHERE "
                              "DCTF_PISCOFINS.PISCOFINS = :PISCOFINS ORDER BY DCTF_PISCOFINS.CODRECEITA");
    q.ParamByName(QStringLiteral("PISCOFINS")).SetAsString(PisCofins);
    q.Open();
    while (!q.Eof()) {
        codigos << qMakePair(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed());
        q.Next();
    }
    q.Close();
    return codigos;
}

// Pads on the left to six characters: "2172" becomes "002172" and an empty code "000000". Six or
// more characters come back unchanged.
QString FCompletaCodigoDCTF(const QString& Codigo)
{
    QString c = Codigo;
    while (c.size() <= 5)
        c.prepend(QLatin1Char('0'));
    return c;
}

QString CodigoRegimeNFeEsperado(const QString& RegimeTributario, int ExcessoSublimite)
{
    // "S" gives "2" when the excess flag is not zero and "1" when it is; every other regime gives
    // "3", whatever the flag.
    if (RegimeTributario.trimmed() == QLatin1String("S"))
        return ExcessoSublimite != 0 ? QStringLiteral("2") : QStringLiteral("1");
    return QStringLiteral("3");
}

bool ImprimeReceberPDV(const QString& CodEmpresa)
{
    const auto paranfe = TParametrosBO::getInstancia()->BuscaParanfe(CodEmpresa);
    // A branch without NF-e parameters answers false.
    return paranfe && paranfe->GetGerarvencpdv().trimmed() == QLatin1String("S");
}

bool FRegimeConflitaNFe(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    const auto paranfe = TParametrosBO::getInstancia()->BuscaParanfe(CodEmpresa);
    if (!paranfe)
        return false;
    const QString ambiente = paranfe->GetTipoambiente().trimmed();
    // Only environments "1" and "2" are compared; with any other value, or without parameters, no
    // conflict is reported.
    if (ambiente != QLatin1String("1") && ambiente != QLatin1String("2"))
        return false;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "Select RegimeTributario, Excesso_sublimite_rec_bruta From Filiais Where CodEmpresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    // Without a branch row the regime is empty, so the expected code is "3".
    const QString regime = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    const int excesso = q.IsEmpty() ? 0 : q.Fields(1).AsInteger();
    q.Close();
    // Regime "S" without excess expects "1", so a stored "3" is a conflict.
    return paranfe->GetCodregtribut().trimmed() != CodigoRegimeNFeEsperado(regime, excesso);
}

}  // namespace tributosFilial
