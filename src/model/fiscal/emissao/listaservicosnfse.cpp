#include "model/fiscal/emissao/listaservicosnfse.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

TListaservicosnfseDao::TListaservicosnfseDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LISTASERVICOSNFSE"))
{
}

std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::RetornarListaServico(const QString& Codigoatividade,
                                                                         const QString& Codigolistaservico,
                                                                         const QString& Codmunicipio)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODIGOATIVIDADE = :CODIGOATIVIDADE "
                                                "AND CODIGOLISTASERVICO = :CODIGOLISTASERVICO "
                                                "AND CODMUNICIPIO = :CODMUNICIPIO"),
                                 {{QStringLiteral("CODIGOATIVIDADE"), Codigoatividade},
                                  {QStringLiteral("CODIGOLISTASERVICO"), Codigolistaservico},
                                  {QStringLiteral("CODMUNICIPIO"), Codmunicipio}}));
}

std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::RetornarPorProdutoFilial(const QString& CodProd,
                                                                                   const QString& CodEmpresa)
{
    return porProduto(QStringLiteral("FILIAIS INNER JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE"),
                      QStringLiteral("FILIAIS.CODEMPRESA = :PCODEMPRESA"), QStringLiteral("PCODEMPRESA"), CodEmpresa,
                      CodProd);
}

std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::RetornarPorProdutoCidade(const QString& CodProd,
                                                                                   const QString& CodCidade)
{
    return porProduto(QStringLiteral("CIDADES"), QStringLiteral("CIDADES.CODCIDADE = :PCODCIDADE"),
                      QStringLiteral("PCODCIDADE"), CodCidade, CodProd);
}

std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::porProduto(const QString& Origem, const QString& Condicao,
                                                                      const QString& Parametro, const QString& Valor,
                                                                      const QString& CodProd)
{
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT LISTASERVICOSNFSE.* FROM ") + Origem
                + QStringLiteral("\nINNER JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = CIDADES.CODMUNICIPIO\n"
                                 "INNER JOIN SERVICO_CODATIVIDADE\n"
                                 "  ON SERVICO_CODATIVIDADE.CODIGOATIVIDADE = LISTASERVICOSNFSE.CODIGOATIVIDADE\n"
                                 "  AND SERVICO_CODATIVIDADE.CODMUNICIPIO = LISTASERVICOSNFSE.CODMUNICIPIO\n"
                                 "WHERE SERVICO_CODATIVIDADE.CODPROD = :PCODPROD AND ")
                + Condicao,
            TCondicaoSQL({}, {{QStringLiteral("PCODPROD"), CodProd}, {Parametro, Valor}}));
        std::unique_ptr<TListaservicosnfse> linha;
        Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
            linha.reset(l.Novo<TListaservicosnfse>());
            return false;
        });
        return linha;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter aliquota de ISS: \r") + MensagemDe(e));
    }
}
