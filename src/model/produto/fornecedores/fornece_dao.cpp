#include "model/produto/fornecedores/fornece_dao.h"

TForneceDao::TForneceDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FORNECE"), {QStringLiteral("CODFORNEC")})
{
}

std::unique_ptr<TFornece> TForneceDao::RetornaPorCodigo(const QString& CodFornec)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CodFornec = :PCodFornec"), {{QStringLiteral("PCodFornec"), CodFornec}}));
}

std::unique_ptr<TFornece> TForneceDao::RetornaPorCgcCpf(const QString& CgcCpf)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("Fornece.CgcCpf = Cast(:PCodFornec As Varchar(18))"),
                                 {{QStringLiteral("PCodFornec"), CgcCpf}}));
}
