#include "access/filiais/cadastro_estados_bo.h"

#include "core/db/sql_query.h"
#include "core/sessao/valores_sistema.h"
#include "refdata/localidades/estados_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

std::unique_ptr<TColEstados> TCadastroEstadosBO::Lista()
{
    return TEstadosDao(conexao_).ListaPorEstado();
}

bool TCadastroEstadosBO::UsadoNoCep(const QString& Estado)
{
    return TEstadosDao(conexao_).UsadoNoCep(Estado);
}

void TCadastroEstadosBO::integra(const QString& Estado, const QString& Acao)
{
    if (!ValoresSistema().UsaIntegracao)
        return;
    TSQLQuery origem(conexao_);
    TEstadosDao::AbreEstado(origem, Estado);
    PGravaMvIntegTable(QStringLiteral("Estados"), Estado, Acao, conexao_, origem);
}

void TCadastroEstadosBO::Inclui(const TEstados& Estado)
{
    TEstadosDao(conexao_).Inclui(Estado);
    integra(Estado.GetEstado(), QStringLiteral("I"));
}

void TCadastroEstadosBO::Altera(const TEstados& Estado)
{
    TEstadosDao(conexao_).Altera(Estado);
    integra(Estado.GetEstado(), QStringLiteral("A"));
}

void TCadastroEstadosBO::Exclui(const QString& Estado)
{
    integra(Estado, QStringLiteral("E"));
    TEstadosDao(conexao_).Exclui(Estado);
}
