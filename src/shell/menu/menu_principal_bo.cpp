#include "shell/menu/menu_principal_bo.h"

#include "core/esquema/consultas_catalogo.h"

#include "access/usuarios/cadusua.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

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
    return usuario && !usuario->GetCodempresa().trimmed().isEmpty();
}

void TMenuPrincipalBO::PCriaIndicePedidoI()
{
    if (TConsultasCatalogo::ExisteIndicePedidoIAnterior(conexao_))
        return;
    TConsultasCatalogo::CriaIndicePedidoIAnterior(conexao_);
}
