/*
 * Keeps the logged user's levels per form in memory and answers what that user may do. A level
 * question passes the super user check first, then the table, then the offline mode; manager
 * questions go to the database unless the name is a super user's. The table, the two shared
 * queries and the offline switch are process-wide state, and the logged user and branch come from
 * ValoresLogin().
 */
#include "core/sessao/tabela_acessos.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/consultas_acessos.h"
#include "core/sessao/modo_offline.h"
#include "core/sessao/valores_login.h"

namespace {

std::unique_ptr<TSQLQuery>& queryAcessos()
{
    static std::unique_ptr<TSQLQuery> q;
    return q;
}

std::unique_ptr<TSQLQuery>& queryCadUsua()
{
    static std::unique_ptr<TSQLQuery> q;
    return q;
}

// Compares exactly. Callers that accept any letter case must upper-case the name first, as
// FUsuarioLogadoMestre does.
bool superUsuario(const QString& Usuario)
{
    return Usuario == QLatin1String("ADMIN") || Usuario == QLatin1String("MESTRE");
}

bool offline = false;

}  // namespace

namespace modoOffline {

bool ativo() { return offline; }
void definir(bool Valor) { offline = Valor; }

}  // namespace modoOffline

void TTabelaAcessos::Adicionar(const QString& Form, const QString& Nivel)
{
    // Cuts the form name to 50 characters and the level to its first.
    linhas_.append({Form.left(50), Nivel.left(1)});
}

bool TTabelaAcessos::Existe(const QString& Form) const
{
    return Localizar(Form) != nullptr;
}

// The pointer leads into the table's own row, so it must not be kept across a change to the table.
const QString* TTabelaAcessos::Localizar(const QString& Form) const
{
    for (const Linha& l : linhas_)
        if (l.Form == Form)
            return &l.Nivel;
    return nullptr;
}

TTabelaAcessos& TabelaAcessos()
{
    static TTabelaAcessos tabela;
    return tabela;
}

void PCriaTabelaAcessos(TSQLConnection* Conexao)
{
    TabelaAcessos().Limpar();
    // Both queries open in local owners first; if either fails, the shared ones stay as they were,
    // though the table is already empty.
    auto acessos = std::make_unique<TSQLQuery>(Conexao);
    TConsultasAcessos::AbreAcessos(*acessos);
    auto cadUsua = std::make_unique<TSQLQuery>(Conexao);
    TConsultasAcessos::AbreUsuarios(*cadUsua);
    // Frees the previous query, so pointers obtained earlier from QueryAcessos() or QueryCadUsua()
    // end here.
    queryAcessos() = std::move(acessos);
    queryCadUsua() = std::move(cadUsua);
}

TSQLQuery* QueryAcessos() { return queryAcessos().get(); }
TSQLQuery* QueryCadUsua() { return queryCadUsua().get(); }

void PLiberaTabelaAcessos()
{
    queryAcessos().reset();
    queryCadUsua().reset();
    TabelaAcessos().Limpar();
}

void FNivelAcessoForm(const QString& NomeForm, QString& Nivel)
{
    const QString* n = TabelaAcessos().Localizar(NomeForm.toUpper());
    Nivel = n ? *n : QStringLiteral("0");
}

QString FNivelAcessoNomeForm(const QString& NomeForm)
{
    const bool pdvFiscal = NomeForm.toUpper() == QLatin1String("FPDVNFISC");
    if (superUsuario(ValoresLogin().UsuarioLogado))
        return modoOffline::ativo() ? QStringLiteral("1") : QStringLiteral("3");
    QString nivel;
    FNivelAcessoForm(NomeForm.toUpper(), nivel);
    // Offline, "3" becomes "1" while "0" and "1" stay. FPDVNFISC keeps its level, but only here:
    // the super users' "1" above applies to it too.
    if (modoOffline::ativo() && !pdvFiscal && (nivel == QLatin1String("2") || nivel == QLatin1String("3")))
        nivel = QStringLiteral("1");
    return nivel;
}

bool FUsuarioLogadoMestre()
{
    return superUsuario(ValoresLogin().UsuarioLogado.toUpper());
}

void PDefineNivelTodos(const QString& Nivel, const QStringList* Excecoes)
{
    QStringList excecoes;
    if (Excecoes)
        for (const QString& e : *Excecoes)
            excecoes << e.toUpper();
    // Changes the rows in place, repeated names included. A form without a row gains none and
    // still reads as "0".
    for (TTabelaAcessos::Linha& l : TabelaAcessos().Linhas())
        if (!excecoes.contains(l.Form.toUpper()))
            l.Nivel = Nivel.left(1);
}

bool FUsuarioLogadoGerente(TSQLConnection* Conexao)
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    // Super users are answered before the connection is touched.
    if (superUsuario(usuario.toUpper()))
        return true;
    try {
        // Trimmed to match the TRIM(USUARIO) of the statement.
        return TConsultasAcessos::UsuarioAtivoGerente(Conexao, usuario.trimmed(), ValoresLogin().FilialLogada);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao verificar permissão do usuário.\r") + MensagemDe(e));
    }
}

bool FUsuarioGerente(TSQLConnection* Conexao, const QString& Usuario)
{
    if (superUsuario(Usuario))
        return true;
    return TConsultasAcessos::UsuarioGerente(Conexao, Usuario);
}

void PAlteraContexto(const QString& Usuario, const QString& CodEmpresa, const QString& Contexto)
{
    TConsultasAcessos::AlteraContexto(dbMovanta::atual(), Usuario, CodEmpresa, Contexto);
}

bool FExisteProcedure(const QString& Nome, TSQLConnection* Conexao)
{
    return TConsultasCatalogo::ExisteProcedimento(Conexao, Nome.trimmed().toUpper());
}
