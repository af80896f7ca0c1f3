/*
 * Records a released settings change as one audit row and checks the credentials of the manager
 * who releases it. The two functions do not call each other: FValidaGerente only reads the user
 * and returns the reason for a refusal, and the row is written when the caller invokes
 * PRegistraLiberacao.
 */
#include "access/liberacao/liberacao_parametro_log.h"

#include "access/usuarios/cadusua_dao.h"
#include "access/login/login_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "rotinas/diarios/movlog.h"
#include "rotinas/diarios/movlog_dao.h"

namespace liberacaoParametro {

void PRegistraLiberacao(TSQLConnection* Conexao, const QString& Descricao, const QString& Usuario)
{
    // Committed in a transaction of its own: the release was given whatever
    // becomes of the run the caller may hold, and a failure here leaves that
    // run alone.
    Conexao->ExecutarEmTransacaoPropria([&] {
        // One reading of the server clock feeds both fields, so date and time cannot fall on
        // different sides of midnight: 14:07:35 gives that day at 00:00 and "14:07".
        const QDateTime momento = TMovlogDao(Conexao).MomentoServidor();
        TMovlog log;
        log.SetNometab(QStringLiteral("PARAMETRO"));
        // The cut comes before the trim, so leading spaces use up part of the 20 characters.
        log.SetChave(Descricao.left(20).trimmed());
        log.SetAcao(QStringLiteral("A"));
        log.SetUsuario(Usuario.trimmed());
        log.SetData(QDateTime(momento.date(), QTime(0, 0)));
        log.SetHora(momento.time().toString(QStringLiteral("hh:mm")));
        log.SetSistema(ValoresLogin().CodigoSistema);
        TMovlogDao(Conexao).Insere(log);
    });
}

TRecusaGerente FValidaGerente(TSQLConnection* Conexao, const QString& Usuario, const QString& Senha)
{
    const std::unique_ptr<TCadusua> usuario = TCadusuaDao(Conexao).BuscaUsuario(Usuario);
    // Tested first because the later checks dereference the user. The first failing test decides:
    // an inactive user with a wrong password gets SenhaInvalida, not Inativo.
    if (!usuario)
        return TRecusaGerente::NaoCadastrado;
    if (!TLoginBO::SenhaConfere(*usuario, Senha))
        return TRecusaGerente::SenhaInvalida;
    if (usuario->GetAtivo() != QLatin1String("S"))
        return TRecusaGerente::Inativo;
    if (usuario->GetGerente() != QLatin1String("S"))
        return TRecusaGerente::NaoGerente;
    return TRecusaGerente::Nenhuma;
}

}  // namespace liberacaoParametro
