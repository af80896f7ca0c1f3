/*
 * Breaks the texts printed under an invoice item into form lines and counts those lines against
 * the room left. The FCabe tests share the caller's counter L: each adds the lines its text needs
 * and answers whether it fits in Q, so the order of the calls decides which text is the first not
 * to fit. FSeriesDoProduto and FPermutasDoProduto read the order item's serials and exchanges and
 * return them as one unbroken text.
 */
#include "invoicing/several_orders/printing/linhas_formulario_nf_var_ped.h"

#include "core/db/sql_connection.h"
#include "core/texto/formato_br.h"
#include "invoicing/several_orders/printing/consultas_formulario_nf_var_ped.h"
#include "model/estoque/series/contser_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

namespace {

// The first index of any of the separators, -1 when none.
int separador(const QString& Texto, QChar Sep) { return Texto.indexOf(Sep); }

}  // namespace

bool TLinhasFormularioNfVarPed::FCabeSeriesLotes(QString& Texto, int Q, int& L)
{
    if (Texto.trimmed().isEmpty())
        return true;
    const QString recuo(14, QLatin1Char(' '));
    int linhas = 1;
    QString pronto;
    QString atual;
    QString resto = Texto;
    while (!resto.trimmed().isEmpty()) {
        const int virgula = separador(resto, QLatin1Char(','));
        if (virgula < 0) {
            if (atual.size() + resto.size() > Largura) {
                atual += QLatin1Char('\n') + recuo + resto;
                ++linhas;
            } else {
                atual += resto;
            }
            break;
        }
        const QString pedaco = resto.left(virgula + 1);
        // A piece that cannot fit even on a fresh line goes on it as it is.
        if (atual.size() + pedaco.size() > Largura && atual != recuo) {
            // With pieces of 50 characters two fill 100 of the first line; the third would reach
            // 150, so it opens a line of 14 + 50. The piece stays in resto for the next turn, and
            // without the test against recuo one longer than 126 would open lines for ever.
            pronto += atual + QLatin1Char('\n');
            atual = recuo;
            ++linhas;
            continue;
        }
        atual += pedaco;
        resto = resto.mid(virgula + 1);
    }
    Texto = atual.trimmed().isEmpty() ? pronto : pronto + atual;
    // L grows even when the answer is no. With Q at 30 and L at 28, two lines give 30 and fit;
    // three give 31 and do not.
    L += linhas;
    return Q >= L;
}

bool TLinhasFormularioNfVarPed::FCabePermutas(QString& Texto, int Q, int& L)
{
    if (Texto.isEmpty())
        return true;
    const QString recuo(15, QLatin1Char(' '));
    int linhas = 1;
    QString pronto;
    QString atual;
    QString resto = Texto;
    while (!resto.isEmpty()) {
        if (atual.size() + resto.size() <= Largura) {
            atual += resto;
            break;
        }
        bool coube = false;
        // The separators are tried in this order, not by nearness: a comma counts only when no
        // blank ends a piece that fits. Each turn takes one piece, its separator included.
        for (const QChar sep : {QLatin1Char(' '), QLatin1Char(','), QLatin1Char(';')}) {
            const int i = separador(resto, sep);
            if (i >= 0 && atual.size() + i + 1 <= Largura) {
                atual += resto.left(i + 1);
                resto = resto.mid(i + 1);
                coube = true;
                break;
            }
        }
        if (coube)
            continue;
        if (atual == recuo) {
            // Nothing fits even on a fresh line: the line takes what it can.
            const int cabe = Largura - atual.size();
            // The cut is 140 - 15 = 125 characters, and the rest goes round again.
            atual += resto.left(cabe);
            resto = resto.mid(cabe);
            if (resto.isEmpty())
                break;
        }
        pronto += atual + QLatin1Char('\n');
        atual = recuo;
        ++linhas;
    }
    Texto = pronto + atual;
    L += linhas;
    return Q >= L;
}

bool TLinhasFormularioNfVarPed::FCabeDescricao(const QString& Descricao, int LarguraDescricao, int Q, int& L,
                                               int& Excesso)
{
    if (Descricao.trimmed().isEmpty() || LarguraDescricao <= 0 || Descricao.size() <= LarguraDescricao)
        return true;
    // Rounds up: 130 characters in a width of 60 give (130 + 59) / 60 = 3 lines. L then gains 2,
    // while the answer asks for 3 lines beyond the old L. A text that needs no break leaves
    // Excesso as the caller set it.
    const int n = (Descricao.size() + LarguraDescricao - 1) / LarguraDescricao;
    const int antes = L;
    Excesso = n;
    L += n - 1;
    return Q >= antes + n;
}

QString TLinhasFormularioNfVarPed::FSeriesDoProduto(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                    const QString& TipoPedido, const QString& CodPedido,
                                                    const QString& CodProd)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (!parafat || parafat->GetControleserie() != QLatin1String("S"))
        return {};
    QStringList series;
    for (const QString& serie : TContserDaoImpl(Conexao).SeriesDoPedido(CodEmpresa, TipoPedido, CodPedido, CodProd))
        series << serie.trimmed();
    return series.join(QStringLiteral(" / "));
}

QString TLinhasFormularioNfVarPed::FPermutasDoProduto(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                      const QString& TipoPedido, const QString& CodPedido,
                                                      const QString& CodProd)
{
    QString texto;
    for (const TConsultasFormularioNfVarPed::TPermuta& p :
         TConsultasFormularioNfVarPed(Conexao).PermutasDoPedido(CodEmpresa, TipoPedido, CodPedido, CodProd))
        texto += p.Descricao.left(40).trimmed() + QStringLiteral("(Série: ") + p.NumSerie.trimmed() +
                 QStringLiteral(" - Valor: ") + formatoBR::numero(p.ValorUsado, 2) + QStringLiteral(") / ");
    // Drops the last " / "; with no exchanges the text is empty and chop leaves it so.
    texto.chop(3);
    return texto;
}
