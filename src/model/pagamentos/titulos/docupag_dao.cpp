#include "model/pagamentos/titulos/docupag_dao.h"

#include "core/db/objeto_rtti.h"
#include "model/pedidos/falha_dao.h"

TDocupagDao::TDocupagDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DOCUPAG"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCTO"), QStringLiteral("CODDOCTO"),
                  QStringLiteral("CODFORNEC")})
{
}

std::unique_ptr<TDocupag> TDocupagDao::Retornar(const QString& CodEmpresa, const QString& TipoDocto,
                                                const QString& CodDocto, const QString& CodFornec)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO "
                                                "AND CODDOCTO = :CODDOCTO AND CODFORNEC = :CODFORNEC"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("TIPODOCTO"), TipoDocto},
                                  {QStringLiteral("CODDOCTO"), CodDocto},
                                  {QStringLiteral("CODFORNEC"), CodFornec}}));
}

std::unique_ptr<TDocupag> TDocupagDao::CriarDocupag(TSQLQuery& Query)
{
    return Ler(Query);
}

bool TDocupagDao::Atualizar(const TDocupag& Docupag)
{
    try {
        AtualizarModelo(&Docupag);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TDocupagDao", e);
    }
    return true;
}

bool TDocupagDao::AtualizarLista(const TListaDe<TDocupag>& Lista)
{
    for (const TDocupag* d : Lista.Itens())
        if (!Atualizar(*d))
            return false;
    return true;
}
