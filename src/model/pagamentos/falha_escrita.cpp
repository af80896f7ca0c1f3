/*
 * Rewords a caught write failure and raises it again through db::RelancarComMensagem, which also
 * receives the original cause.
 */
#include "model/pagamentos/falha_escrita.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace pagamentos {

void FalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa)
{
    db::RelancarComMensagem(pedidos::TextoFalhaDeEscrita(Acao, Dao, Causa), Causa);
}

void FalhaComMotivo(const QString& Formato, const std::exception& Causa)
{
    QString mensagem = Formato;
    // Each "%s" is replaced; a text without one leaves the cause's message out.
    mensagem.replace(QLatin1String("%s"), MensagemDe(Causa));
    db::RelancarComMensagem(mensagem, Causa);
}

}  // namespace pagamentos
