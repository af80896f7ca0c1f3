/*
 * Reads and writes the users' exchange permissions, one row per user name, through the shared
 * table DAO, which matches rows on USUARIO. A user without a row is answered with an all-zero
 * record, while the branch list holds stored rows only. The conversion of the older lists builds
 * one record for each active user of the session's branch, sends it through Grava and then empties
 * the lists in the parameters.
 */
#include "sales/exchanges/permissaousuariotroca.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"

#include "access/usuarios/cadusua_dao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "model/pedidos/falha_dao.h"
#include "params/vendas/paramtrocas.h"

#include <QStringList>

namespace {

// Whether Usuario is one of the entries of an older permission list: every
// name in it is followed by a backslash, and only a whole entry counts (a
// listed "SUPERVISOR" does not list "VISOR").
int permissaoListaAntigaTem(const QString& Lista, const QString& Usuario)
{
    // "ANA\BIA\" splits into "ANA", "BIA" and an empty text, and the loop stops before that last
    // one. Entries are trimmed but Usuario is not, and case counts.
    const QStringList entradas = Lista.split(QLatin1Char('\\'));
    // The text after the last backslash is no entry: it has no terminator.
    for (qsizetype i = 0; i + 1 < entradas.size(); ++i)
        if (entradas[i].trimmed() == Usuario)
            return 1;
    return 0;
}

}  // namespace

TPermissaousuariotrocaDAO::TPermissaousuariotrocaDAO(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PERMISSAOUSUARIOTROCA"), {QStringLiteral("USUARIO")})
{
}

std::unique_ptr<TColPermissaousuariotroca> TPermissaousuariotrocaDAO::RetornaPermissoes(const QString& CodEmpresa)
{
    // The inner join also leaves out permission rows whose user is not in CADUSUA.
    auto lista = std::make_unique<TColPermissaousuariotroca>();
    Acrescentar(*lista, Consulta(QStringLiteral("SELECT P.* FROM PERMISSAOUSUARIOTROCA P\n"
                                                "JOIN CADUSUA C ON C.USUARIO = P.USUARIO\n"
                                                "WHERE C.ATIVO = 'S'\n"
                                                "  AND (COALESCE(C.CODEMPRESA, '') = '' OR C.CODEMPRESA = :CODEMPRESA)\n"
                                                "ORDER BY P.USUARIO"),
                                 TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}})));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TPermissaousuariotroca> TPermissaousuariotrocaDAO::RetornaPermissaoUsuario(const QString& Usuario)
{
    auto permissao =
        Primeiro(TCondicaoSQL(QStringLiteral("USUARIO = :USUARIO"), {{QStringLiteral("USUARIO"), Usuario}}));
    if (!permissao) {
        // Nobody's row: the user is allowed nothing.
        permissao = std::make_unique<TPermissaousuariotroca>();
        // The name is set so that the record can be handed to Grava as it is, creating the user's
        // row.
        permissao->SetUsuario(Usuario);
    }
    return permissao;
}

bool TPermissaousuariotrocaDAO::Grava(const TPermissaousuariotroca& Permissao)
{
    try {
        // Matching on USUARIO: the user's row is replaced, or a new one is
        // numbered by the trigger.
        GravarModelo(&Permissao);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TPermissaousuariotrocaDAO", e);
    }
    return true;
}

bool TPermissaousuariotrocaDAO::GravaLista(const TColPermissaousuariotroca& Lista)
{
    // Records written before a failure are not undone here; whether they stay depends on the
    // caller's transaction.
    for (const TPermissaousuariotroca* permissao : Lista.Itens())
        if (!Grava(*permissao))
            return false;
    return true;
}

void TPermissaousuariotrocaDAO::AtualizaPermissoesAntigas()
{
    try {
        auto* conexao = static_cast<TSQLConnection*>(Conexao());
        TParamtrocasDao parametros(conexao);
        std::unique_ptr<TParamtrocas> p = parametros.Busca();
        if (!p)
            return;
        const QString semDocumento = p->GetUsuariosPermissaoSemDocOrig();
        const QString precoPromocional = p->GetUsuariosPermissaoPrecoPromo();
        const QString alteraCredito = p->GetUsuariosPermissaoAltCredItem();
        // Three empty lists mean there is nothing to convert, which also makes a second call end
        // here.
        if (semDocumento.isEmpty() && precoPromocional.isEmpty() && alteraCredito.isEmpty())
            return;
        const QStringList usuarios = TCadusuaDao(conexao).ListaUsuariosAtivosFilial(sessaoAtual::codigoFilial());
        for (const QString& usuario : usuarios) {
            // Active users on no list get a row too, with zeros, and a row they already had is
            // replaced. The permissions without an older list stay at 0.
            TPermissaousuariotroca permissao;
            permissao.SetUsuario(usuario);
            permissao.SetSemdocumentodeorigem(permissaoListaAntigaTem(semDocumento, usuario));
            permissao.SetTrocaprecopromocional(permissaoListaAntigaTem(precoPromocional, usuario));
            permissao.SetAlterarcreditodoitem(permissaoListaAntigaTem(alteraCredito, usuario));
            Grava(permissao);
        }
        // Emptied, the lists are never converted again.
        p->SetUsuariosPermissaoSemDocOrig({});
        p->SetUsuariosPermissaoPrecoPromo({});
        p->SetUsuariosPermissaoAltCredItem({});
        // Saved last, so an error while writing the rows leaves the lists stored and the
        // conversion can be run again.
        parametros.Grava(*p);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível atualizar as permissões da Troca!\rMotivo: ") + MensagemDe(e));
    }
}
