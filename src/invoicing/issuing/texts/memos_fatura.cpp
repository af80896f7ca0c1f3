// The observation and additional data laid out for the fixed box of a
// pre-printed form: a width in characters, a start column and, for the
// additional data, a number of lines, from the invoice print layout.

#include "core/db/sql_connection.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/texts/memo_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "printing/layouts/leiaute_tabulacao.h"


namespace memosFatura {

// These defaults hold for any measure the layout has no line for.
struct TMedidasMemos {
    int LarguraObs = 60;
    int ColunaObs = 10;
    int LarguraAdic = 100;
    int LinhasAdic = 8;
};

TMedidasMemos medidas(const TLeiauteTabulacao& Leiaute)
{
    TMedidasMemos m;
    // The layout line may be named with or without the final period; the one without is tried
    // first.
    const TLinhaTabulacao* obs = Leiaute.Linha(QStringLiteral("Tamanho Obs"));
    if (!obs)
        obs = Leiaute.Linha(QStringLiteral("Tamanho Obs."));
    if (obs) {
        m.LarguraObs = obs->GetTamanho() == 0 ? 60 : obs->GetTamanho();
        m.ColunaObs = obs->GetColuna() < 1 ? 10 : obs->GetColuna();
    }
    if (const TLinhaTabulacao* l = Leiaute.Linha(QStringLiteral("Qtd. Colunas Adic.")))
        m.LarguraAdic = l->GetTamanho() < 1 ? 100 : l->GetTamanho();
    // A count outside 1 to 8 becomes 8, so 12 gives 8 and so does 0. The result is also the number
    // of slots filled in LinhasAdic, well within its 100.
    if (const TLinhaTabulacao* l = Leiaute.Linha(QStringLiteral("Qtd. Linhas Adic.")))
        m.LinhasAdic = l->GetTamanho() >= 1 && l->GetTamanho() <= 8 ? l->GetTamanho() : 8;
    return m;
}

// The sizes of the memos in the layout the billing chose, else in the
// branch's invoice layout for the form's series.
TMedidasMemos medidasDoLeiaute(const TTextosFatura::TVizinhos& vizinhos_, TMotorFatura& M)
{
    // LeiauteNota may be unset or may return null; either way the layout is read from the
    // database.
    if (const TLeiauteTabulacao* escolhido = vizinhos_.LeiauteNota ? vizinhos_.LeiauteNota() : nullptr)
        return medidas(*escolhido);
    return medidas(TLeiauteTabulacao::LerNotaFiscal(M.Conexao(), TMotorFatura::Filial(), M.Numeracao().SerieAtual()));
}

// Removes only truly empty lines, so a line of blanks stops the trimming.
void tiraVaziasDasPontas(QStringList& Linhas, bool DoFim)
{
    while (!Linhas.isEmpty() && Linhas.first().isEmpty())
        Linhas.removeFirst();
    while (DoFim && !Linhas.isEmpty() && Linhas.last().isEmpty())
        Linhas.removeLast();
}

}  // namespace memosFatura

using namespace memosFatura;

void TTextosFatura::PCarregaMemos(QString& Texto, int& Linhas, std::array<QString, 100>& LinhasAdic)
{
    PFormataMemoObservacao(Texto, Linhas);
    PFormataMemoDadosAdic(LinhasAdic);
}

// Each line is cut at the box's width and Linhas counts the pieces: 130 characters at width 60
// make three, of 60, 60 and 10.
void TTextosFatura::PFormataMemoObservacao(QString& Texto, int& Linhas)
{
    Texto.clear();
    Linhas = 0;
    const TMedidasMemos m = medidasDoLeiaute(vizinhos_, m_);
    colunaObservacao_ = m.ColunaObs;
    TMemoFatura obs(m_.Visao(), QStringLiteral("Observacao"));
    QStringList lista = obs.Linhas();
    tiraVaziasDasPontas(lista, true);
    obs.Limpa();
    // Each break carries the indentation for the line after it, so the first line has none and its
    // position is left to whoever prints it.
    const QString quebra = QStringLiteral("\r\n") + QString(m.ColunaObs, QLatin1Char(' '));
    for (int i = 0; i < lista.size(); ++i) {
        const bool ultima = i == lista.size() - 1;
        QString resto = lista[i];
        if (!resto.isEmpty() || ultima) {
            while (!resto.isEmpty()) {
                Texto += resto.left(m.LarguraObs);
                resto = resto.mid(m.LarguraObs);
                ++Linhas;
                // No break follows the very last piece, which would otherwise print an extra
                // indented line.
                if (!(ultima && resto.isEmpty()))
                    Texto += quebra;
            }
        } else {
            // An empty line between two others still takes up a line of the box.
            Texto += quebra;
            ++Linhas;
        }
    }
    observacaoImpressa_ = Texto;
    qtdLinhasObservacao_ = Linhas;
    // The laid-out text goes back as one entry with its breaks inside. An observation with nothing
    // to print leaves the memo cleared.
    if (!Texto.isEmpty())
        m_.Visao().DefinirLinhas(QStringLiteral("Observacao"), {Texto});
}

void TTextosFatura::PFormataMemoDadosAdic(std::array<QString, 100>& LinhasAdic)
{
    TMemoFatura dados(m_.Visao(), QStringLiteral("DadosAdic"));
    // An NF-e has no fixed box: only blank lines are dropped, and LinhasAdic is left as the caller
    // passed it.
    if (m_.FUsaNFe()) {
        QStringList l = dados.Linhas();
        l.removeIf([](const QString& Linha) { return Linha.trimmed().isEmpty(); });
        dados.DefinirLinhas(l);
        return;
    }
    const TMedidasMemos m = medidasDoLeiaute(vizinhos_, m_);
    const int n = m.LinhasAdic;
    for (int k = 0; k < n; ++k)
        LinhasAdic[k].clear();
    QStringList lista = dados.Linhas();
    tiraVaziasDasPontas(lista, false);
    lista = lista.mid(0, n);
    // The padding makes lista[e] valid for every slot the loop below visits.
    while (lista.size() < n)
        lista << QString();
    dados.Limpa();

    // Each entry is cut at the box's width into the slots left; the line
    // break switch of the additional data (PARANF) lays them out the same
    // way, so its forms print their additional data too.
    int k = 0;
    // Long entries use up the slots of later ones. With 8 slots and width 100, an entry of 250
    // characters fills three and leaves five; whatever finds no slot is dropped.
    for (int e = 0; e < n && k < n; ++e) {
        LinhasAdic[k].clear();
        QString resto = lista[e];
        if (resto.isEmpty()) {
            ++k;
            continue;
        }
        while (!resto.isEmpty() && k < n) {
            QString pedaco = resto.left(m.LarguraAdic);
            // Breaks are removed after the cut, so they count towards the width and such a piece
            // comes out shorter.
            pedaco.remove(QLatin1Char('\r'));
            pedaco.remove(QLatin1Char('\n'));
            LinhasAdic[k] = pedaco;
            resto = resto.mid(m.LarguraAdic);
            ++k;
        }
    }
    // The memo receives only the filled slots, while LinhasAdic keeps the empty ones as gaps on
    // the form.
    QStringList linhas;
    for (int i = 0; i < n; ++i)
        if (!LinhasAdic[i].trimmed().isEmpty())
            linhas << LinhasAdic[i];
    dados.DefinirLinhas(linhas);
    // Repeated lines leave the memo only; the slots already filled for printing keep them.
    PRemoveLinhasRepetidas(QStringLiteral("DadosAdic"));
    QStringList l = dados.Linhas();
    l.removeIf([](const QString& Linha) { return Linha.trimmed().isEmpty(); });
    dados.DefinirLinhas(l);
}

// Looks only below Indice, so the last of several equal lines does not count as repeated.
bool TTextosFatura::FLinhaRepetida(int Indice, const QString& Memo)
{
    const QStringList l = m_.Visao().Linhas(Memo);
    for (int i = Indice + 1; i < l.size(); ++i)
        if (l[i] == l.value(Indice))
            return true;
    return false;
}

void TTextosFatura::PRemoveLinhasRepetidas(const QString& Memo)
{
    QStringList l = m_.Visao().Linhas(Memo);
    int i = 0;
    while (i < l.size()) {
        // The earlier copy is removed and the last one stays: A, B, A becomes B, A. The index
        // stands still after a removal because the next line has moved into its place.
        if (l.indexOf(l[i], i + 1) >= 0)
            l.removeAt(i);
        else
            ++i;
    }
    m_.Visao().DefinirLinhas(Memo, l);
}
