/*
 * Builds and runs the SELECTs behind the exchange queries and the party search. Trocas grows its
 * text filter by filter, adding each value beside the condition that names it, while the other
 * exchange reads use fixed text. The party search takes two steps: Partes only composes a
 * statement with its parameters, and Linhas runs it on a connection. No state is kept between
 * calls, and a read without matches gives an empty result.
 */
#include "sales/exchanges/consultas_trocas_consultas.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Copies the condition's parameters, in their order, into the list type that db::TodasLinhas
// takes.
db::ValoresSql consultasTrocasValores(const TCondicaoSQL& Condicao)
{
    db::ValoresSql valores;
    for (const auto& p : Condicao.Parametros)
        valores << p;
    return valores;
}

}  // namespace

QList<QVariantHash> TConsultasTrocasConsultas::Trocas(TCustomConnection* Conexao, const QDate& Inicio,
                                                      const QDate& Fim, const QString& CodCliente,
                                                      const QString& CodProd)
{
    // DISTINCT matters once the item join is added: an exchange holding the product on three lines
    // would otherwise come back three times. The inner join with CLIENTE leaves out an exchange
    // whose customer has no row there.
    QString sql = u"SELECT DISTINCT TROCA_CAB.IDTROCA, TROCA_CAB.CODEMPRESA, TROCA_CAB.DATA, TROCA_CAB.CODCLIENTE, "
                  u"TROCA_CAB.CODCLIENTE || ' - ' || CLIENTE.NOME AS CLIENTE "
                  u"FROM TROCA_CAB INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = TROCA_CAB.CODCLIENTE "_s;
    // TROCA_ITEM is joined only for a product filter; without one, exchanges that have no items
    // are listed too. The same test guards the condition further down, which needs this join to
    // name TROCA_ITEM.
    if (!CodProd.isEmpty())
        sql += u"INNER JOIN TROCA_ITEM ON TROCA_ITEM.IDTROCA = TROCA_CAB.IDTROCA "_s;
    // The period is always part of the WHERE, so each optional filter can simply begin with AND.
    // BETWEEN takes in both ends, and an Inicio later than Fim matches nothing.
    sql += u"WHERE TROCA_CAB.DATA BETWEEN :PDATAINI AND :PDATAFIM "_s;
    db::ValoresSql valores{{u"PDATAINI"_s, Inicio}, {u"PDATAFIM"_s, Fim}};
    if (!CodProd.isEmpty()) {
        sql += u"AND TROCA_ITEM.CODPROD = :PCODPROD "_s;
        valores.append({u"PCODPROD"_s, CodProd});
    }
    // Independent of the product filter: with both given, an exchange must satisfy the two.
    if (!CodCliente.isEmpty()) {
        sql += u"AND TROCA_CAB.CODCLIENTE = :PCODCLIENTE "_s;
        valores.append({u"PCODCLIENTE"_s, CodCliente});
    }
    sql += u"ORDER BY TROCA_CAB.IDTROCA DESC"_s;
    return db::TodasLinhas(Conexao, sql, valores);
}

QList<QVariantHash> TConsultasTrocasConsultas::TrocasDoCliente(TCustomConnection* Conexao, const QString& CodCliente)
{
    // MARCADOR is a constant column, not stored data: each row starts with "N", cast to a
    // one-character VARCHAR.
    return db::TodasLinhas(Conexao,
                           u"SELECT CAST('N' AS VARCHAR(1)) AS MARCADOR, IDTROCA, DATA, CODCLIENTE FROM TROCA_CAB "
                           u"WHERE CODCLIENTE = :PCODCLIENTE ORDER BY IDTROCA DESC"_s,
                           {{u"PCODCLIENTE"_s, CodCliente}});
}

QList<QVariantHash> TConsultasTrocasConsultas::ItensDaTroca(TCustomConnection* Conexao, const QString& IdTroca)
{
    // The left joins keep an item whose reason or product has no row; PRODUTO is then null,
    // because joining text with a null gives null. TROCA_ITEM.MOTIVO holds the reason's number and
    // is returned as IDMOTIVO, while the name MOTIVO carries the description from TROCA_MOTIVOS.
    return db::TodasLinhas(
        Conexao,
        u"SELECT TROCA_ITEM.IDTROCA, TROCA_ITEM.IDITEMTROCA, TROCA_ITEM.CODGRADE, "
        u"TROCA_ITEM.CODPROD || ' - ' || PRODUTO.DESCRICAO AS PRODUTO, TROCA_ITEM.QUANTIDADE, TROCA_ITEM.VALOR, "
        u"TROCA_ITEM.CODPEDIDO, TROCA_ITEM.TIPODOCTO, TROCA_ITEM.NUMNF, TROCA_ITEM.SERIE, TROCA_CAB.DATA, "
        u"TROCA_CAB.CODCLIENTE, TROCA_ITEM.JUSTIFICATIVA, TROCA_ITEM.MOTIVO AS IDMOTIVO, "
        u"TROCA_MOTIVOS.MOTIVO AS MOTIVO "
        u"FROM TROCA_ITEM INNER JOIN TROCA_CAB ON TROCA_CAB.IDTROCA = TROCA_ITEM.IDTROCA "
        u"LEFT JOIN TROCA_MOTIVOS ON TROCA_MOTIVOS.IDMOTIVO = TROCA_ITEM.MOTIVO "
        u"LEFT JOIN PRODUTO ON PRODUTO.CODPROD = TROCA_ITEM.CODPROD "
        u"WHERE TROCA_ITEM.IDTROCA = :PIDTROCA ORDER BY TROCA_ITEM.IDTROCA, TROCA_ITEM.IDITEMTROCA"_s,
        {{u"PIDTROCA"_s, IdTroca}});
}

// The three statements share aliases such as CODIGO and TELEFONE, so a search can read the common
// columns whatever the kind. Each left join keeps a party whose city code has no match.
TCondicaoSQL TConsultasTrocasConsultas::Partes(int Tipo, const QString& CodEmpresa)
{
    switch (Tipo) {
    case 0: {
        TCondicaoSQL c(u"SELECT VENDEND.CODVENDEDOR AS CODIGO, VENDEND.NOME, VENDEND.ENDERECO, VENDEND.BAIRRO, "
                       u"CIDADES.CIDADE, VENDEND.ESTADO, VENDEND.CEP, VENDEND.TELEFONE, VENDEND.EMAIL, "
                       u"VENDEND.CGCCPF, VENDEND.INSCEST, VENDEND.COMISSAO FROM VENDEND "
                       u"LEFT JOIN CIDADES ON CIDADES.CODCIDADE = VENDEND.CODCIDADE WHERE VENDEND.ATIVO = 'S'"_s);
        // The text already ends in a WHERE condition, so the branch is added with AND. The
        // parentheses keep the OR from undoing the ATIVO test; sellers with a blank branch are
        // listed for each branch.
        if (!CodEmpresa.isEmpty()) {
            c.Texto += u" AND (VENDEND.CODEMPRESA = '' OR VENDEND.CODEMPRESA = :PCODEMPRESA)"_s;
            c.Parametros.append({u"PCODEMPRESA"_s, CodEmpresa});
        }
        return c;
    }
    // Customers are listed whatever the branch and without an ATIVO test. This text has no WHERE,
    // so a filter added here must bring its own.
    case 1:
        return TCondicaoSQL(u"SELECT CLIENTE.CODCLIENTE AS CODIGO, CLIENTE.NOME, CLIENTE.NOMEFANTASIA, "
                            u"CLIENTE.ENDERECO, CLIENTE.BAIRRO, CIDADES.CIDADE, CLIENTE.ESTADO, CLIENTE.CEP, "
                            u"CLIENTE.CGCCPF, CLIENTE.INSCEST, CLIENTE.CONTATO, CLIENTE.FONE AS TELEFONE, "
                            u"CLIENTE.EMAIL FROM CLIENTE LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE"_s);
    // Any Tipo other than 0 and 1 ends here, not just 2.
    default: {
        TCondicaoSQL c(u"SELECT PROFISSIONAL.CODPROF AS CODIGO, PROFISSIONAL.NOME, PROFISSIONAL.ENDERECO, "
                       u"PROFISSIONAL.BAIRRO, CIDADES.CIDADE, PROFISSIONAL.ESTADO, PROFISSIONAL.CEP, "
                       u"PROFISSIONAL.TELEFONE, PROFISSIONAL.EMAIL, PROFISSIONAL.CGCCPF, PROFISSIONAL.INSCEST, "
                       u"PROFISSIONAL.COMISSAO FROM PROFISSIONAL "
                       u"LEFT JOIN CIDADES ON CIDADES.CODCIDADE = PROFISSIONAL.CODCIDADE "
                       u"WHERE PROFISSIONAL.ATIVO = 'S'"_s);
        // Unlike sellers, professionals must match the branch exactly; a blank one brings no extra
        // rows. A code made of spaces counts as no branch.
        if (!CodEmpresa.trimmed().isEmpty()) {
            c.Texto += u" AND PROFISSIONAL.CODEMPRESA = :PCODEMPRESA"_s;
            c.Parametros.append({u"PCODEMPRESA"_s, CodEmpresa});
        }
        return c;
    }
    }
}

QList<QVariantHash> TConsultasTrocasConsultas::Linhas(TCustomConnection* Conexao, const TCondicaoSQL& Consulta)
{
    // Text and values come from the same condition, so each placeholder added in Partes finds its
    // parameter here.
    return db::TodasLinhas(Conexao, Consulta.Texto, consultasTrocasValores(Consulta));
}

QVariantHash TConsultasTrocasConsultas::Vendedor(TCustomConnection* Conexao, const QString& CodVendedor)
{
    return db::PrimeiraLinha(Conexao, u"SELECT * FROM VENDEND WHERE CODVENDEDOR = :PCodVendedor"_s,
                             {{u"PCodVendedor"_s, CodVendedor}});
}
