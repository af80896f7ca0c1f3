// The reads of the volume labels and the order printing.

#include "invoicing/entryform/labels/consultas_etiquetas_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace digEmNf {

QList<QPair<QString, QString>> ModelosEtiquetaNF(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CODETIQ, NOME FROM CONFIGETIQUETA WHERE TABELA = 'N' ORDER BY NOME");
    q.Open();
    QList<QPair<QString, QString>> modelos;
    for (q.First(); !q.Eof(); q.Next())
        modelos.append({q.FieldByName(QStringLiteral("CODETIQ")).AsString(),
                        q.FieldByName(QStringLiteral("NOME")).AsString()});
    return modelos;
}

std::optional<TModeloEtiquetaNF> ModeloEtiquetaNF(TSQLConnection* Conexao, const QString& Codigo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CODETIQ, NOME, COMANDO FROM CONFIGETIQUETA WHERE TABELA = 'N'");
    if (!Codigo.isEmpty()) {
        q.SQL() << QStringLiteral("AND CODETIQ LIKE :PCODETIQ");
        q.ParamByName(QStringLiteral("PCODETIQ")).SetAsString(Codigo);
    } else {
        q.SQL() << QStringLiteral("ORDER BY NOME");
    }
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return TModeloEtiquetaNF{q.FieldByName(QStringLiteral("CODETIQ")).AsString(),
                             q.FieldByName(QStringLiteral("NOME")).AsString(),
                             q.FieldByName(QStringLiteral("COMANDO")).AsString()};
}

TConsultaModeloEtiqueta::TResultado CamposEtiquetaPadrao(TSQLConnection* Conexao)
{
    return TConsultaModeloEtiqueta::Executar(
        Conexao, QStringLiteral("SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, NFSAIDC.QTDVOLUMES FROM NFSAIDC"),
        {}, {}, true);
}

TEnderecoEtiqueta EnderecoEtiqueta(TSQLConnection* Conexao, const QString& CodCliente)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT C.NOME, C.ENDERECO, C.BAIRRO, C.ESTADO, CI.CIDADE FROM CLIENTE C")
            << QStringLiteral("LEFT JOIN CIDADES CI ON CI.CODCIDADE = C.CODCIDADE WHERE C.CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("NOME")).AsString(), q.FieldByName(QStringLiteral("ENDERECO")).AsString(),
            q.FieldByName(QStringLiteral("BAIRRO")).AsString(), q.FieldByName(QStringLiteral("CIDADE")).AsString(),
            q.FieldByName(QStringLiteral("ESTADO")).AsString()};
}

std::optional<int> CopiasImpressaoPedido(TSQLConnection* Conexao)
{
    TSQLQuery tabula(Conexao);
    tabula.SQL() << QStringLiteral("SELECT TAMANHO FROM TABULAPD WHERE NOME = 'Numero de Copias'");
    tabula.Open();
    if (tabula.IsEmpty())
        return std::nullopt;
    return tabula.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
}

}  // namespace digEmNf
