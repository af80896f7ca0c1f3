#include "model/pagamentos/bancos/preterc_dao.h"

#include "core/db/sql_query.h"

namespace {

TCondicaoSQL doDocumento(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

}  // namespace

TPretercDaoImpl::TPretercDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRETERC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODBANCO"), QStringLiteral("CODAGEN"),
                  QStringLiteral("CONTA"), QStringLiteral("NUMCHEQUE")})
{
}

std::unique_ptr<TColPreterc> TPretercDaoImpl::lista(const TCondicaoSQL& Onde)
{
    auto cheques = std::make_unique<TColPreterc>();
    if (Acrescentar(*cheques, Selecao(Onde, {}), db::ColunaAusente::ExigirTodas) == 0)
        return nullptr;
    return cheques;
}

std::unique_ptr<TColPreterc> TPretercDaoImpl::RetornarLista(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return lista(doDocumento(CodEmpresa, NumDocOrig));
}

std::unique_ptr<TPreterc> TPretercDaoImpl::Retornar(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return Primeiro(doDocumento(CodEmpresa, NumDocOrig));
}

std::unique_ptr<TColPreterc> TPretercDaoImpl::RetornarPorLiquidacao(int CodLiqValor)
{
    return lista(TCondicaoSQL(QStringLiteral("CODLIQVALOR = :CODLIQVALOR"),
                              {{QStringLiteral("CODLIQVALOR"), CodLiqValor}}));
}

std::unique_ptr<TColPreterc> TPretercDaoImpl::RetornarPorDocOrigem(const QString& NumDocOrig)
{
    return lista(TCondicaoSQL(QStringLiteral("NUMDOCORIG = :NUMDOCORIG"), {{QStringLiteral("NUMDOCORIG"), NumDocOrig}}));
}

std::unique_ptr<TPreterc> TPretercDaoImpl::UltimoDaConta(const QString& CodBanco, const QString& CodAgen,
                                                         const QString& Conta)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN AND CONTA = :PCONTA"),
                                 {{QStringLiteral("PCODBANCO"), CodBanco},
                                  {QStringLiteral("PCODAGEN"), CodAgen},
                                  {QStringLiteral("PCONTA"), Conta}}),
                    QStringLiteral("DT_EMISSAO DESC"));
}

bool TPretercDaoImpl::ExisteCheque(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                                   const QString& Conta, const QString& NumCheque)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND CODBANCO = :PCODBANCO AND CODAGEN = "
                                                ":PCODAGEN AND CONTA = :PCONTA AND NUMCHEQUE = :PNUMCHEQUE"),
                                 {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("PCODBANCO"), CodBanco},
                                  {QStringLiteral("PCODAGEN"), CodAgen},
                                  {QStringLiteral("PCONTA"), Conta},
                                  {QStringLiteral("PNUMCHEQUE"), NumCheque}}))
           != nullptr;
}

std::unique_ptr<TPreterc> TPretercDaoImpl::CriarPreterc(TSQLQuery& Query)
{
    return Ler(Query, db::ColunaAusente::ExigirTodas);
}

void TPretercDaoImpl::AbreChequesDoPeriodo(TSQLQuery& Cheques, const QString& CodEmpresa, const QDateTime& Inicio,
                                           const QDateTime& Fim, bool SoPdv)
{
    Cheques.SQL() << QStringLiteral("SELECT DT_EMISSAO, DT_ENTRADA, CODBANCO, NOMEBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                    "SACADO, VLRCHEQUE FROM PRETERC WHERE CODEMPRESA = :E AND DT_EMISSAO BETWEEN :DI "
                                    "AND :DF")
                         + (SoPdv ? QStringLiteral(" AND NUMDOCORIG STARTING WITH '55'") : QString())
                         + QStringLiteral(" ORDER BY DT_EMISSAO, DT_ENTRADA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE");
    Cheques.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Cheques.ParamByName(QStringLiteral("DI")).SetAsDateTime(Inicio);
    Cheques.ParamByName(QStringLiteral("DF")).SetAsDateTime(Fim);
    Cheques.Open();
}

int TPretercDaoImpl::ChequesNaoLancados(const QString& NumDocOrig, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PRETERC WHERE NUMDOCORIG = :D AND CODEMPRESA = :E "
                              "AND COALESCE(LANCADO, 'N') = 'N'");
    q.ParamByName(QStringLiteral("D")).SetAsString(NumDocOrig);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    return v.toInt();
}
