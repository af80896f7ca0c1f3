/*
 * Runs an action and shows a std::exception as an error message; anything else thrown still passes
 * through.
 */
#include "model/produto/comum/screens/botao_tela.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"

void AcaoProtegida(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}
