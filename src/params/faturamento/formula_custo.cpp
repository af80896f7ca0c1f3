/*
 * Upper-cases the cost-price formula and hands it to TParametrosBO with the table name, turning an
 * exception from either the lookup or the write into a warning.
 */
#include "params/faturamento/formula_custo.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "params/parametros_bo.h"

void PAlteraFormulaCusto(const QString& Memo, const QString& Tabela, TSQLConnection* Conexao)
{
    try {
        TParametrosBO::NovaInstancia(Conexao)->GravaFormulaCusto(Tabela, Memo.toUpper());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Ocorreu um erro ao alterar a fórmula do cálculo do preço de custo.\rMotivo: ") + MensagemDe(e));
    }
}
