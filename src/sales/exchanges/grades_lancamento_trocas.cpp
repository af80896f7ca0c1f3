#include "core/funcoes/registro.h"
#include "sales/exchanges/contexto_lancamento_trocas.h"

QString TContextoLancamentoTrocas::FDescricaoGrade(const QString& CodProd, const QString& CodGrade)
{
    (void)CodProd;
    (void)CodGrade;
    registroDetalhe::naoImplementada();
}
