// The printed forms of an order imported from a quote: its items take the
// lines of the quote's free descriptions, up to 33 lines a form.
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/printing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"

#include <QRegularExpression>

// Pairs items and descriptions by position: the nth row of the query gives the lines of the nth
// item, so both have to come in the same order. Surplus rows are ignored, and items left without a
// row keep 0.
QList<int> TLinhasFormularioFatura::FLinhasDescricaoOrcamento()
{
    const QString codOrc =
        TFormulariosFatura(m_).PRetornaCodOrc(codPedido(), TMotorFatura::TipoPedidoNota, TMotorFatura::Filial()).trimmed();
    // A quote's free descriptions are kept under the quote's own type.
    TSQLQuery q(m_.Conexao());
    TPrdncadDao(m_.Conexao()).AbreDescricoesOrcamento(q, TMotorFatura::Filial(), codOrc);
    if (q.Eof())
        throw Exception(QStringLiteral("Sua Nota Fiscal não poderá ser impressa. O orçamento ") + codOrc
                        + QStringLiteral(" não possui descrição correta para seus ítens. Favor verificar."));
    const TVendaNF* venda = m_.Documento();
    const int itens = venda && venda->vItens ? static_cast<int>(venda->vItens->Itens().size()) : 0;
    QList<int> linhas(itens, 0);
    for (int i = 0; i < itens && !q.Eof(); ++i, q.Next()) {
        linhas[i] = FLinhasMemoProposta(FDescricaoProposta(q));
    }
    return linhas;
}

QString TLinhasFormularioFatura::FDescricaoProposta(TSQLQuery& Prdncad)
{
    QStringList linhas;
    for (const char* campo : {"LINHA1", "LINHA2", "LINHA3"})
        linhas << Prdncad.FieldByName(QLatin1String(campo)).AsString();
    return FDescricaoProposta(Prdncad.FieldByName(QStringLiteral("DESCLIVRE")).AsString(), linhas);
}

int TLinhasFormularioFatura::FLinhasMemoProposta(const QString& Texto)
{
    return qMax(static_cast<int>(FQuebraMemoProposta(Texto).size()), 1);
}

QStringList TLinhasFormularioFatura::FQuebraMemoProposta(const QString& Texto)
{
    // The pair \r\n comes first so that it counts as one break; tried after \r it would add an
    // empty line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas;
    for (const QString& linha : Texto.split(quebra)) {
        QString atual;
        for (const QString& palavra : linha.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype comEspaco = atual.isEmpty() ? palavra.size() : atual.size() + 1 + palavra.size();
            if (comEspaco <= kLarguraMemoProposta) {
                atual = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
                continue;
            }
            // The line in progress goes out before a long word is cut, or its text would come
            // after the pieces.
            if (!atual.isEmpty()) {
                linhas << atual;
                atual.clear();
            }
            // A word longer than the memo is broken where the line ends.
            QString resto = palavra;
            // A word of twice the width plus 5 characters gives two full lines and leaves 5
            // characters, which the next words can still join.
            while (resto.size() > kLarguraMemoProposta) {
                linhas << resto.left(kLarguraMemoProposta);
                resto = resto.mid(kLarguraMemoProposta);
            }
            atual = resto;
        }
        // An empty source line still yields an empty entry, so even an empty text wraps to one
        // line.
        linhas << atual;
    }
    return linhas;
}

QString TLinhasFormularioFatura::FDescricaoProposta(const QString& DescLivre, const QStringList& Linhas)
{
    QString texto = DescLivre;
    if (texto.trimmed().isEmpty()) {
        QStringList partes;
        for (const QString& l : Linhas)
            partes << l.trimmed();
        // Blank lines at the end are dropped but those in between stay: A, blank, blank becomes
        // just A, while A, blank, B keeps three lines.
        while (!partes.isEmpty() && partes.last().isEmpty())
            partes.removeLast();
        texto = partes.join(QLatin1Char('\r'));
    }
    // Only the text before the marker is kept, and the search is case-sensitive. A text without it
    // gives an empty description, which still counts as one line in FLinhasMemoProposta.
    const qsizetype unitario = texto.indexOf(QLatin1String("UNITARIO"));
    return unitario < 0 ? QString() : texto.left(unitario);
}

QList<TLinhasFormularioFatura::TFormulario>
TLinhasFormularioFatura::FCortaFormulariosOrcamento(const QList<int>& Linhas)
{
    QList<TFormulario> formularios{{0, 0}};
    int total = 0;
    for (int i = 0; i < Linhas.size(); ++i) {
        const int n = qMax(Linhas[i], 0);
        // The 1 added keeps a line free: with a limit of 33 and 20 lines used, an item of 12 still
        // fits and one of 13 opens a new form. The check on Quantos lets an item longer than a
        // form stand on its own instead of leaving an empty form before it.
        if (formularios.last().Quantos > 0 && n + total + 1 > kLinhasFormularioOrcamento) {
            formularios.append({i, 0});
            total = n;
        } else {
            total += n;
        }
        ++formularios.last().Quantos;
    }
    return formularios;
}
