/*
 * Runs one parameterised SELECT per method, each on a local TSQLQuery over the caller's
 * connection, and hands back plain values. "No row" is reported in the result itself: a 0, a
 * false, an empty text or an empty optional. The methods that fill a reference write it only after
 * a row is found, so the caller's variable keeps its old content otherwise.
 */
#include "rotinas/fiscal/consultas_fiscais.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

double TConsultasFiscais::AliquotaIcmsEstado(TSQLConnection* Conexao, const QString& Estado)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :ESTADO");
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("ALIQICM")).AsFloat();
}

// True means that a row exists, not that its text is filled. PRetornaTextoCertificado relies on
// this result to decide whether to go on to the branch's certificate.
bool TConsultasFiscais::TextoCertificadoMaquina(TCustomConnection* Conexao, const QString& CodEmpresa,
                                                const QString& SerialHD, QString& Texto)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "Select TextoCertificado From NFeCert Where CodEmpresa = :PCodEmpresa AND SERIALHD = :PSERIALHD");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PSERIALHD")).SetAsString(SerialHD);
    q.Open();
    if (q.IsEmpty())
        return false;
    Texto = q.FieldByName(QStringLiteral("TEXTOCERTIFICADO")).AsString();
    return true;
}

QString TConsultasFiscais::TextoCertificadoFilial(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    // Order By 1 sorts by the only selected column, so the "first" certificate is the one whose
    // text sorts lowest, not the one stored earliest.
    q.SQL() << QStringLiteral("Select TextoCertificado From NFeCert Where CodEmpresa = :PCodEmpresa Order By 1");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TEXTOCERTIFICADO")).AsString();
}

// May return true with an empty Estado when the row has no state, so callers must test the text as
// well.
bool TConsultasFiscais::EstadoFilial(TCustomConnection* Conexao, const QString& CodEmpresa, QString& Estado)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Filiais.Estado from Filiais Where Filiais.CodEmpresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    if (q.IsEmpty())
        return false;
    Estado = q.FieldByName(QStringLiteral("ESTADO")).AsString();
    return true;
}

std::optional<QDateTime> TConsultasFiscais::EmissaoNFeContingencia(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    // The ascending order with "first 1" leaves just the oldest date. The join pairs branch and
    // number, as a number alone could belong to several branches; a ComplNFE row without its
    // NfSaidC row is left out. No branch is filtered, so the date may belong to any of them.
    q.SQL() << QStringLiteral("Select first 1 ComplNFE.NumNF, NfSaidC.Dt_Emissao From ComplNFE, NfSaidC Where "
                              "ComplNFE.Status = \"T\" And ComplNFE.CodEmpresa = NfSaidC.CodEmpresa And "
                              "ComplNFE.NumNF      = NfSaidC.NumNF Order By DT_EMISSAO ASC");
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The date is taken into a local before Close, while the row is still open.
    const QDateTime emissao = q.FieldByName(QStringLiteral("Dt_Emissao")).AsDateTime();
    q.Close();
    return emissao;
}
