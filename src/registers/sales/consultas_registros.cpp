#include "registers/sales/consultas_registros.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Sale types

// Units

QStringList TConsultasRegistros::ProdutosDaUnidade(const QString& Unidade)
{
    const QString nomes =
        db::PrimeiroValor(conexao_,
                          QStringLiteral("SELECT LIST(NOME) AS NOMES FROM\n"
                                         "(SELECT FIRST 10 CODPROD||'-'||DESCRICAO AS NOME FROM PRODUTO\n"
                                         "WHERE (UNIDADEENT = :PUNIDADE)\n"
                                         "OR (UNIDADESAIDA = :PUNIDADE)\n"
                                         "ORDER BY CODPROD)"),
                          {{QStringLiteral("PUNIDADE"), Unidade}})
            .toString();
    // The list comes back joined by commas: one product per entry.
    return nomes.isEmpty() ? QStringList() : nomes.split(QLatin1Char(','));
}

QList<QPair<QString, QString>> TConsultasRegistros::ProdutosComUnidadeAlternativa(const QString& Unidade)
{
    QList<QPair<QString, QString>> r;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT U.CODPROD, P.DESCRICAO FROM PRODUNID U LEFT JOIN PRODUTO P ON P.CODPROD = "
                            "U.CODPROD WHERE U.UNIDADE = :UNIDADE ORDER BY U.CODPROD"),
             {{QStringLiteral("UNIDADE"), Unidade}}))
        r << qMakePair(db::TextoDaLinha(l, QStringLiteral("CODPROD")).trimmed(),
                       db::TextoDaLinha(l, QStringLiteral("DESCRICAO")).trimmed());
    return r;
}

// Document types

bool TConsultasRegistros::TipoDocumentoEmReceber(const QString& TipoDocto)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE TIPODOCTO = :TIPODOCTO"),
                             {{QStringLiteral("TIPODOCTO"), TipoDocto}})
               .toInt()
           > 0;
}

bool TConsultasRegistros::TipoDocumentoEmPagar(const QString& TipoDocto)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) FROM DOCUPAG WHERE TIPODOCTO = :TIPODOCTO"),
                             {{QStringLiteral("TIPODOCTO"), TipoDocto}})
               .toInt()
           > 0;
}

// Routes

int TConsultasRegistros::ClientesDaRota(const QString& CodRota)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) AS QTE FROM CLIENTE WHERE CODROTA = :CODROTA"),
                             {{QStringLiteral("CODROTA"), CodRota}})
        .toInt();
}

bool TConsultasRegistros::RotaComClientes(const QString& CodRota)
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODROTA = :CODROTA"),
                           {{QStringLiteral("CODROTA"), CodRota}});
}

bool TConsultasRegistros::RotaComVendedores(const QString& CodRota)
{
    QString onde;
    for (int i = 1; i <= 10; ++i)
        onde += (i == 1 ? QString() : QStringLiteral(" OR "))
                + (i == 1 ? QStringLiteral("CODROTA") : QStringLiteral("CODROTA%1").arg(i))
                + QStringLiteral(" = :CODROTA");
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 CODVENDEDOR FROM VENDEND V WHERE ") + onde,
                           {{QStringLiteral("CODROTA"), CodRota}});
}

// Customer statuses, market segments and manufacturers

namespace {

bool algumaLinha(TCustomConnection* Conexao, const QString& Sql, const QString& Parametro, const QString& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(Parametro).SetAsString(Valor);
    q.Open();
    return !q.Eof();
}

}  // namespace

bool TConsultasRegistros::StatusEmUso(const QString& CodClasCli)
{
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 CLIENTE.CODCLIENTE FROM CLIENTE WHERE CLIENTE.CODCLASCLI = "
                                      ":CODCLASSCLI"),
                       QStringLiteral("CODCLASSCLI"), CodClasCli);
}

bool TConsultasRegistros::SegmentoEmUso(const QString& CodSegmento)
{
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 CLIENTE.CODCLIENTE FROM CLIENTE WHERE CLIENTE.CODSEGMENTO = "
                                      ":CODSEG"),
                       QStringLiteral("CODSEG"), CodSegmento);
}

bool TConsultasRegistros::FabricanteEmUso(const QString& CodFabric)
{
    return algumaLinha(conexao_,
                       QStringLiteral("SELECT FIRST 1 PRODUTO.CODPROD FROM PRODUTO WHERE PRODUTO.CODFABRIC = "
                                      ":CODFABRIC"),
                       QStringLiteral("CODFABRIC"), CodFabric);
}
