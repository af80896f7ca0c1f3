#include "model/pagamentos/titulos/movipag_dao.h"

#include "model/pedidos/falha_dao.h"

TMovipagDao::TMovipagDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MOVIPAG"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPODOCTO"), QStringLiteral("CODDOCTO"),
                  QStringLiteral("CODFORNEC"), QStringLiteral("NUMORD"), QStringLiteral("TIPOMOV")})
{
}

bool TMovipagDao::Inserir(const TMovipag& Movipag)
{
    try {
        InserirModelo(const_cast<TMovipag*>(&Movipag));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TMovipagDao", e);
    }
    return true;
}

bool TMovipagDao::InserirLista(const TColMovipag& Lista)
{
    for (const TMovipag* m : Lista.Itens())
        if (!Inserir(*m))
            return false;
    return true;
}
