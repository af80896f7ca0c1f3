#include "core/rede/relatorios_fabricante.h"

namespace relatoriosFabricante {

namespace {
RelatorioIdBanco& relatorioIdBanco()
{
    static RelatorioIdBanco funcao;
    return funcao;
}
RelatorioVersao& relatorioVersao()
{
    static RelatorioVersao funcao;
    return funcao;
}
}  // namespace

void definirRelatorioIdBanco(RelatorioIdBanco Funcao)
{
    relatorioIdBanco() = std::move(Funcao);
}

void definirRelatorioVersao(RelatorioVersao Funcao)
{
    relatorioVersao() = std::move(Funcao);
}

bool iniciarRelatorioIdBanco(TSQLConnection* Conexao, const QString& Data, const QString& IdBanco,
                             const QString& CodCliente)
{
    if (!relatorioIdBanco())
        return false;
    relatorioIdBanco()(Conexao, Data, IdBanco, CodCliente);
    return true;
}

bool iniciarRelatorioVersao(TSQLConnection* Conexao, const QString& CodCliente, const QString& Sistema,
                            const QString& Versao)
{
    if (!relatorioVersao())
        return false;
    relatorioVersao()(Conexao, CodCliente, Sistema, Versao);
    return true;
}

}  // namespace relatoriosFabricante
