/*
 * Chooses the closing lines of a Portuguese warning, and the window height to go with them, from a
 * short mode string. Both functions test the same two modes separately, so a mode added to one has
 * to be added to the other. Anything but "DT" or "DF", blank included, gets the shortest text and
 * the lowest height.
 */
#include "invoicing/dialogs/taxes/alerta_aliq_iss.h"

namespace alertaAliqISS {

namespace {

constexpr int kLargura = 102;

}  // namespace

QStringList Linhas(const QString& Modo)
{
    // The fourth line stops in mid-sentence; the first line each branch appends completes it, so
    // nothing may come between them.
    QStringList l = {
        QStringLiteral("A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro no sistema."),
        QStringLiteral("A prefeitura só permite alíquotas de acordo com tabela disponibilizada no link:"),
        QString(),
        QStringLiteral("O envio da nota fiscal será cancelado e o cadastro da alíquota de ISS referente à atividade informada"),
    };
    if (Modo == QLatin1String("DT")) {
        l << QStringLiteral("nessa nota, atualizado automaticamente.")
          << QStringLiteral("Confira as alíquotas dos itens de serviço e realize o processo de emissão da nota fiscal "
                            "novamente.");
    } else if (Modo == QLatin1String("DF")) {
        l << QStringLiteral("nessa nota, atualizado automaticamente. Para que a alíquota de ISS correta seja "
                            "considerada no item de")
          << QStringLiteral("serviço, o parâmetro \"Permite alterar alíquota ISS na dig./emissão de NF\" será marcado.")
          << QStringLiteral("Confira as alíquotas dos itens de serviço e realize o processo de emissão da nota fiscal "
                            "novamente.");
    } else {
        l << QStringLiteral("nessa nota, atualizado automaticamente. Realize o processo de emissão da nota fiscal "
                            "novamente.");
    }
    // Skipping the empty line keeps it truly empty instead of 102 blanks. leftJustified does not
    // cut, so a longer line would keep its length.
    for (QString& linha : l)
        if (!linha.isEmpty())
            linha = linha.leftJustified(kLargura, QLatin1Char(' '));
    return l;
}

int Altura(const QString& Modo)
{
    // The heights follow the line counts of Linhas: 172 for six lines, 185 for seven and 160 for
    // five.
    if (Modo == QLatin1String("DT"))
        return 172;
    if (Modo == QLatin1String("DF"))
        return 185;
    return 160;
}

}  // namespace alertaAliqISS
