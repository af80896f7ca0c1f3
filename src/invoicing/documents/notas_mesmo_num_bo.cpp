/*
 * Turns a typed supplier invoice number into the number of one stored entry invoice. Both
 * selection methods run the same lookup, one within a supplier and the other over the whole
 * branch, and ask the registered window to choose when more than one row comes back. They differ
 * in what a dismissed window gives: the first falls back to the typed number, the second hands
 * back empty strings.
 */
#include "invoicing/documents/notas_mesmo_num_bo.h"

#include "invoicing/documents/consultas_notas_mesmo_numero.h"

#include "core/texto/preenchimento.h"

#include <QStringList>


QList<TNotaMesmoNumero> TNotasMesmoNumBO::NotasDoNumero(const QString& Numero, const QString& CodEmpresa,
                                                        const std::optional<QString>& CodFornec)
{
    const bool porFornecedor = CodFornec.has_value();
    // The numbers stored without leading blanks that compare equal once
    // zero-filled ("123", "0123" ... "0000000123") are looked up by the
    // index, and so are those that begin with a blank (the range between a
    // blank and "!"). The zero-filled comparison then decides.
    const QString numero = FStrZero(Numero, 10);
    // For "123" the padded number is "0000000123" and the loop adds "000000123" down to "123", one
    // candidate per leading zero dropped. The bound i + 1 < size keeps the last character, so a
    // number made of zeros still ends with the candidate "0".
    QStringList candidatos{numero};
    for (int i = 0; i + 1 < numero.size() && numero.at(i) == u'0'; ++i)
        candidatos << numero.mid(i + 1);
    const std::optional<QString> fornecedor =
        porFornecedor ? std::optional<QString>(FStrZero(*CodFornec, 6)) : std::nullopt;
    return TConsultasNotasMesmoNumero(conexao_).NotasDoNumero(FStrZero(CodEmpresa, 2), numero, candidatos, fornecedor);
}

std::optional<int> TNotasMesmoNumBO::escolhe(const QList<TNotaMesmoNumero>& Notas)
{
    IEscolhaNotaMesmoNumero* janela = Registro<IEscolhaNotaMesmoNumero>::atual();
    if (!janela)
        registroDetalhe::naoImplementada();
    const std::optional<int> escolhida = janela->Escolher(Notas);
    // An index outside the list counts as no choice, so the callers can index Notas with the
    // result without checking it again.
    if (escolhida && (*escolhida < 0 || *escolhida >= Notas.size()))
        return std::nullopt;
    return escolhida;
}

QString TNotasMesmoNumBO::PSelecionaNotaFornecedor(const QString& Numero, const QString& CodFornec,
                                                   const QString& CodEmpresa)
{
    const QList<TNotaMesmoNumero> notas = NotasDoNumero(Numero, CodEmpresa, CodFornec);
    if (notas.size() <= 1)
        return Numero;
    const std::optional<int> escolhida = escolhe(notas);
    return escolhida ? notas.at(*escolhida).NumeroNF : Numero;
}

void TNotasMesmoNumBO::PSelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroNF,
                                      QString& Fornecedor)
{
    const QList<TNotaMesmoNumero> notas = NotasDoNumero(Numero, CodEmpresa);
    NumeroNF = Numero;
    if (notas.size() == 1) {
        NumeroNF = notas.first().NumeroNF;
        Fornecedor = notas.first().CodFornec();
    } else if (notas.size() > 1) {
        const std::optional<int> escolhida = escolhe(notas);
        NumeroNF = escolhida ? notas.at(*escolhida).NumeroNF : QString();
        Fornecedor = escolhida ? notas.at(*escolhida).CodFornec() : QString();
    }
}
