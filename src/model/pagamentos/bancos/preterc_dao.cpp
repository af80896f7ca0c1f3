#include "model/pagamentos/bancos/preterc_dao.h"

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

std::unique_ptr<TPreterc> TPretercDaoImpl::CriarPreterc(TSQLQuery& Query)
{
    return Ler(Query, db::ColunaAusente::ExigirTodas);
}
