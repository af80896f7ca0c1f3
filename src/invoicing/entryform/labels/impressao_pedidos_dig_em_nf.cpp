/*
 * Opens the optional invoice database described by section DATABASENF and hands the open
 * connection to the engine, which owns it from then on.
 */
#include "invoicing/entryform/labels/impressao_pedidos_dig_em_nf.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "invoicing/entryform/motor_dig_em_nf.h"

#include <memory>

void TImpressaoPedidosDigEmNf::PChecaConexoesEspeciais()
{
    // Dropped first, so an empty path or a failed Open leaves no earlier connection in use.
    m_.DefinirDbNfRemota(nullptr);
    const TConexao::Configuracao c = TConexao::BancoAdicional(QStringLiteral("DATABASENF"));
    if (c.caminho.trimmed().isEmpty())
        return;
    auto conexao = std::make_unique<TSQLConnection>();
    conexao->DriverName = QStringLiteral("Interbase");
    conexao->LoginPrompt = false;
    conexao->DefinirBanco(c.caminho.trimmed(), c.usuario.trimmed(), c.senha.trimmed());
    conexao->Params << QStringLiteral("ServerCharSet=WIN1252");
    conexao->Open();  // a failure reaches the caller
    m_.DefinirDbNfRemota(std::move(conexao));
}
