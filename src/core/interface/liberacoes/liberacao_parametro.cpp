/*
 * Runs the caption search currently held by Registro, forwards or backwards according to Proximo;
 * with none registered it alerts instead of raising.
 */
#include "core/interface/liberacoes/liberacao_parametro.h"

#include "core/funcoes/message_util.h"

void IPesquisaParametro::Pesquisar(QWidget* Tela, const QString& Texto, bool Proximo)
{
    IPesquisaParametro* pesquisa = Registro<IPesquisaParametro>::atual();
    if (!pesquisa)
        TMessageUtil::MostrarAlerta(QStringLiteral("Rotina não implementada!"));
    else if (Proximo)
        pesquisa->PesquisaProximo(Tela, Texto);
    else
        pesquisa->PesquisaAnterior(Tela, Texto);
}
