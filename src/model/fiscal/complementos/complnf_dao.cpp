#include "model/fiscal/complementos/complnf_dao.h"

#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

namespace {

TCondicaoSQL chaveNotaSerie(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("NUMNF"), NumNF},
                         {QStringLiteral("SERIE"), Serie}});
}

// Whether the query of a key finds its row.
bool achaLinhaDaChave(TSQLQuery& Consulta)
{
    Consulta.Open();
    const bool achou = !Consulta.IsEmpty();
    Consulta.Close();
    return achou;
}

}  // namespace

TComplnfDao::TComplnfDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPLNF"), {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF")})
{
}

std::unique_ptr<TComplnf> TComplnfDao::RetornarComplnf(const QString& CodEmpresa, const QString& Serie,
                                                       const QString& NumNF)
{
    return Primeiro(chaveNotaSerie(CodEmpresa, NumNF, Serie));
}

bool TComplnfDao::ExisteComplnf(const QString& CodEmpresa, const QString& Serie, const QString& NumNF)
{
    const TCondicaoSQL chave = chaveNotaSerie(CodEmpresa, NumNF, Serie);
    return achaLinhaDaChave(Consulta(QStringLiteral("SELECT 1 FROM COMPLNF WHERE ") + chave.Texto, chave));
}

bool TComplnfDao::Inserir(const TComplnf& Complnf)
{
    try {
        InserirModelo(const_cast<TComplnf*>(&Complnf));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TComplnfDao", e);
    }
    return true;
}

bool TComplnfDao::Atualizar(const TComplnf& Complnf)
{
    try {
        AtualizarModelo(&Complnf);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TComplnfDao", e);
    }
    return true;
}

TTranspnfDao::TTranspnfDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TRANSPNF"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNF"), QStringLiteral("SERIE")})
{
}

std::unique_ptr<TTranspnf> TTranspnfDao::RetornarTranspnf(const QString& CodEmpresa, const QString& NumNF,
                                                          const QString& Serie)
{
    return Primeiro(chaveNotaSerie(CodEmpresa, NumNF, Serie));
}

bool TTranspnfDao::Inserir(const TTranspnf& Transpnf)
{
    try {
        InserirModelo(const_cast<TTranspnf*>(&Transpnf));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTranspnfDao", e);
    }
    return true;
}

bool TTranspnfDao::Atualizar(const TTranspnf& Transpnf)
{
    try {
        AtualizarModelo(&Transpnf);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TTranspnfDao", e);
    }
    return true;
}

void TTranspnfDao::Gravar(const TTranspnf& Transpnf)
{
    try {
        GravarModelo(&Transpnf);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("gravar", "TTranspnfDao", e);
    }
}
