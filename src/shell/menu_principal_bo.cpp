/*
 * Gives the main menu its branch list, tells whether a user is tied to one branch, and creates an
 * index on the order items when it is absent. Every query runs on the connection given to the
 * constructor, which must stay alive as long as this object is used.
 */
#include "shell/menu_principal_bo.h"

#include "access/cadusua.h"
#include "access/cadusua_dao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"

TMenuPrincipalBO::TMenuPrincipalBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QList<QPair<QString, QString>> TMenuPrincipalBO::Filiais()
{
    QList<QPair<QString, QString>> r;
    const std::unique_ptr<TColFiliais> filiais = TFiliaisDao(conexao_).Lista();
    if (!filiais)
        return r;
    for (int i = 0; i < filiais->Count(); ++i)
        r.append({filiais->GetItem(i)->GetCodempresa(), filiais->GetItem(i)->GetNomeempresa()});
    return r;
}

bool TMenuPrincipalBO::UsuarioPresoAFilial(const QString& Usuario)
{
    const std::unique_ptr<TCadusua> usuario = TCadusuaDao(conexao_).BuscaUsuario(Usuario);
    // An unknown user and a branch code of blanks only both count as not tied.
    return usuario && !usuario->GetCodempresa().trimmed().isEmpty();
}

void TMenuPrincipalBO::PCriaIndicePedidoI()
{
    TSQLQuery q(conexao_);
    // Looking in Firebird's index catalogue first lets this run repeatedly, since creating an
    // existing index would fail.
    q.SQL() << QStringLiteral("select count(*) as EXISTE from RDB$INDICES "
                              "where RDB$INDEX_NAME = 'PEDIDOI_IDX2' and RDB$RELATION_NAME = 'PEDIDOI'");
    q.Open();
    const int existe = q.FieldByName(QStringLiteral("EXISTE")).AsInteger();
    q.Close();
    if (existe != 0)
        return;
    TSQLQuery cria(conexao_);
    cria.SQL() << QStringLiteral(
        "CREATE INDEX PEDIDOI_IDX2 ON PEDIDOI (CODEMPRESAPEDIDOANT, CODPEDIDOANT, TIPOPEDIDO, CODPROD)");
    cria.ExecSQL();
}
