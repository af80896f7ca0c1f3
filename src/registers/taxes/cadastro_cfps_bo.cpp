/*
 * Puts the service code rules and transactions around TCadCFPS. Incluir looks the code up with
 * Retornar before it writes; Alterar and Excluir write without a lookup.
 */
#include "registers/taxes/cadastro_cfps_bo.h"

#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "registers/taxes/cad_cfps_dao.h"

QString TCadastroCFPSBO::Codigo(const QString& Texto)
{
    const QString t = Texto.trimmed();
    // A blank text skips the padding and stays empty; "5" becomes "005".
    return t.isEmpty() ? t : FStrZero(t, 3);
}

std::unique_ptr<TCFPS> TCadastroCFPSBO::Retornar(const QString& Codigo)
{
    auto item = TCadCFPS(conexao_).Retornar(Codigo);
    // The DAO's item is read without a null test; an empty code in it marks that no row matched.
    if (item->GetCodigo().isEmpty())
        return nullptr;
    return item;
}

std::unique_ptr<TListaCFPS> TCadastroCFPSBO::Lista()
{
    return TCadCFPS(conexao_).RetornarLista();
}

bool TCadastroCFPSBO::Incluir(const TCFPS& Item)
{
    if (Retornar(Item.GetCodigo()))
        return false;
    conexao_->ExecutarEmTransacao([&] { TCadCFPS(conexao_).Incluir(Item); });
    return true;
}

void TCadastroCFPSBO::Alterar(const TCFPS& Item)
{
    conexao_->ExecutarEmTransacao([&] { TCadCFPS(conexao_).Alterar(Item); });
}

void TCadastroCFPSBO::Excluir(const TCFPS& Item)
{
    conexao_->ExecutarEmTransacao([&] { TCadCFPS(conexao_).Excluir(Item); });
}
