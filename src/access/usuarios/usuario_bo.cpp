/*
 * Forwards user queries and writes to a TCadusuaDao built afresh for the call on the main
 * connection, so no user data is kept between calls. Several operations run through
 * comPrefixoUsuario, which puts their own text before a failure; the user search, the client-list
 * check, the price step and the shift lookup let it pass unchanged. The price step is the one with
 * logic of its own: it walks a cycle of price numbers until it meets one the user's list allows.
 */
#include "access/usuarios/usuario_bo.h"

#include "access/usuarios/aberturacaixa_dao.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"

namespace {

TUsuarioBO* instanciaUsuarioBO = nullptr;

TCadusuaDao daoUsuarios()
{
    return TCadusuaDao(TConexao::getInstancia()->GetConexao());
}

// The prefix is built before the operation runs. Only exceptions derived from std::exception are
// reworded, and the new Exception carries just the text, so callers can't tell the original type.
template <class F>
auto comPrefixoUsuario(const QString& prefixo, F&& operacao) -> decltype(operacao())
{
    try {
        return operacao();
    } catch (const std::exception& e) {
        throw Exception(prefixo + MensagemDe(e));
    }
}

// The next number of the price cycles; numbers outside them start over at 1.
int proximoNumeroPreco(int n, bool preco5)
{
    if (n >= 0 && n <= 3)
        return n + 1;
    // With preco5 the cycle is 1-2-3-4-5 and 5 falls through to the last return, giving 1; without
    // it, 4 goes straight back to 1.
    if (n == 4)
        return preco5 ? 5 : 1;
    if (n >= 8 && n <= 10)
        return n + 1;
    if (n == 11)
        return 8;
    return 1;
}

}  // namespace

TUsuarioBO* TUsuarioBO::getInstancia()
{
    if (!instanciaUsuarioBO)
        instanciaUsuarioBO = new TUsuarioBO();
    return instanciaUsuarioBO;
}

void TUsuarioBO::destruirInstancia()
{
    delete instanciaUsuarioBO;
    // Cleared so that a later getInstancia creates a new object instead of returning the deleted
    // one.
    instanciaUsuarioBO = nullptr;
}

std::unique_ptr<TCadusua> TUsuarioBO::BuscaUsuario(const QString& Usuario)
{
    return comPrefixoUsuario(QStringLiteral("Falha ao buscar dados do usuário \"%1\".\r").arg(Usuario),
                      [&] { return daoUsuarios().BuscaUsuario(Usuario); });
}

std::unique_ptr<TColCadusua> TUsuarioBO::ListaUsuarios(const QString& Ordem, bool IncluirAdmin, bool SomenteAtivos)
{
    return comPrefixoUsuario(QStringLiteral("Falha ao buscar dados de todos os usuários.\r"),
                      [&] { return daoUsuarios().ListaUsuarios(Ordem, IncluirAdmin, SomenteAtivos); });
}

std::unique_ptr<TColCadusua> TUsuarioBO::ListaPermissao(const QString& Coluna)
{
    return comPrefixoUsuario(QStringLiteral("Falha ao buscar dados da permissão \"%1\".\r").arg(Coluna),
                      [&] { return daoUsuarios().ListaPermissao(Coluna); });
}

void TUsuarioBO::PesquisaUsuarios(const QString& Usuario, const QString& Ativo, int TipoAcesso,
                                  TClientDataSet& Resultado)
{
    daoUsuarios().PesquisaUsuarios(Usuario, Ativo, TipoAcesso, Resultado);
}

bool TUsuarioBO::GravaPermissao(const QString& Coluna, const TColCadusua& Usuarios)
{
    return comPrefixoUsuario(QStringLiteral("Falha ao buscar dados da permissão \"%1\".\r").arg(Coluna),
                      [&] { return daoUsuarios().GravaPermissao(Coluna, Usuarios); });
}

bool TUsuarioBO::PesquisaClientePorCPFCNPJ(const QString& Usuario)
{
    return comPrefixoUsuario(QStringLiteral("Falha ao buscar dados de permissão.\r"), [&] {
        const auto u = daoUsuarios().BuscaUsuario(Usuario);
        return u ? u->GetPesqClienteCPFCNPJ() : false;
    });
}

bool TUsuarioBO::PermiteListaClientes(const QString& Usuario)
{
    return daoUsuarios().PermiteListaClientes(Usuario);
}

int TUsuarioBO::RetornaProximoPreco(const QString& Usuario, int PrecoAtual, bool Preco5, bool Antecessor)
{
    const auto u = daoUsuarios().BuscaUsuario(Usuario);
    if (!u)
        return 0;
    const QStringList entradas = u->GetPrecosaalterar().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (entradas.isEmpty())
        return PrecoAtual;
    // A lone "C" ignores PrecoAtual: the answer is price 1, or 0 with Antecessor, from which one
    // more step gives 1.
    if (entradas.size() == 1 && entradas.first().trimmed() == QLatin1String("C"))
        return Antecessor ? 0 : 1;
    QList<int> numeros;
    for (const QString& e : entradas)
        numeros << e.trimmed().toInt();  // 0 when not a number

    // A cycle has at most five numbers: a sixth step finds nothing new.
    int n = PrecoAtual;
    for (int passo = 0; passo < 6; ++passo) {
        n = proximoNumeroPreco(n, Preco5);
        if (n >= 8 && n <= 11) {
            // Numbers 8 to 11 are matched by position: 9 is allowed when the list holds 2. The one
            // before 8 is 11, as this cycle wraps.
            if (numeros.contains(n - 7))
                return Antecessor ? (n == 8 ? 11 : n - 1) : n;
        } else if (numeros.contains(n) || (n == 5 && Preco5)) {
            // Price 5 needs no entry in the list when Preco5 is set. Example: PrecoAtual 2 with
            // "1/4" tries 3, then accepts 4, or answers 3 with Antecessor. Before 1 comes 0, which
            // also steps to 1.
            return (Antecessor && n != 0) ? n - 1 : n;
        }
    }
    return PrecoAtual;
}

QString TUsuarioBO::RetornaTurnoAberturaCaixa(const QString& CodEmpresa, const QString& Usuario, int AberturaECF,
                                              const QDateTime& Data, QString& CodTurno)
{
    return TAberturacaixaDao(TConexao::getInstancia()->GetConexao())
        .RetornaTurno(CodEmpresa, Usuario, AberturaECF, Data, CodTurno);
}
