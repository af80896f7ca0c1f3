/*
 * Stores and reads the manual calculation settings through the generic DAO, behind a single
 * controller instance. Each operation builds a short-lived DAO on the connection TConexao gives at
 * that moment, so the controller keeps no connection between calls.
 */
#include "model/produto/precos/configuracao_calculo_manual_dao.h"

#include "core/conexao/conexao.h"

TConfiguracaoCalculoManualDAO::TConfiguracaoCalculoManualDAO(TSQLConnection* Conexao_)
{
    // The generic operations are inherited, so this class supplies only the table, the model's
    // meta-object and the connection they work with.
    NomeTabela = QStringLiteral("CONFIGURACAOCALCULOMANUAL");
    ClasseModelo = &TConfiguracaoCalculoManual::staticMetaObject;
    Conexao = Conexao_;
}

namespace {
std::unique_ptr<TConfiguracaoCalculoManualController> g_controladorCalculoManual;
}

TConfiguracaoCalculoManualController* TConfiguracaoCalculoManualController::get()
{
    // Created on the first call, and again on the first call after destruirInstancia.
    if (!g_controladorCalculoManual)
        g_controladorCalculoManual.reset(new TConfiguracaoCalculoManualController());
    return g_controladorCalculoManual.get();
}

// Pointers obtained earlier from get() are invalid after this.
void TConfiguracaoCalculoManualController::destruirInstancia()
{
    g_controladorCalculoManual.reset();
}

bool TConfiguracaoCalculoManualController::Atualizar(const TConfiguracaoCalculoManual& Entidade,
                                                     const TCondicaoSQL& Where)
{
    TConfiguracaoCalculoManualDAO dao(TConexao::get()->GetConexao());
    return dao.Atualizar(&Entidade, Where);
}

bool TConfiguracaoCalculoManualController::Inserir(const TConfiguracaoCalculoManual& Entidade)
{
    TConfiguracaoCalculoManualDAO dao(TConexao::get()->GetConexao());
    return dao.Inserir(&Entidade);
}

bool TConfiguracaoCalculoManualController::Gravar(const TConfiguracaoCalculoManual& Entidade, bool Existente)
{
    // The caller's word decides between update and insert; the table is not consulted first. The
    // update reaches only the row with the entity's ID.
    if (Existente)
        return Atualizar(Entidade, TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Entidade.GetID()}}));
    return Inserir(Entidade);
}

std::unique_ptr<TConfiguracaoCalculoManual> TConfiguracaoCalculoManualController::Retornar(const TCondicaoSQL& Where)
{
    TConfiguracaoCalculoManualDAO dao(TConexao::get()->GetConexao());
    return dao.Retornar<TConfiguracaoCalculoManual>(Where);
}
