/*
 * Looks for a PRODUTO row that holds the code in at least one of four columns; the value is listed
 * once and serves all four comparisons by name.
 */
#include "registers/taxes/consultas_mensagem_tributaria.h"

#include "core/db/sql_direto.h"

bool TConsultasMensagemTributaria::MensagemEmUso(const QString& CodMensagem)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT MENSAGEM00, MENSAGEM01, MENSAGEM02, MENSAGEM03 FROM PRODUTO WHERE "
                                          "MENSAGEM00 = :PRMCODMENSAGEM OR MENSAGEM01 = :PRMCODMENSAGEM OR "
                                          "MENSAGEM02 = :PRMCODMENSAGEM OR MENSAGEM03 = :PRMCODMENSAGEM"),
                           {{QStringLiteral("PRMCODMENSAGEM"), CodMensagem}});
}
