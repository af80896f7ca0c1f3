#include "shell/pesquisa/localizacoes_produto.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/client_data_set.h"

QString FDescricaoLocalizacao(TSQLConnection* Conexao, const QString& CodEmpresa, int IdLocalizacao)
{
    try {
        auto* leitor = Registro<IDescricaoLocalizacao>::atual();
        const QString d = leitor ? leitor->Descricao(Conexao, CodEmpresa, IdLocalizacao) : QString();
        return d.trimmed().isEmpty() ? QString() : d;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao consultar a localização.\r") + MensagemDe(e));
    }
}

QString FTextoLocalizacaoLista(const QString& Descricao)
{
    return Descricao.size() > 49 ? Descricao.left(47) + QStringLiteral("...") : Descricao;
}

void PCarregaLocalizacoesProduto(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                                 TClientDataSet& Lista)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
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
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa.trimmed();
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd.trimmed();
    PCopiaQueryDataSet(q, Lista);
    Lista.DisableControls();
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        const QString d = FDescricaoLocalizacao(Conexao, CodEmpresa.trimmed(),
                                                Lista.FieldByName(QStringLiteral("ID_LOCALIZACAO")).AsInteger());
        if (d.isEmpty())
            continue;
        Lista.Edit();
        Lista.FieldByName(QStringLiteral("LOCALIZACAO")).SetValue(FTextoLocalizacaoLista(d));
        Lista.Post();
    }
    Lista.First();
    Lista.EnableControls();
}
