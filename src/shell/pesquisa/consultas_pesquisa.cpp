/*
 * Builds the Firebird statements of the search windows and runs the short lookups that go with
 * them. The methods come in three forms: some return statement text, with or without bound values,
 * for the caller to extend and open; some fill a query the caller owns; the others open a query of
 * their own and copy the result into plain values. Nothing is kept between calls. Where text comes
 * back with an open parameter or without its conditions, the caller has to complete it before
 * opening.
 */
#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"

#include <QDateTime>

TCondicaoSQL TConsultasPesquisa::Projetos(const QString& CodEmpresa, const QString& Nome, const QString& CodCliente,
                               const QString& CodVendedor, const QDate& Inicio, const QDate& Fim)
{
    // The customer is joined with INNER, so a project whose customer is missing is not listed. The
    // seller is joined with LEFT, so a project without one stays, with NomeVendedor NULL.
    TCondicaoSQL c(QStringLiteral(
        "SELECT projetoc.*, Cliente.Nome As NomeCliente, Vendend.nome as NomeVendedor FROM projetoc "
        "INNER JOIN cliente ON cliente.codcliente = projetoc.codcliente "
        "LEFT JOIN Vendend ON Vendend.codvendedor = projetoc.codvendedor "
        "WHERE projetoc.codempresa = :PCODEMPRESA"));
    c.Parametros.append({QStringLiteral("PCODEMPRESA"), CodEmpresa});
    // Each optional filter adds its text and its value in the same branch, so no placeholder is
    // left without a value. The name is compared whole, ignoring case: "casa" finds "CASA" but not
    // "Casa Nova".
    if (!Nome.isEmpty()) {
        c.Texto += QStringLiteral(" AND upper(projetoc.nome) = :PNOME");
        c.Parametros.append({QStringLiteral("PNOME"), Nome.toUpper()});
    }
    if (!CodCliente.isEmpty()) {
        c.Texto += QStringLiteral(" AND projetoc.codcliente = :PCODCLIENTE");
        c.Parametros.append({QStringLiteral("PCODCLIENTE"), CodCliente});
    }
    if (!CodVendedor.isEmpty()) {
        c.Texto += QStringLiteral(" AND projetoc.codvendedor = :PCODVENDEDOR");
        c.Parametros.append({QStringLiteral("PCODVENDEDOR"), CodVendedor});
    }
    // The period counts only when both dates are valid; with one of them it is ignored. The
    // project has to lie inside it: for 1 to 31 March, one from 5 to 20 March is listed and one
    // from 28 February to 10 March is not.
    if (Inicio.isValid() && Fim.isValid()) {
        c.Texto += QStringLiteral(" AND projetoc.datainicio >= :PDATAINI AND projetoc.datafim <= :PDATAFIM");
        c.Parametros.append({QStringLiteral("PDATAINI"), QDateTime(Inicio, QTime(0, 0))});
        c.Parametros.append({QStringLiteral("PDATAFIM"), QDateTime(Fim, QTime(0, 0))});
    }
    // The ordering goes last, after the optional conditions, because SQL allows no AND behind it.
    c.Texto += QStringLiteral(" ORDER BY projetoc.codproj");
    return c;
}

// Each pair holds the name first and the code second.
QList<QPair<QString, QString>> TConsultasPesquisa::VendedoresProjeto(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "select * from VENDEND where ATIVO = 'S' and (TIPOVENDEDOR = 'V' or TIPOVENDEDOR = 'R') order by NOME");
    q.Open();
    QList<QPair<QString, QString>> vendedores;
    for (; !q.Eof(); q.Next())
        vendedores.append({q.FieldByName(QStringLiteral("NOME")).AsString(),
                           q.FieldByName(QStringLiteral("CODVENDEDOR")).AsString()});
    return vendedores;
}

bool TConsultasPesquisa::NomeCliente(TCustomConnection* Conexao, const QString& CodCliente, QString& Nome)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("select NOME from CLIENTE where CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).Value = CodCliente;
    q.Open();
    // Without a row, Nome keeps what the caller had in it, so the return value must be tested
    // first. A customer with an empty name still gives true.
    if (q.IsEmpty())
        return false;
    Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    return true;
}

clienteFrame::TCliente TConsultasPesquisa::Cliente(TCustomConnection* Conexao, const QString& Codigo)
{
    clienteFrame::TCliente c;
    // The normalised code is stored before the query runs, so the caller gets back the code that
    // was looked up even when no customer has it.
    c.Codigo = TFuncoes::PreencherZerosEsquerda(Codigo.trimmed(), 8);
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NOME, CLIBLOQUEADO, ATIVO, CGCCPF, PESSOA_FJ FROM CLIENTE WHERE CODCLIENTE = "
                              ":CODCLIENTE");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(c.Codigo);
    q.Open();
    // Not found: only Codigo has been set, and the other fields keep the defaults of TCliente.
    if (q.Eof())
        return c;
    c.Existe = true;
    c.Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    // Firebird pads CHAR columns with blanks, so the flags and the document are trimmed to compare
    // cleanly with values such as "S". The name is taken as stored.
    c.Bloqueado = q.FieldByName(QStringLiteral("CLIBLOQUEADO")).AsString().trimmed();
    c.Ativo = q.FieldByName(QStringLiteral("ATIVO")).AsString().trimmed();
    c.CgcCpf = q.FieldByName(QStringLiteral("CGCCPF")).AsString().trimmed();
    c.Pessoa = q.FieldByName(QStringLiteral("PESSOA_FJ")).AsString().trimmed();
    return c;
}

void TConsultasPesquisa::PreparaLocalizacoesProduto(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd)
{
    // DESCGRADE depends on PRODUTO.GRADE. For 3 the grade code is cut in two: "0512" looks up "05"
    // in division 1 and "12" in division 2. Joining text with NULL gives NULL, so one missing half
    // leaves the whole description NULL. PRODGRADE is joined only when ATIVA is 'S'; an inactive
    // grade keeps its row but loses its description, except for GRADE 0, whose text is fixed.
    Query.SQL() << QStringLiteral(
        "SELECT REL.CODEMPRESA, REL.ID_LOCALIZACAO, REL.CODPROD, REL.CODGRADE, REL.CODLOTE, REL.USUARIO, "
        "REL.DT_RELACIONAMENTO, CAST('' AS VARCHAR(50)) AS LOCALIZACAO, PRODUTO.DESCRICAO, "
        "CAST(CASE WHEN PRODUTO.GRADE = 0 THEN 'GRADE PADRÃO' "
        "WHEN PRODUTO.GRADE IN (1, 2) THEN UPPER((SELECT GRADE.DESCRICAO FROM GRADE WHERE GRADE.CODGRADE = PRODGRADE.CODGRADE)) "
        "WHEN PRODUTO.GRADE = 3 THEN UPPER((SELECT S1.DESCSUBGRADE FROM SUBGRADE S1 WHERE S1.TIPODIVISAO = 1 "
        "AND S1.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 1 FOR 2)) || ' ' || (SELECT S2.DESCSUBGRADE FROM SUBGRADE S2 "
        "WHERE S2.TIPODIVISAO = 2 AND S2.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 3 FOR 2))) "
        "ELSE '' END AS VARCHAR(50)) AS DESCGRADE, LOC.ATIVO "
        "FROM RELACAOLOCALIZACAOPRODUTO REL "
        "JOIN LOCALIZACAOESTOQUEFILIAL LOC ON LOC.CODEMPRESA = REL.CODEMPRESA AND LOC.ID_LOCALIZACAO = REL.ID_LOCALIZACAO "
        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = REL.CODPROD "
        "LEFT JOIN PRODGRADE ON PRODGRADE.CODPROD = REL.CODPROD AND PRODGRADE.CODGRADE = REL.CODGRADE AND PRODGRADE.ATIVA = 'S' "
        "WHERE REL.CODEMPRESA = :CODEMPRESA AND REL.CODPROD = :CODPROD ORDER BY REL.CODPROD, REL.CODGRADE");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa.trimmed();
    Query.ParamByName(QStringLiteral("CODPROD")).Value = CodProd.trimmed();
}

void TConsultasPesquisa::PreparaGrupos(TSQLQuery& Query, const QString& Inicio)
{
    // The wildcard is added in the statement, so the caller passes only the beginning. An empty
    // Inicio leaves the pattern "%", which lists every group that has a description.
    Query.SQL() << QStringLiteral("Select * From Gruprod Where Descricao Like :PDescricao || '%' Order By Descricao");
    Query.ParamByName(QStringLiteral("PDescricao")).Value = Inicio;
}

void TConsultasPesquisa::PreparaFabricantes(TSQLQuery& Query, const QString& Padrao)
{
    // Unlike PreparaGrupos, nothing is added to the pattern: the caller supplies the wildcards.
    // "%TIN%" finds the text anywhere, while "TIN" finds only that exact description.
    Query.SQL() << QStringLiteral("Select * From CadFabr Where (Descricao like :PDescricao) Order by Descricao");
    Query.ParamByName(QStringLiteral("PDescricao")).Value = Padrao;
}

TCondicaoSQL TConsultasPesquisa::GruposParaSelecao()
{
    // The code is selected twice so that the result has a separate Marca column; at first it holds
    // the group's own code.
    return TCondicaoSQL(QStringLiteral("select CodGrupo as Marca, CodGrupo, Descricao from GruProd"));
}

QString TConsultasPesquisa::TextoClientes()
{
    // The text ends with a line break, so conditions can be appended directly. The LEFT JOIN keeps
    // customers whose city is not registered.
    return QStringLiteral(
        "Select CLIENTE.NOME, CLIENTE.CODCLIENTE, CLIENTE.ENDERECO, CLIENTE.BAIRRO, CLIENTE.ESTADO, CLIENTE.INSCEST,\r"
        "CLIENTE.CODCIDADE, CLIENTE.NOMEFANTASIA, CLIENTE.CGCCPF, CLIENTE.ATIVO, CLIENTE.CEP, CIDADES.CIDADE,\r"
        "CLIENTE.FONE AS TELEFONE\r"
        "from CLIENTE\r"
        "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE\r");
}

int TConsultasPesquisa::ClientesPorSufixoFone(TCustomConnection* Conexao, const QString& Chave, int Limite)
{
    TSQLQuery q(Conexao);
    // The inner FIRST stops the count at the limit: with Limite 200 and 5000 matching rows the
    // result is 200. Suffix rows are counted, so a customer with two matching endings counts twice
    // here.
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM (SELECT FIRST %1 SUF.CODCLIENTE FROM CLIENTE_FONE_SUFIXO SUF "
                              "WHERE SUF.SUFIXO STARTING WITH :PFONEBUSCA)")
                   .arg(Limite);
    q.ParamByName(QStringLiteral("PFONEBUSCA")).Value = Chave;
    q.Open();
    // A COUNT without GROUP BY gives one row even when nothing matches, so the field is read
    // without testing for an empty result.
    const int achados = q.Fields(0).AsInteger();
    q.Close();
    return achados;
}

QString TConsultasPesquisa::OrigemClientesPorSufixoFone()
{
    // DISTINCT lists a customer with several matching endings once. The alias CLIENTE_ACHADO keeps
    // an unqualified CODCLIENTE elsewhere in the statement from being ambiguous between ACHADOS
    // and CLIENTE.
    return QStringLiteral("\rfrom (SELECT DISTINCT SUF.CODCLIENTE AS CLIENTE_ACHADO FROM CLIENTE_FONE_SUFIXO SUF "
                          "WHERE SUF.SUFIXO STARTING WITH :PFONEBUSCA) ACHADOS\r"
                          "JOIN CLIENTE ON CLIENTE.CODCLIENTE = ACHADOS.CLIENTE_ACHADO\r");
}

void TConsultasPesquisa::AbreClientePesquisado(TSQLQuery& Query, const QString& CodCliente)
{
    Query.SQL() << QStringLiteral(
        "Select Nome, Endereco, Bairro, CodCidade, Estado, CEP, CGCCPF, InscEst From Cliente Where CodCliente = :PCODCLIENTE");
    Query.ParamByName(QStringLiteral("PCODCLIENTE")).Value = CodCliente;
    Query.Open();
}

QString TConsultasPesquisa::TextoFornecedores()
{
    return QStringLiteral(" select Nome, CodFornec, NomeFantasia, CGCCPF from Fornece ");
}

QString TConsultasPesquisa::TextoFornecedores(const QStringList& Colunas, bool Cidade, bool Tipo)
{
    // The columns go into the text as they are, so the list needs at least one. A column of
    // Cidades or TipoFor is valid only with its flag set, since the flag is what adds the join.
    QString texto = QStringLiteral("select ") + Colunas.join(QStringLiteral(", ")) + QStringLiteral(" from Fornece ");
    if (Cidade)
        texto += QStringLiteral(" left join Cidades on Cidades.CodCidade = Fornece.CodCidade ");
    if (Tipo)
        texto += QStringLiteral(" left join TipoFor on TipoFor.CodTipo   = Fornece.CodTipo   ");
    return texto;
}

QStringList TConsultasPesquisa::ColunasDaTabela(TSQLConnection* Conexao, const QString& Tabela)
{
    TSQLQuery q(Conexao);
    // Firebird stores unquoted names in upper case and pads catalogue names with blanks. Tabela
    // must therefore be given as stored, such as "PRODUTO", and TRIM removes the padding from the
    // columns returned.
    q.SQL() << QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA "
                              "ORDER BY RDB$FIELD_POSITION");
    q.ParamByName(QStringLiteral("TABELA")).Value = Tabela;
    QStringList r;
    for (q.Open(); !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("CAMPO")).AsString();
    return r;
}
