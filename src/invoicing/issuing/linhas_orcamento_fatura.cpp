// The printed forms of an order imported from a quote: its items take the
// lines of the quote's free descriptions, up to 33 lines a form.
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/formularios_fatura.h"
#include "invoicing/issuing/linhas_formulario_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"

#include <QRegularExpression>

// Counts the printed lines of the descriptions of a quote and shares the items out among forms.
// The first method finds the quote behind the order, raises when it has no description rows, and
// pairs the rest with the invoice items by position alone, so both must stand in the same order.
// Each text is measured by the word wrap of FLinhasMemoProposta. FCortaFormulariosOrcamento works
// on such a list of counts and needs no database.
QList<int> TLinhasFormularioFatura::FLinhasDescricaoOrcamento()
{
    const QString codOrc =
        TFormulariosFatura(m_).PRetornaCodOrc(codPedido(), TMotorFatura::TipoPedidoNota, TMotorFatura::Filial()).trimmed();
    // A quote's free descriptions are kept under the quote's own type.
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT LINHA1, LINHA2, LINHA3, DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA = :CODEMPRESA "
                              "AND TIPOPEDIDO = '99' AND CODPEDIDO = :CODORC ORDER BY ID_ITEM, CODPROD");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(TMotorFatura::Filial());
    q.ParamByName(QStringLiteral("CODORC")).SetAsString(codOrc);
    q.Open();
    if (q.Eof())
        throw Exception(QStringLiteral("Sua Nota Fiscal não poderá ser impressa. O orçamento ") + codOrc
                        + QStringLiteral(" não possui descrição correta para seus ítens. Favor verificar."));
    const TVendaNF* venda = m_.Documento();
    const int itens = venda && venda->vItens ? static_cast<int>(venda->vItens->Itens().size()) : 0;
    QList<int> linhas(itens, 0);
    for (int i = 0; i < itens && !q.Eof(); ++i, q.Next()) {
        QString texto = q.FieldByName(QStringLiteral("DESCLIVRE")).AsString();
        if (texto.trimmed().isEmpty()) {
            QStringList partes;
            for (const char* campo : {"LINHA1", "LINHA2", "LINHA3"})
                partes << q.FieldByName(QLatin1String(campo)).AsString().trimmed();
            // Only trailing blanks go: "A", "", "B" keeps its gap and makes three lines, while
            // "A", "", "" makes one.
            while (!partes.isEmpty() && partes.last().isEmpty())
                partes.removeLast();
            texto = partes.join(QLatin1Char('\r'));
        }
        // Only the text before the first UNITARIO is measured; without that word an empty text is,
        // which counts as one line.
        const qsizetype unitario = texto.indexOf(QLatin1String("UNITARIO"));
        linhas[i] = FLinhasMemoProposta(unitario < 0 ? QString() : texto.left(unitario));
    }
    return linhas;
}

int TLinhasFormularioFatura::FLinhasMemoProposta(const QString& Texto)
{
    // The two-character break is tried first, so "A\r\nB" gives two lines and not three.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    int total = 0;
    for (const QString& linha : Texto.split(quebra)) {
        int linhas = 1;
        int usadas = 0;
        for (const QString& palavra : linha.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            int tamanho = static_cast<int>(palavra.size());
            const int comEspaco = usadas == 0 ? tamanho : usadas + 1 + tamanho;
            if (comEspaco <= kLarguraMemoProposta) {
                usadas = comEspaco;
                continue;
            }
            if (usadas > 0) {
                ++linhas;
                usadas = 0;
            }
            // A word longer than the memo is broken where the line ends.
            while (tamanho > kLarguraMemoProposta) {
                ++linhas;
                tamanho -= kLarguraMemoProposta;
            }
            // The rest of a broken word opens the current line: a word 5 characters over the width
            // adds one line and leaves 5 used.
            usadas = tamanho;
        }
        total += linhas;
    }
    return qMax(total, 1);
}

QList<TLinhasFormularioFatura::TFormulario>
TLinhasFormularioFatura::FCortaFormulariosOrcamento(const QList<int>& Linhas)
{
    QList<TFormulario> formularios{{0, 0}};
    int total = 0;
    for (int i = 0; i < Linhas.size(); ++i) {
        const int n = qMax(Linhas[i], 0);
        // An item too long for any form still gets one of its own, as an empty form never refuses
        // it. With a limit of 33, items of 20 and 12 lines share a form (12 + 20 + 1 = 33), but 20
        // and 13 do not.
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
