#include "sales/exchanges/permissaousuariotroca_dao.h"

#include "core/funcoes/registro.h"

TPermissaousuariotrocaDAO::TPermissaousuariotrocaDAO(TSQLConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TColPermissaousuariotroca> TPermissaousuariotrocaDAO::RetornaPermissoes(const QString& CodEmpresa)
{
    (void)CodEmpresa;
    registroDetalhe::naoImplementada();
}

std::unique_ptr<TPermissaousuariotroca> TPermissaousuariotrocaDAO::RetornaPermissaoUsuario(const QString& Usuario)
{
    (void)Usuario;
    registroDetalhe::naoImplementada();
}

bool TPermissaousuariotrocaDAO::Grava(const TPermissaousuariotroca& Permissao)
{
    (void)Permissao;
    registroDetalhe::naoImplementada();
}

bool TPermissaousuariotrocaDAO::GravaLista(const TColPermissaousuariotroca& Lista)
{
    (void)Lista;
    registroDetalhe::naoImplementada();
}

void TPermissaousuariotrocaDAO::AtualizaPermissoesAntigas() { registroDetalhe::naoImplementada(); }
