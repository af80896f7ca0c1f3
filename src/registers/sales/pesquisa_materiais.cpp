/*
 * Turns the typed text into a LIKE pattern, passes it to TConsultasMateriais, and formats the
 * stock figure for display.
 */
#include "registers/sales/pesquisa_materiais.h"

#include "core/texto/formato_br.h"

QString TPesquisaMateriais::Padrao(const QString& Texto, bool Contendo)
{
    // An empty pattern makes Ativos leave out the LIKE condition. A lone "%" would not do the
    // same, as LIKE never matches a NULL description.
    if (Texto.isEmpty())
        return {};
    const QString t = Texto.toUpper();
    // For "par" this gives "%PAR%" when Contendo is true and "PAR%" when it is false.
    return Contendo ? QStringLiteral("%") + t + QStringLiteral("%") : t + QStringLiteral("%");
}

QList<TMaterialPesquisado> TPesquisaMateriais::Pesquisa(const QString& Texto, bool Contendo)
{
    return TConsultasMateriais(conexao_).Ativos(Padrao(Texto, Contendo));
}

QString TPesquisaMateriais::Estoque(const QString& CodMat, const QString& Filial)
{
    return formatoBR::numero(TConsultasMateriais(conexao_).EstoqueNaFilial(CodMat, Filial), 2, false);
}
