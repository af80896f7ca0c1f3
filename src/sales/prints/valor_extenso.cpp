#include "sales/prints/valor_extenso.h"

#include "core/texto/extenso.h"

namespace valorExtenso {

std::array<QString, 3> DivideLinhas(const QString& Texto, int Largura)
{
    std::array<QString, 3> linhas;
    if (Largura <= 0)
        return linhas;
    qsizetype inicio = 0;
    for (int i = 0; i < 3 && inicio < Texto.size(); ++i) {
        QString linha = Texto.mid(inicio, Largura);
        qsizetype proximo = inicio + Largura;
        // The last line is cut where it ends; the first two move a word that
        // crosses their end whole to the next line.
        if (i < 2 && Texto.size() - inicio >= Largura) {
            if (proximo < Texto.size() && Texto.at(proximo) == u' ') {
                proximo = inicio + Largura + 1;
            } else if (linha.back() != u' ') {
                qsizetype palavra = 0;
                while (palavra < linha.size() && linha.at(linha.size() - 1 - palavra) != u' ')
                    ++palavra;
                // A single word longer than the line is cut where the line ends.
                if (palavra < linha.size()) {
                    linha.truncate(Largura - palavra);
                    proximo = inicio + Largura - palavra;
                }
            } else {
                linha.chop(1);
            }
        }
        if (linha.endsWith(u' '))
            linha.chop(1);
        linhas[i] = linha;
        inicio = proximo;
    }
    return linhas;
}

std::array<QString, 3> PValorExtenso(double Valor, int Largura)
{
    if (Valor <= 0)
        return {};
    TVlrExtenso extenso;
    extenso.setValor(Valor);
    return DivideLinhas(extenso.Texto(), Largura);
}

}  // namespace valorExtenso
