#include "params/dao_parametros.h"

#include "core/db/custom_connection.h"
#include "core/db/erro_banco.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

#include <QStringList>

namespace parametros {

namespace {

QStringList colunasGravaveis(const db::TMapeamento& Mapeamento)
{
    QStringList colunas;
    for (const db::ColunaModelo& c : Mapeamento.Colunas()) {
        if (!c.somenteLeitura)
            colunas << c.nomeMaiusculo;
    }
    return colunas;
}

}  // namespace

void FalhaDeGravacao(const QString& Acao, const QString& Dao, const std::exception& Causa, bool ManterCodigos)
{
    const QString texto =
        QStringLiteral("Ocorreu um erro ao tentar %1 os dados da %2.\rMotivo: ").arg(Acao, Dao) + MensagemDe(Causa);
    if (ManterCodigos) {
        if (const auto* erro = dynamic_cast<const db::EDatabaseError*>(&Causa))
            throw db::EDatabaseError(texto, erro->SqlCode(), erro->GdsCodes(), erro->Sql());
    }
    throw Exception(texto);
}

bool ExisteTabela(TCustomConnection* Conexao, const QString& Tabela)
{
    return !Conexao->ColunasDaTabela(Tabela).isEmpty();
}

bool TemColuna(TCustomConnection* Conexao, const QString& Tabela, const QString& Coluna)
{
    return Conexao->ColunasDaTabela(Tabela).contains(Coluna.toUpper());
}

TCondicaoSQL DaFilial(const QString& Codempresa)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), Codempresa}});
}

QString TextoInsercao(const db::TMapeamento& Mapeamento, const QString& Tabela)
{
    const QStringList colunas = colunasGravaveis(Mapeamento);
    QStringList parametros;
    for (const QString& c : colunas)
        parametros << QLatin1Char(':') + c;
    return QStringLiteral("INSERT INTO ") + Tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
           + QStringLiteral(") VALUES (") + parametros.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString TextoAtualizacao(const db::TMapeamento& Mapeamento, const QString& Tabela, const QString& Onde)
{
    QStringList atribuicoes;
    for (const QString& c : colunasGravaveis(Mapeamento))
        atribuicoes << c + QStringLiteral(" = :") + c;
    QString texto =
        QStringLiteral("UPDATE ") + Tabela + QStringLiteral(" SET ") + atribuicoes.join(QStringLiteral(", "));
    if (!Onde.trimmed().isEmpty())
        texto += QStringLiteral(" WHERE ") + Onde;
    return texto;
}

QString TextoGravacao(const db::TMapeamento& Mapeamento, const QString& Tabela, const QStringList& Chave)
{
    return QStringLiteral("UPDATE OR ") + TextoInsercao(Mapeamento, Tabela) + QStringLiteral(" MATCHING (")
           + Chave.join(QStringLiteral(", ")) + QLatin1Char(')');
}

int LerLinhas(TSQLQuery& Query, const db::TMapeamento& Mapeamento, db::ColunaAusente Ausente,
              const std::function<bool(const db::TLeitorModelo&)>& Linha)
{
    int n = 0;
    Query.Open();
    if (!Query.IsEmpty()) {
        const db::TLeitorModelo leitor(Mapeamento, Query, Ausente);
        for (; !Query.Eof(); Query.Next()) {
            ++n;
            if (!Linha(leitor))
                break;
        }
    }
    Query.Close();
    return n;
}

int Executar(TSQLQuery& Query, const db::TMapeamento& Mapeamento, const void* Modelo, const TCondicaoSQL& Valores)
{
    db::TVinculadorModelo(Mapeamento, Query.Params()).Vincular(Modelo);
    for (const auto& [nome, valor] : Valores.Parametros)
        Query.ParamByName(nome).Value = valor;
    Query.ExecSQL();
    return Query.RowsAffected();
}

void GravaFormulaPC(TCustomConnection* Conexao, const QString& Tabela, const QString& Formula)
{
    const QString tabela = db::nomeSql(Tabela);
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Update %1 set %1.FormulaPC = :PFormula").arg(tabela);
    q.ParamByName(QStringLiteral("PFormula")).SetAsMemo(Formula);
    q.ExecSQL();
}

}  // namespace parametros
