#include "refdata/filiais/alerta_fiscal_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"

namespace {

// Runs a write of one of the alert DAOs with the failure text of its DAO.
template <class F>
void gravaAlerta(const char* Operacao, const char* Dao, F&& Gravar)
{
    try {
        Gravar();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar ") + QLatin1String(Operacao)
                        + QStringLiteral(" os dados da ") + QLatin1String(Dao) + QStringLiteral(".\rMotivo: ")
                        + MensagemDe(e));
    }
}

// The alert tables came with a later upgrade: before it nothing is read.
bool existeTabelaAlerta(TCustomConnection* Conexao, const QString& Tabela)
{
    return !Conexao->ColunasDaTabela(Tabela).isEmpty();
}

}  // namespace

TConfiguraalertafiscalDAO::TConfiguraalertafiscalDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONFIGURAALERTAFISCAL"), {QStringLiteral("ID")})
{
}

bool TConfiguraalertafiscalDAO::Insere(TConfiguraalertafiscal& Configuracao)
{
    gravaAlerta("inserir", "TConfiguraalertafiscalDAO", [&] {
        TConfiguraalertafiscal linha = Configuracao;
        InserirModelo(&linha, QStringLiteral("ID"));
        if (linha.GetId() == 0)
            throw Exception(QStringLiteral("O banco de dados não devolveu o identificador da configuração."));
        Configuracao.SetId(linha.GetId());
    });
    return true;
}

bool TConfiguraalertafiscalDAO::Altera(const TConfiguraalertafiscal& Configuracao)
{
    gravaAlerta("atualizar", "TConfiguraalertafiscalDAO", [&] { AtualizarModelo(&Configuracao); });
    return true;
}

std::unique_ptr<TConfiguraalertafiscal> TConfiguraalertafiscalDAO::Busca(const TCondicaoSQL& Filtro)
{
    if (!existeTabelaAlerta(Conexao(), Tabela()))
        return nullptr;
    return Primeiro(Filtro);
}

TUsuarioalertafiscalDAO::TUsuarioalertafiscalDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("USUARIOALERTAFISCAL"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TColUsuarioalertafiscal> TUsuarioalertafiscalDAO::Lista(const TCondicaoSQL& Filtro)
{
    if (!existeTabelaAlerta(Conexao(), Tabela()))
        return nullptr;
    auto lista = std::make_unique<TColUsuarioalertafiscal>();
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

bool TUsuarioalertafiscalDAO::Insere(const TUsuarioalertafiscal& Usuario)
{
    gravaAlerta("inserir", "TUsuarioalertafiscalDAO", [&] {
        TUsuarioalertafiscal linha = Usuario;
        InserirModelo(&linha);
    });
    return true;
}

bool TUsuarioalertafiscalDAO::InsereLista(const TColUsuarioalertafiscal& Usuarios)
{
    for (const TUsuarioalertafiscal* u : Usuarios.Itens())
        Insere(*u);
    return true;
}

bool TUsuarioalertafiscalDAO::ExcluiPorConfiguracao(int IdConfiguracao)
{
    gravaAlerta("apagar", "TUsuarioalertafiscalDAO", [&] {
        ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("ID_CONFIGURAALERTAFISCAL = :ID_CONFIGURAALERTAFISCAL"),
                                            {{QStringLiteral("ID_CONFIGURAALERTAFISCAL"), IdConfiguracao}}));
    });
    return true;
}

TLogalertafiscalDAO::TLogalertafiscalDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LOGALERTAFISCAL"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TLogalertafiscal> TLogalertafiscalDAO::Busca(const TCondicaoSQL& Filtro)
{
    if (!existeTabelaAlerta(Conexao(), Tabela()))
        return nullptr;
    return Primeiro(Filtro);
}
