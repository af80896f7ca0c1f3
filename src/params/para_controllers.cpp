#include "params/para_controllers.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/pdv/parapdv.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/paratlm.h"

#include <QStringList>

namespace {

TSQLConnection* conexaoParaControllers()
{
    return TConexao::getInstancia()->GetConexao();
}

// Runs a parameter controller's call; a failure is raised again behind the
// table's fixed text.
template <class F>
auto chamadaParaController(const char* Texto, F&& Chamada) -> decltype(Chamada())
{
    try {
        return Chamada();
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(Texto) + MensagemDe(e));
    }
}

}  // namespace

TParaNfController* TParaNfController::get()
{
    static TParaNfController instancia;
    return &instancia;
}

std::unique_ptr<TParanf> TParaNfController::Busca(const TCondicaoSQL& Filtro)
{
    return chamadaParaController("Falha ao retornar dados da tabela \"ParaNf\" [Controller]. ",
                                 [&] { return TParanfDao(conexaoParaControllers()).Busca(Filtro); });
}

bool TParaNfController::Grava(const TParanf& Registro)
{
    return chamadaParaController("Falha ao gravar dados na tabela \"ParaNf\" [Controller]. ",
                                 [&] { return TParanfDao(conexaoParaControllers()).Atualizar(Registro); });
}

TParaFatController* TParaFatController::get()
{
    static TParaFatController instancia;
    return &instancia;
}

std::unique_ptr<TParafat> TParaFatController::Busca()
{
    return chamadaParaController("Falha ao retornar dados da tabela \"ParaFat\" [Controller]. ",
                                 [&] { return TParafatDao(conexaoParaControllers()).Busca(); });
}

bool TParaFatController::Grava(const TParafat& Registro)
{
    return chamadaParaController("Falha ao gravar dados na tabela \"ParaFat\" [Controller]. ",
                                 [&] { return TParafatDao(conexaoParaControllers()).Grava(Registro); });
}

TParaTlmController* TParaTlmController::get()
{
    static TParaTlmController instancia;
    return &instancia;
}

std::unique_ptr<TParatlm> TParaTlmController::Busca()
{
    return chamadaParaController("Falha ao retornar dados da tabela \"ParaTlm\" [Controller]. ",
                                 [&] { return TParatlmDao(conexaoParaControllers()).Busca(); });
}

bool TParaTlmController::Grava(const TParatlm& Registro)
{
    return chamadaParaController("Falha ao gravar dados na tabela \"ParaTlm\" [Controller]. ",
                                 [&] { return TParatlmDao(conexaoParaControllers()).Grava(Registro); });
}

TParaPdvController* TParaPdvController::get()
{
    static TParaPdvController instancia;
    return &instancia;
}

std::unique_ptr<TParapdv> TParaPdvController::Busca()
{
    return chamadaParaController("Falha ao retornar dados da tabela \"ParaPdv\" [Controller]. ",
                                 [&] { return TParapdvDao(conexaoParaControllers()).Busca(); });
}

bool TParaPdvController::Grava(const TParapdv& Registro)
{
    return chamadaParaController("Falha ao gravar dados na tabela \"ParaPdv\" [Controller]. ",
                                 [&] { return TParapdvDao(conexaoParaControllers()).Atualiza(Registro); });
}

bool TParaNfseController::PermiteAlterarISS(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    return TParanfseDao(Conexao).PermiteAlterarISS(CodEmpresa);
}

void TParaNfseController::GravaParametroNFSe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                             const QString& Coluna, const QString& Valor)
{
    static const QStringList colunas{QString::fromLatin1(kPermiteAlterarISS)};
    const int i = colunas.indexOf(Coluna, 0);
    if (i < 0)
        throw Exception(QStringLiteral("Coluna inválida: ") + Coluna);
    try {
        TParanfseDao(Conexao).GravaColuna(CodEmpresa, colunas.at(i), Valor);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao gravar parâmetro na tabela ParaNFSe:\r") + MensagemDe(e)
                        + QStringLiteral("\r") + QStringLiteral("Favor entrar em contato com o suporte."));
    }
}
