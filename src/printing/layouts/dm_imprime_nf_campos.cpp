// The named fields of the invoice form: values the printer computes and

#include "printing/layouts/consultas_impressao_nf.h"
// knows by the layout row's name.
#include "printing/layouts/dm_imprime_nf.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "printing/layouts/formato_tabulacao.h"
#include "printing/print_fast.h"

#include <QRegularExpression>

namespace {

// Upper case with the accented letters a field name may be typed with read
// as plain ones.
QString nomeSemAcento(QString Nome)
{
    // Only í and ç, in either case, are turned into plain letters. Any other accented letter
    // survives in upper case, so a constant compared with the result must keep such an accent.
    Nome.replace(QChar(0xED), QLatin1Char('i')).replace(QChar(0xCD), QLatin1Char('i'));
    Nome.replace(QChar(0xE7), QLatin1Char('c')).replace(QChar(0xC7), QLatin1Char('c'));
    return Nome.toUpper();
}

// "Nome n" for n in 1..10, or "Nome 1 2" (the second copy of the first
// box); 0 otherwise.
int numeroDoCampo(const QString& Nome, const QString& Prefixo)
{
    // The space after the prefix is part of the match, so "Valores 1" is not taken for box 1 of
    // "Valor".
    if (!Nome.startsWith(Prefixo + QLatin1Char(' ')))
        return 0;
    const QString resto = Nome.mid(Prefixo.size() + 1);
    if (resto == QLatin1String("1 2"))
        return 1;
    bool ok = false;
    const int n = resto.toInt(&ok);
    // Comparing with the number written back rejects looser spellings that toInt accepts, such as
    // "01" or "+1". Names like "Valor Total" fail the conversion and give 0, which lets the later
    // branches of the caller claim them.
    return ok && n >= 1 && n <= 10 && resto == QString::number(n) ? n : 0;
}

// Numbers printed without a mask take the same text form that db::comoTexto gives to a database
// value.
QString textoGeralNF(double Valor)
{
    return db::comoTexto(QVariant(Valor));
}

}  // namespace

// Format with the mask (the general format without one), cut to Tamanho,
// read back without the thousands points, format again with the print
// engine's formatter and right-align.
QString TDmImprimeNF::passosNumericos(double Valor, const QString& Mascara, int Tamanho) const
{
    QString s = Mascara.isEmpty() ? textoGeralNF(Valor) : formatarMascara(Mascara, Valor);
    // A width below 1 means no cut. The cut comes before the value is read back, so what is
    // printed is the number made by the characters that fitted.
    if (Tamanho >= 1)
        s = s.left(Tamanho);
    // FValorTexto gets the digits without grouping: "1.234,50" goes in as "1234,50".
    s.remove(QLatin1Char('.'));
    const double lido = FValorTexto(s.trimmed());
    s = Mascara.isEmpty() ? textoGeralNF(lido) : formata(Mascara, lido);
    return FAlinhaDireita(Tamanho, s.trimmed());
}

// Prints one header or footer row whose value is found by its name. The tests run in order and the
// first match wins. Some compare the name exactly, some in upper case and some with í and ç
// folded, so changing the kind of comparison changes which layout spellings are accepted. A name
// that matches nothing prints nothing. Most branches read the current row of data sets opened
// beforehand; the payment form opens its own.
void TDmImprimeNF::campoNomeado(const TLinhaTabulacao& Linha, int Pagina, int Paginas)
{
    const QString nome = Linha.GetNome();
    const QString maiusculo = nome.toUpper();
    const int coluna = Linha.GetColuna();
    const int tamanho = Linha.GetTamanho();
    // Values printed through comum first pass through comAsteriscos with the page and the page
    // count. Those printed through sem, such as the page counter, the invoice number and the X
    // marks, go to the paper as they are.
    auto comum = [&](const QString& Valor) { imprimir(comAsteriscos(Linha, Valor, Pagina, Paginas), coluna, false); };
    auto sem = [&](const QString& Valor) { imprimir(Valor, coluna, false); };
    auto nota = [this](const char* Campo) { return texto(QStringLiteral("NFSaidC"), QString::fromLatin1(Campo)); };
    const QString mascara = formatoTabulacao::MascaraDecimais(Linha.GetDecimais());

    // A free field has no source of data: the row's own label is the text to print.
    if (TLinhaTabulacao::EhCampoLivre(nome)) {
        comum(Linha.GetRotulo().trimmed());
    } else if (maiusculo == QLatin1String("SEQUENCIA DA NOTA")) {
        sem(QStringLiteral("%1/%2").arg(Pagina).arg(Paginas));
    } else if (nome == QLatin1String("Numero Nota Fiscal") || nome == QLatin1String("Numero Nota Fiscal 2")) {
        sem(numNF_);
    } else if (nomeSemAcento(nome) == QLatin1String("X DA SAIDA")) {
        // The test for an empty operation type is needed because contains() is true for an empty
        // string, which would put an X on an invoice without a type. An unmarked box still
        // receives a blank.
        sem(!tpOperacao_.isEmpty() && QStringLiteral("1234BC").contains(tpOperacao_) ? QStringLiteral("X")
                                                                                      : QStringLiteral(" "));
    } else if (nomeSemAcento(nome) == QLatin1String("X DA ENTRADA")) {
        // The entry box is marked for types A and D, which the exit box does not list, so at most
        // one of the two gets an X for a one-letter type.
        sem(!tpOperacao_.isEmpty() && QStringLiteral("AD").contains(tpOperacao_) ? QStringLiteral("X")
                                                                                  : QStringLiteral(" "));
    } else if (maiusculo == QLatin1String("X DE SERVICO")) {
        sem(real(QStringLiteral("NFSaidC"), QStringLiteral("TOTALISS")) > 0 ? QStringLiteral("X") : QStringLiteral(" "));
    } else if (maiusculo.left(18) == QLatin1String("PRAZO DE PAGAMENTO")) {
        // Only the first 18 characters of the name count, so the layout can hold several such rows
        // with different endings. An invoice with a term code prints its description, or question
        // marks when CondPag has no row. Without a code the row's label is printed, and
        // "PARCELADO" if the label is blank too.
        QString valor;
        if (!nota("CODPRAZO").trimmed().isEmpty())
            valor = temLinha(conjunto(QStringLiteral("CondPag"))) ? texto(QStringLiteral("CondPag"), QStringLiteral("DESCRICAO"))
                                                                 : QStringLiteral("?????????????");
        else
            valor = Linha.GetRotulo().trimmed().isEmpty() ? QStringLiteral("PARCELADO") : Linha.GetRotulo().trimmed();
        comum(valor);
    } else if (nome == QStringLiteral("Serviços")) {
        // For this row the layout's width is passed as the number of lines of the block. The
        // callee takes the page count before the page, the reverse of the other page methods here,
        // and receives totalServicosNota_ by reference, so it can change the invoice's running
        // total.
        PImprimeServicos(coluna, totalServicosNota_, geraNotaUnica_, Paginas, Pagina, tamanho);
    } else if (nome == QLatin1String("Data do Movimento")) {
        // The date is the session's movement date, not a column of the invoice.
        comum(ValoresLogin().DataMovimento);
    } else if (maiusculo == QLatin1String("CIDADE DE ENTREGA") || nomeSemAcento(nome) == QLatin1String("CIDADE COBRANCA")) {
        const QString codigo = texto(QStringLiteral("Cliente"), maiusculo == QLatin1String("CIDADE DE ENTREGA")
                                                                     ? QStringLiteral("CODCIDADEENT")
                                                                     : QStringLiteral("CODCIDADECOB"));
        // localizar moves the Cidades cursor, and the name printed next is read from that row, so
        // the search must come first. An empty code skips the search and prints the question
        // marks.
        const bool achou = !codigo.isEmpty()
                           && localizar(conjunto(QStringLiteral("Cidades")), QStringLiteral("CODCIDADE"), codigo);
        comum(achou ? texto(QStringLiteral("Cidades"), QStringLiteral("CIDADE")) : QStringLiteral("???????"));
    } else if (maiusculo == QLatin1String("CGC/CPF FORMATADO")) {
        // Anything other than "F", an empty value included, gets the CNPJ mask.
        const bool fisica = texto(QStringLiteral("Cliente"), QStringLiteral("PESSOA_FJ")) == QLatin1String("F");
        comum(AplicaMascara(texto(QStringLiteral("Cliente"), QStringLiteral("CGCCPF")),
                            fisica ? QStringLiteral("999.999.999-99;1;_") : QStringLiteral("99.999.999/9999-99;1;_")));
    } else if (const QString inicio = nome.left(9); inicio == QLatin1String("Extenso 1") || inicio == QLatin1String("Extenso 2")
                                                     || inicio == QLatin1String("Extenso 3")) {
        // The ninth character of the name is the line number, 1 to 3, which becomes index 0 to 2
        // in the list of words.
        const int n = inicio.right(1).toInt();
        // Only the exact ending " Dup" selects the words of the first instalment; a name with any
        // other ending prints those of the invoice total.
        const bool dup = nome == inicio + QLatin1String(" Dup");
        QString valor = (dup ? extensoDup_ : extensoNota_).value(n - 1);
        // Asterisks fill the rest of the line so that nothing can be written after the amount.
        // With width 12, "CEM REAIS" prints as "CEM REAIS***". A line already longer than the
        // width is not cut here.
        if (valor.size() < tamanho)
            valor = valor.leftJustified(tamanho, QLatin1Char('*'));
        comum(valor);
    } else if (const int n = numeroDoCampo(nome, QStringLiteral("Numero Duplicata")); n > 0) {
        // When the instalments do not belong on this NFSAIDC row nothing is sent at all, not even
        // blanks. The same test guards the due dates and the values.
        if (duplicatasNaLinha_)
            comum(Duplicata(n).Numero);
    } else if (const int n = numeroDoCampo(nome, QStringLiteral("Vencimento")); n > 0) {
        if (duplicatasNaLinha_) {
            // A payment term may carry a text for its first due date, and that text then replaces
            // the date in box 1 only. The other boxes show the date from the table.
            const QString descPri = texto(QStringLiteral("CondPag"), QStringLiteral("DESCPRIVENC"));
            comum(n == 1 && !descPri.isEmpty() ? descPri : Duplicata(n).Vencimento);
        }
    } else if (const int n = numeroDoCampo(nome, QStringLiteral("Valor")); n > 0) {
        if (duplicatasNaLinha_)
            comum(FAlinhaDireita(tamanho, Duplicata(n).Valor));
    } else if (maiusculo == QLatin1String("PRAZO TRATANDO VAZIO")) {
        // Unlike "Prazo de Pagamento", a missing term code leaves the field empty instead of
        // printing a substitute text.
        QString valor;
        if (!nota("CODPRAZO").trimmed().isEmpty())
            valor = texto(QStringLiteral("CondPag"), QStringLiteral("DESCRICAO"));
        comum(tamanho >= 1 ? valor.left(tamanho) : valor);
    } else if (maiusculo == QLatin1String("VALOR TOTAL NOTA")) {
        // This field prints only in installations that use the twelve blank lines after the items,
        // and not for operation types C and D.
        if (DozeLinhasAposItens && tpOperacao_ != QLatin1String("C") && tpOperacao_ != QLatin1String("D")) {
            // Two decimals give the mask "##0.00". Zero decimals leave the mask empty, and
            // passosNumericos then uses the general format.
            const QString m = Linha.GetDecimais() != 0
                                  ? QStringLiteral("##0.") + QString(Linha.GetDecimais(), QLatin1Char('0'))
                                  : QString();
            comum(passosNumericos(real(QStringLiteral("NFSaidC"), QStringLiteral("TOTALNF")), m, tamanho));
        }
    } else if (nome == QLatin1String("Valor dos Produtos") || nome == QLatin1String("Valor Produtos+Desc")) {
        if (tpOperacao_ != QLatin1String("C") && tpOperacao_ != QLatin1String("D")) {
            double valor = valorProdutos();
            if (nome == QLatin1String("Valor Produtos+Desc")) {
                // The stored discount is used once and then cleared, so a second row with this
                // name adds nothing until a new total is stored.
                valor += ultimoTotalDesconto_;
                ultimoTotalDesconto_ = 0;
            }
            comum(passosNumericos(valor, mascara, tamanho));
        }
    } else if (const QString total = nomeSemAcento(nome);
               total == QLatin1String("TOTAL DESC SERVICO") || total == QLatin1String("TOTAL VLR SERVICO")
               || maiusculo == QLatin1String("TOTAL DESC VENDA") || maiusculo == QLatin1String("TOTAL VLR VENDA")
               || maiusculo == QLatin1String("TOTAL QUANTIDADE") || maiusculo == QLatin1String("TOTAL PESO")) {
        // The folded name is passed on because totalDoBanco compares with plain upper-case
        // constants and would not recognise "SERVIÇO".
        comum(passosNumericos(totalDoBanco(total, Linha.GetDecimais()), mascara, tamanho));
    } else if (const int n = nome.startsWith(QLatin1String("Linha Adicional ")) ? nome.mid(16).toInt() : 0;
               n >= 1 && n <= 8 && nome.mid(16) == QString::number(n)) {
        imprimir(comAsteriscos(Linha, dadosAdic_.value(n - 1), Pagina, Paginas), coluna, n == 8);
    } else if (maiusculo.left(18) == QLatin1String("FORMA DE PAGAMENTO")) {
        // The payment form is looked up here, from the code on the current PedidoC row, so the
        // order must already be loaded. The query runs again for each such row of the layout.
        abrir(QStringLiteral("ForPgto"),
              TConsultasImpressaoNF::FormaPagamento(texto(QStringLiteral("PedidoC"), QStringLiteral("CODFORMA"))));
        comum(texto(QStringLiteral("ForPgto"), QStringLiteral("DESCFORMA")));
    }
}

// The value of the goods: the invoice total less the taxes and expenses
// the form prints apart.
double TDmImprimeNF::valorProdutos()
{
    auto nota = [this](const char* Campo) { return real(QStringLiteral("NFSaidC"), QString::fromLatin1(Campo)); };
    // Example: a total of 1100 with 50 of IPI, 10 of insurance and 20 of other expenses leaves
    // 1020. If the freight type is 2 and the freight is 20, the value of the goods becomes 1000.
    double valor = nota("TOTALNF") - nota("TOTALIPI") - nota("SEGURO") - nota("OUTRASDESPESAS");
    const QString parametrosNF = NomeConjuntoModelo<TParanf>();
    // ICMS leaves the total only when both conditions hold: the invoice's NOP begins with 3 and
    // the installation's parameter is 1.
    if (texto(QStringLiteral("NFSaidC"), QStringLiteral("NOP")).left(1) == QLatin1String("3")
        && real(parametrosNF, QStringLiteral("CALCBASEICMSIMPORTACAO")) == 1)
        valor -= nota("TOTALICM");
    if (MarcaSim(texto(NomeConjuntoModelo<TParafat>(), QStringLiteral("USARICMLUCROPRODUTO"))))
        valor -= nota("TOTALICMLUCRO");
    // Freight is taken out for types 2, 3 and 5 only; for other types the total is left as it is.
    const QString tipoFrete = texto(QStringLiteral("NFSaidC"), QStringLiteral("TIPOFRETE")).trimmed();
    if (tipoFrete == QLatin1String("2") || tipoFrete == QLatin1String("3") || tipoFrete == QLatin1String("5"))
        valor -= nota("FRETE");
    // The tax is deducted only when positive, so a negative amount cannot raise the value of the
    // goods.
    if (MarcaSim(texto(NomeConjuntoModelo<TParacad>(), QStringLiteral("SUBSTRIBSAIDA"))) && nota("TOTALICMSSUBSTRIB") > 0)
        valor -= nota("TOTALICMSSUBSTRIB");
    return valor;
}

// The invoice totals read from its items (Nome in upper case, "ç" read as
// "c").
double TDmImprimeNF::totalDoBanco(const QString& Nome, int Decimais)
{
    const QString servico = ServicosPorDescricao
                                ? QStringLiteral("(P.TIPOPROD = 'S' AND (P.DESCRICAO LIKE 'SERVICO%' "
                                                 "OR P.DESCRICAO LIKE 'SERVIÇO%'))")
                                : QStringLiteral("P.TIPOPROD = 'S'");
    // This condition is the logical opposite of the service one. With type and description both
    // filled, an item meets exactly one of them and is counted in either the sales or the service
    // totals. A change to one must be mirrored in the other.
    const QString venda = ServicosPorDescricao
                              ? QStringLiteral("(P.TIPOPROD <> 'S' OR NOT (P.DESCRICAO LIKE 'SERVICO%' "
                                               "OR P.DESCRICAO LIKE 'SERVIÇO%'))")
                              : QStringLiteral("P.TIPOPROD <> 'S'");
    // The filter stays empty for quantity and weight, which are not split between goods and
    // services.
    QString soma;
    QString filtro;
    if (Nome == QLatin1String("TOTAL DESC SERVICO")) {
        soma = QStringLiteral("I.QUANTIDADE * I.DESCONTOVLR");
        filtro = servico;
    } else if (Nome == QLatin1String("TOTAL VLR SERVICO")) {
        // What the form has always shown: the sum of the service items'
        // totals less their discounts, which leaves minus the invoice
        // discount shared out to them.
        soma = QStringLiteral("I.QUANTIDADE * I.PRECOUNIT - (I.QUANTIDADE * I.DESCONTOVLR + I.QUANTIDADE * "
                              "(I.PRECOUNIT - I.DESCONTOVLR) + COALESCE(I.DESCRATEADO, 0))");
        filtro = servico;
    } else if (Nome == QLatin1String("TOTAL DESC VENDA")) {
        // COALESCE is needed because a null in either shared amount would make the whole
        // expression null, and SUM would then skip the item, its own discount included.
        soma = QStringLiteral("I.QUANTIDADE * I.DESCONTOVLR + COALESCE(I.TOTALRATEADO, 0) + COALESCE(I.DESCRATEADO, 0)");
        filtro = venda;
    } else if (Nome == QLatin1String("TOTAL VLR VENDA")) {
        soma = QStringLiteral("I.TOTALRATEADO");
        filtro = venda;
    } else if (Nome == QLatin1String("TOTAL QUANTIDADE")) {
        soma = QStringLiteral("I.QUANTIDADE");
    } else {
        // Whatever is not one of the five names above is summed as weight, so the caller must pass
        // only the six names it tests for.
        soma = QStringLiteral("I.QUANTIDADE * P.PESO");
    }
    // Items are selected by the branch of the session together with the number and series of the
    // current NFSaidC row, not by that row's CODEMPRESA.
    const double total = TConsultasImpressaoNF::SomaItens(conexao_, soma, filtro, ValoresLogin().FilialLogada,
                                                          texto(QStringLiteral("NFSaidC"), QStringLiteral("NUMNF")),
                                                          texto(QStringLiteral("NFSaidC"), QStringLiteral("SERIE")));
    // Only the sales value is rounded here, to the decimals of the layout row. The other totals
    // are returned as summed and take their decimals from the caller's mask.
    return Nome == QLatin1String("TOTAL VLR VENDA") ? FArredonda(Decimais, total) : total;
}

// Copies the value into the mask from left to right. With "99-99", "1234" gives "12-34" and "123"
// gives "12-3" followed by a space. Characters left over when the mask ends are dropped.
QString TDmImprimeNF::AplicaMascara(const QString& Valor, const QString& Mascara)
{
    // Only the part before the first semicolon is the pattern; the options after it play no role
    // here.
    const QString m = Mascara.section(QLatin1Char(';'), 0, 0);
    QString r;
    int i = 0;
    for (const QChar c : m) {
        // A letter or digit in the mask marks one position for the value, and anything else is
        // copied as punctuation. The value is not stripped first, so punctuation already in it
        // would take up positions.
        if (c.isLetterOrNumber())
            r += i < Valor.size() ? Valor.at(i++) : QLatin1Char(' ');
        else
            r += c;
    }
    return r;
}

// ---- words, additional data and observation -------------------------------------

void TDmImprimeNF::ValorExtenso(const QString& Tipo, double Valor)
{
    // The amount is rounded to cents before it is put into words. The converter keeps the value it
    // is given, so setValor must come before Texto for each amount.
    vlrExtenso_->setValor(FArredondaFormato(2, Valor));
    int largura = leiaute_.ValorFixo(Tipo == QLatin1String("D") ? QStringLiteral("Extenso 1 Dup")
                                                                : QStringLiteral("Extenso 1"));
    // A negative width falls back to the default too, since the text cannot be broken at such a
    // width.
    if (largura <= 0)
        largura = 35;
    (Tipo == QLatin1String("D") ? extensoDup_ : extensoNota_) =
        formatoTabulacao::LinhasExtenso(vlrExtenso_->Texto(), largura);
}

const QStringList& TDmImprimeNF::LinhasExtenso(const QString& Tipo) const
{
    // The caller receives a reference to the stored list, so a later ValorExtenso of the same kind
    // changes what it sees.
    return Tipo == QLatin1String("D") ? extensoDup_ : extensoNota_;
}

void TDmImprimeNF::PMontaDadosAdic()
{
    // Starting again with eight empty lines keeps the text of an earlier invoice off this form and
    // makes every index below valid.
    dadosAdic_ = QStringList(8, QString());
    // The width of the first row is used to break the whole text, so the eight rows of a layout
    // should be equally wide.
    int largura = leiaute_.ValorFixo(QStringLiteral("Linha Adicional 1"));
    if (largura <= 0)
        largura = 100;
    const QStringList linhas =
        formatoTabulacao::QuebraTexto(texto(QStringLiteral("NFSaidC"), QStringLiteral("DADOSADIC")), largura);
    // Text that needs more than eight lines is cut off after the eighth, and a shorter one leaves
    // the remaining lines empty.
    for (int i = 0; i < 8 && i < linhas.size(); ++i)
        dadosAdic_[i] = linhas[i];
}

void TDmImprimeNF::PPreparaObservacao(QString& Observacao, int& Linhas)
{
    // The pair comes first in the pattern so that a Windows line end counts as one break. "A\r\nB"
    // is two lines; with the single characters tried first it would be three.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    // A break at the end of the text counts one more, empty, line, and an empty text counts as one
    // line. The cases below may replace this number.
    Linhas = static_cast<int>(Observacao.split(quebra).size());
    // The layout row "Tamanho Obs" decides whether there is an observation at all. If it is
    // missing or not printed, the text is cleared and no line is reserved.
    const TLinhaTabulacao* linha = leiaute_.Linha(QStringLiteral("Tamanho Obs"));
    if (linha && linha->Impresso()) {
        // The column is kept in colunaObs_, with 10 used when the layout gives none.
        colunaObs_ = linha->GetColuna() > 0 ? linha->GetColuna() : 10;
        if (ObsLinhasPorValor) {
            // The count distinguishes upper and lower case and leaves the text untouched. "Valor
            // 10, Valor 20" takes two lines, and a text without the word takes none. This option
            // is tested first, so a negative width does not clear the text when it is on.
            Linhas = static_cast<int>(Observacao.count(QStringLiteral("Valor")));
        } else if (linha->GetTamanho() < 0) {
            Observacao.clear();
            Linhas = 0;
        }
        return;
    }
    Observacao.clear();
    Linhas = 0;
}

// ---- item named fields ----------------------------------------------------------

QStringList TDmImprimeNF::descricaoAvulsa()
{
    // Both sources of free descriptions have the same columns, so one reader serves them. It reads
    // the current row, which the caller must have found first.
    auto linhasDe = [this](const QString& Conjunto) {
        TClientDataSet& c = conjunto(Conjunto);
        TCampoMemoria* livre = c.FindField(QStringLiteral("DESCLIVRE"));
        // A DESCLIVRE that is not null wins even when it is empty. The three line columns are used
        // only when it is null or the data set has no such column.
        if (livre && !livre->IsNull())
            return QStringList{texto(Conjunto, QStringLiteral("DESCLIVRE"))};
        QString todo = texto(Conjunto, QStringLiteral("LINHA1")) + QLatin1Char('\n')
                       + texto(Conjunto, QStringLiteral("LINHA2")) + QLatin1Char('\n')
                       + texto(Conjunto, QStringLiteral("LINHA3"));
        // Trailing blanks and breaks are removed so that unused lines at the end disappear, while
        // an empty line in the middle stays. "A", "", "" gives one line and "A", "", "B" gives
        // three. If all are empty the result is a single empty line.
        while (!todo.isEmpty() && todo.back().isSpace())
            todo.chop(1);
        return todo.split(QLatin1Char('\n'));
    };
    const QString codProd = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD"));
    TClientDataSet& prdNCad = conjunto(QStringLiteral("PrdNCad"));
    // The sources are tried from the most specific to the most general: the rows already loaded in
    // PrdNCad, then the descriptions of the orders behind this invoice, and last the product's own
    // description. The second needs a query, made only when the first fails.
    if (localizar(prdNCad, QStringLiteral("CODPROD"), codProd))
        return linhasDe(QStringLiteral("PrdNCad"));
    abrir(QStringLiteral("PrdNCadNfVarPed"),
          TConsultasImpressaoNF::DescricoesDosPedidosDaNota(texto(QStringLiteral("NFSaidC"), QStringLiteral("CODEMPRESA")),
                                                            texto(QStringLiteral("NFSaidC"), QStringLiteral("NUMNF")),
                                                            texto(QStringLiteral("NFSaidC"), QStringLiteral("SERIE")),
                                                            codProd));
    if (temLinha(conjunto(QStringLiteral("PrdNCadNfVarPed"))))
        return linhasDe(QStringLiteral("PrdNCadNfVarPed"));
    return {texto(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"))};
}

QString TDmImprimeNF::descricaoGrade()
{
    const QString codProd = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD"));
    // The product is read again only when the data set stands on another one. It stays on the
    // item's product afterwards, so fields printed later read that row.
    if (texto(QStringLiteral("Produto"), QStringLiteral("CODPROD")) != codProd)
        abrir(QStringLiteral("Produto"), TConsultasImpressaoNF::Produto(codProd));
    const int grade = static_cast<int>(real(QStringLiteral("Produto"), QStringLiteral("GRADE")));
    if (grade == 0)
        return QStringLiteral("GRADE PADRAO");
    const QString codGrade = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODGRADE"));
    abrir(QStringLiteral("ProdGrade"), TConsultasImpressaoNF::GradeDoProduto(codProd, codGrade));
    // The grid code must exist for this product; otherwise the field stays empty, even if the code
    // is known in general.
    if (!temLinha(conjunto(QStringLiteral("ProdGrade"))))
        return {};
    if (grade == 1 || grade == 2) {
        abrir(QStringLiteral("Grade"), TConsultasImpressaoNF::Grade(codGrade));
        return texto(QStringLiteral("Grade"), QStringLiteral("DESCRICAO"));
    }
    if (grade == 3) {
        // Each call opens SubGrade again over the last result, so the description is returned as
        // text before the next call replaces the row.
        auto divisao = [&](int Divisao, const QString& Codigo) {
            abrir(QStringLiteral("SubGrade"), TConsultasImpressaoNF::SubGrade(Divisao, Codigo));
            return texto(QStringLiteral("SubGrade"), QStringLiteral("DESCSUBGRADE"));
        };
        // Here the code is two codes of two characters: "0312" looks up "03" in division 1 and
        // "12" in division 2, and the descriptions are joined by a space.
        return divisao(1, codGrade.left(2)) + QLatin1Char(' ') + divisao(2, codGrade.mid(2, 2));
    }
    return {};
}

// Finds the customer's own reference and description for the item's product. A row for the
// customer itself wins over one for its class, which is stored under "CLCLI" plus the class code.
// When neither exists the arguments are left unchanged and the caller must use the product's own
// data.
bool TDmImprimeNF::produtoCliente(QString& Referencia, QString& Descricao)
{
    const QString codProd = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD"));
    for (const QString& status :
         {texto(QStringLiteral("Cliente"), QStringLiteral("CODCLIENTE")),
          QStringLiteral("CLCLI") + texto(QStringLiteral("Cliente"), QStringLiteral("CODCLASCLI"))}) {
        abrir(QStringLiteral("ProdCliente"), TConsultasImpressaoNF::ProdutoDoCliente(codProd, status));
        if (temLinha(conjunto(QStringLiteral("ProdCliente")))) {
            Referencia = texto(QStringLiteral("ProdCliente"), QStringLiteral("REFERENCIA_NO_CLIENTE"));
            Descricao = texto(QStringLiteral("ProdCliente"), QStringLiteral("DESCRICAO_NO_CLIENTE"));
            return true;
        }
    }
    return false;
}

// Prints one field of the current item by its name. Ultimo tells that this is the last field of
// the item's line, and most branches hand it to PImprimeCampo so that the line ends there. The
// branches that pass a fixed true or false instead decide for themselves, and those that take up
// further lines add them to linhasExtras_.
void TDmImprimeNF::campoNomeadoItem(const TLinhaTabulacao& Campo, bool Ultimo)
{
    const QString nome = Campo.GetNome();
    const QString maiusculo = nome.toUpper();
    const int coluna = Campo.GetColuna();
    const int tamanho = Campo.GetTamanho();
    // Zero decimals give an empty mask here, so the general format is used. "Valor Unitario" asks
    // for its mask directly and does not follow this rule.
    const QString mascara = Campo.GetDecimais() != 0 ? formatoTabulacao::MascaraDecimais(Campo.GetDecimais()) : QString();
    auto item = [this](const char* c) { return real(QStringLiteral("NFSaidI"), QString::fromLatin1(c)); };
    const double quantidade = item("QUANTIDADE");
    const double preco = item("PRECOUNIT");
    const double desconto = item("DESCONTOVLR");
    const QString codProd = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD"));
    // The first letter of the code, S or P, marks an item whose description is looked up in
    // PrdNCad instead of the product record.
    const bool avulso = codProd.startsWith(QLatin1Char('S')) || codProd.startsWith(QLatin1Char('P'));
    auto cortado = [&](const QString& t) { return tamanho != 0 ? t.left(tamanho) : t; };
    // Unlike passosNumericos, this does not remove thousands points before reading the text back,
    // so the text must be made with a mask that has none, as "########0.00" is.
    auto releitura = [&](const QString& t) {
        const double v = FValorTexto(t.trimmed());
        return FAlinhaDireita(tamanho, (mascara.isEmpty() ? textoGeralNF(v) : formata(mascara, v)).trimmed());
    };

    if (nome == QLatin1String("Valor Total") || nome == QLatin1String("Total Item")) {
        double valor = quantidade * preco;
        // In net mode 3 units at 10 with a unit discount of 1 print 27, and 3 is added to
        // somaDescItens_. The sum grows when the field is printed, so the layout should hold only
        // one such field per item.
        if (totalLiquido_) {
            valor = quantidade * (preco - desconto);
            somaDescItens_ += quantidade * desconto;
        }
        PImprimeCampo(passosNumericos(valor, mascara, tamanho), coluna, Ultimo);
    } else if (nome == QLatin1String("Total Desconto Item")) {
        PImprimeCampo(releitura(cortado(formatarMascara(QStringLiteral("########0.00"), quantidade * desconto))), coluna, Ultimo);
    } else if (nome == QLatin1String("Desconto Valor -> %")) {
        // An item without a price has no discount rate to show.
        const double taxa = preco != 0 ? desconto / preco * 100 : 0;
        PImprimeCampo(releitura(formatoTabulacao::CortaTamanho(formatarMascara(QStringLiteral("########0.00"), taxa), tamanho)),
                      coluna, Ultimo);
    } else if (nome == QStringLiteral("Descrição Avulsa 1")) {
        // An item coded S or P without a row in PrdNCad prints an empty text. The field is still
        // sent, so the end of the line is not lost.
        QString valor;
        if (!avulso)
            valor = texto(QStringLiteral("Produto"), QStringLiteral("DESCRICAO"));
        else if (localizar(conjunto(QStringLiteral("PrdNCad")), QStringLiteral("CODPROD"), codProd))
            valor = texto(QStringLiteral("PrdNCad"), QStringLiteral("LINHA1"));
        PImprimeCampo(cortado(valor), coluna, Ultimo);
    } else if (nome == QStringLiteral("Descrição Avulsa 2") || nome == QStringLiteral("Descrição Avulsa 3")) {
        if (nome.endsWith(QLatin1Char('2')))
            fimDeLinhaItem();
        const QString campo = nome.endsWith(QLatin1Char('2')) ? QStringLiteral("LINHA2") : QStringLiteral("LINHA3");
        if (avulso && localizar(conjunto(QStringLiteral("PrdNCad")), QStringLiteral("CODPROD"), codProd)
            && !texto(QStringLiteral("PrdNCad"), campo).isEmpty()) {
            PImprimeCampo(cortado(texto(QStringLiteral("PrdNCad"), campo)), coluna, true);
            ++linhasExtras_;
        }
    } else if (maiusculo == QLatin1String("DESCRICAO AVULSA")) {
        QString junto;
        for (const QString& l : descricaoAvulsa())
            junto += l.trimmed();
        // The text is broken to the width and put in the pending block, replacing whatever the
        // block held, instead of being printed as one field.
        bloco_.Linhas = formatoTabulacao::QuebraLinhas({junto}, tamanho);
        bloco_.Coluna = coluna;
        chanceBloco(coluna);
    } else if (nome == QLatin1String("Valor Unitario")) {
        PImprimeCampo(passosNumericos(unitarioLiquido_ ? preco - desconto : preco,
                                      formatoTabulacao::MascaraDecimais(Campo.GetDecimais()), tamanho),
                      coluna, Ultimo);
    } else if (nome == QStringLiteral("Embalagem Várias Un")) {
        const QString unidade = texto(QStringLiteral("NFSaidI"), QStringLiteral("UNIDADESAIDA"));
        QString valor;
        // The product's packaging text applies only to its usual sales unit. For any other unit
        // the description of that unit is read instead.
        if (unidade == texto(QStringLiteral("Produto"), QStringLiteral("UNIDADESAIDA"))) {
            valor = texto(QStringLiteral("Produto"), QStringLiteral("EMBALAGEM"));
        } else {
            abrir(QStringLiteral("Unidades"), TConsultasImpressaoNF::Unidade(unidade));
            valor = texto(QStringLiteral("Unidades"), QStringLiteral("DESCRICAO")).trimmed();
        }
        PImprimeCampo(cortado(valor), coluna, Ultimo);
    } else if (maiusculo == QLatin1String("GRADE")) {
        saltar(Campo.GetLinha());
        PImprimeCampo(descricaoGrade(), coluna, false);
    } else if (nome == QStringLiteral("Código Especial")) {
        // The pointer is tested because the parameter data set may lack the column, and the
        // product code is then printed, as it is when the option is off.
        TCampoMemoria* sus = conjunto(NomeConjuntoModelo<TCdoperc>()).FindField(QStringLiteral("USASUSNF"));
        const QString valor = sus && db::comoTexto(sus->Value()) == QLatin1String("S")
                                  ? texto(QStringLiteral("Produto"), QStringLiteral("REFERENCIA")).trimmed()
                                  : texto(QStringLiteral("Produto"), QStringLiteral("CODPROD")).trimmed();
        // Padding to the full width keeps the fields that follow in place. The line is left open
        // even when this is the last field.
        PImprimeCampo(valor.leftJustified(tamanho, QLatin1Char(' ')), coluna, false);
    } else if (nome == QLatin1String("Codigo Especifico Pr") || nome == QLatin1String("Descricao Especifica")) {
        QString referencia, descricao;
        // One search brings both texts, and the name of the field then picks one. Without a
        // customer row the product's own code or description is printed.
        const bool doCliente = produtoCliente(referencia, descricao);
        const bool codigo = nome == QLatin1String("Codigo Especifico Pr");
        QString valor = codigo ? (doCliente ? referencia : texto(QStringLiteral("Produto"), QStringLiteral("CODPROD")))
                               : (doCliente ? descricao : texto(QStringLiteral("Produto"), QStringLiteral("DESCRICAO")));
        valor = (tamanho != 0 ? valor.left(tamanho) : valor).trimmed();
        PImprimeCampo(valor.leftJustified(tamanho, QLatin1Char(' ')), coluna, false);
    } else if (nome == QLatin1String("Lote Simples") || nome == QLatin1String("Lote Simples/Quant.")) {
        const QStringList lotes = montaLotes(true, nome.endsWith(QLatin1String("Quant.")));
        if (lotes.isEmpty()) {
            // The empty field is still sent so that the line ends when this is the last one.
            PImprimeCampo(QString(), coluna, Ultimo);
            return;
        }
        // On one line montaLotes returns at most one string, so the first holds all the lots.
        QString linha = lotes.first();
        if (MarcaSim(texto(NomeConjuntoModelo<TParafat>(), QStringLiteral("USAKIT")))) {
            for (const QString& lote : TConsultasImpressaoNF::LotesDoKit(
                     conexao_, texto(QStringLiteral("NFSaidI"), QStringLiteral("CODEMPRESA")),
                     texto(QStringLiteral("NFSaidC"), QStringLiteral("TIPOPEDIDO")),
                     texto(QStringLiteral("NFSaidC"), QStringLiteral("CODPEDIDO")), codProd))
                if (!lote.trimmed().isEmpty())
                    linha += QStringLiteral(" / ") + lote;
            // With the kit lots added the line is held to 136 characters. Without kits the text is
            // not cut here.
            if (linha.size() >= 137)
                linha = linha.left(136);
        }
        // The line ends wait until it is known that there are lots, so an item without any takes
        // up no extra lines.
        for (int i = 0; i < Campo.GetLinha(); ++i) {
            fimDeLinhaItem();
            ++linhasExtras_;
        }
        PImprimeCampo(linha, coluna, Ultimo);
    } else if (nome == QStringLiteral("Número de Lote")) {
        // One line per lot, except for operation type A, where montaLotes returns all of them as a
        // single line.
        const QStringList lotes = montaLotes(false, true);
        for (int i = 0; i < lotes.size(); ++i) {
            ++linhasExtras_;
            if (i == 0)
                PImprimeCampo(QStringLiteral("Lotes.: "), coluna, false);
            // The offset of 8 is the length of "Lotes.: ", so the lots line up under each other
            // although only the first line has the heading.
            PImprimeCampo(lotes[i], coluna + 8, true);
        }
    } else if (nome == QStringLiteral("Número de Séries")) {
        const QString series = textoSeries();
        if (series.isEmpty()) {
            fimDeLinhaItem();
            return;
        }
        const QString valor = QStringLiteral("No.Serie(s) -> ") + series;
        saltar(Campo.GetLinha());
        if (tamanho >= 1 && tamanho < valor.size()) {
            // Each piece goes on its own line: 50 characters at width 20 print as 20, 20 and 10.
            // The test for a width of at least 1 also protects this loop, which would never
            // advance with a step of 0.
            for (qsizetype i = 0; i < valor.size(); i += tamanho) {
                PImprimeCampo(valor.mid(i, tamanho), coluna, true);
                ++linhasExtras_;
            }
        } else {
            PImprimeCampo(valor, coluna, true);
        }
        ++linhasExtras_;
    } else if (maiusculo == QLatin1String("PERMUTA")) {
        const QString permuta = textoPermuta();
        if (!permuta.isEmpty()) {
            PImprimeCampo(QStringLiteral("Permuta..: ") + permuta, coluna, true);
            ++linhasExtras_;
        }
    } else if (maiusculo == QLatin1String("TOTAL PERMUTA")) {
        saltar(Campo.GetLinha());
        // Besides telling whether there is anything to print, the call recalculates permutaItem_
        // for this item. The total is therefore right even if the layout has no "Permuta" row
        // before it, at the cost of another query.
        if (!textoPermuta().isEmpty()) {
            PImprimeCampo(QStringLiteral("TOTAL PERMUTA: ") + formatarMascara(QStringLiteral("###,###,###0.00"), permutaItem_),
                          coluna, false);
            ++linhasExtras_;
        }
    } else if (Ultimo) {
        // An unknown name prints nothing, but as the last field it must still end the item's line
        // or the next item would continue on it.
        fimDeLinhaItem();
    }
}

// ---- lots, serial numbers and traded-in goods of the item --------------------------

QString TDmImprimeNF::codigoPedidoLotes()
{
    const QString codigo = TConsultasImpressaoNF::PedidoDaNota(conexao_,
                                                               texto(QStringLiteral("NFSaidC"), QStringLiteral("CODEMPRESA")),
                                                               texto(QStringLiteral("NFSaidC"), QStringLiteral("SERIE")),
                                                               texto(QStringLiteral("NFSaidC"), QStringLiteral("NUMNF")));
    // When no order is found through the invoice, the order code on the invoice itself is used.
    return codigo.trimmed().isEmpty() ? texto(QStringLiteral("NFSaidC"), QStringLiteral("CODPEDIDO")) : codigo;
}

// The stock lots the item's order wrote off (an entry by own document
// lists the lots it brought in): on one line, codes alone or with their
// quantity, or one line per lot with quantity and dates.
QStringList TDmImprimeNF::montaLotes(bool UmaLinha, bool ComQuantidade)
{
    const QString pedido = codigoPedidoLotes();
    const QString codProd = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD"));
    const QString filial = ValoresLogin().FilialLogada;
    QStringList linhas;
    QString primeira;
    auto acrescentar = [&](const QString& Lote, double Quantidade) {
        // Only the form with quantities has a heading. Codes alone build up as "A1 / B7 / ", and
        // the last separator is removed at the end.
        if (primeira.isEmpty() && ComQuantidade)
            primeira = QStringLiteral("Lote(s): ");
        primeira += ComQuantidade ? Lote + QLatin1Char('(') + formatarMascara(QStringLiteral("0.00"), Quantidade)
                                        + QStringLiteral(") / ")
                                  : Lote + QStringLiteral(" / ");
    };
    // Operation type A is the entry case: it overrides the caller's choice of one line per lot and
    // looks the lots up under a document number with a prefix before the order code.
    const bool baixa = tpOperacao_ != QLatin1String("A");
    if (!baixa)
        UmaLinha = true;
    for (const TConsultasImpressaoNF::TLote& l :
         TConsultasImpressaoNF::LotesDoDocumento(conexao_, baixa, filial, baixa ? pedido : QStringLiteral("51") + pedido,
                                                 codProd)) {
        const QString lote = l.CodLote;
        const double quantidade = l.Quantidade;
        if (UmaLinha) {
            acrescentar(lote, quantidade);
            continue;
        }
        // The code is padded or cut to exactly 20 characters so that quantity and dates stay in
        // the same columns from lot to lot.
        linhas << lote.leftJustified(20, QLatin1Char(' '), true) + QStringLiteral("  Qtde.: ")
                      + formata(QStringLiteral("##0.000"), quantidade) + QStringLiteral("  F.: ") + l.Fabricacao
                      + QStringLiteral("  V.: ") + l.Validade;
    }
    if (UmaLinha && !primeira.isEmpty()) {
        // Removes the three characters of the last " / ". Without lots nothing is added and the
        // list stays empty, which is what the callers test for.
        primeira.chop(3);
        linhas << primeira;
    }
    return linhas;
}

// The serial numbers of the item's product moved by the invoice's order
// (or by each order the invoice billed), joined by " / ".
QString TDmImprimeNF::textoSeries()
{
    const QString codProd = texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD"));
    QList<QStringList> documentos;  // branch, movement type, document
    // An invoice with its own order takes the key from the PedidoC row, which must stand on that
    // order. Without one, every order billed by the invoice is searched under the invoice's
    // company.
    if (!texto(QStringLiteral("NFSaidC"), QStringLiteral("CODPEDIDO")).trimmed().isEmpty()) {
        documentos << QStringList{texto(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA")),
                                  texto(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO")),
                                  texto(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO"))};
    } else {
        for (const auto& [tipo, pedido] :
             TConsultasImpressaoNF::PedidosDaNota(conexao_, texto(QStringLiteral("NFSaidC"), QStringLiteral("CODEMPRESA")),
                                                  texto(QStringLiteral("NFSaidC"), QStringLiteral("NUMNF")),
                                                  texto(QStringLiteral("NFSaidC"), QStringLiteral("SERIE"))))
            documentos << QStringList{texto(QStringLiteral("NFSaidC"), QStringLiteral("CODEMPRESA")), tipo, pedido};
    }
    QStringList numeros;
    for (const QStringList& d : documentos) {
        // The three parts are used by position, so they must be stored in the order branch, type,
        // document in both cases above.
        numeros << TConsultasImpressaoNF::SeriesDoDocumento(conexao_, d[0], d[1], d[2], codProd);
    }
    // No serial numbers gives an empty text, which tells the caller to leave out the heading.
    return numeros.join(QStringLiteral(" / "));
}

// The goods the customer traded in against the item's product, each with
// its serial number and value; sets the item's trade-in total.
QString TDmImprimeNF::textoPermuta()
{
    // The total is cleared before the search so that an item without trade-ins does not keep the
    // amount of the item before it.
    permutaItem_ = 0;
    QString r;
    for (const TConsultasImpressaoNF::TPermuta& p : TConsultasImpressaoNF::PermutasDoPedido(
             conexao_, texto(QStringLiteral("PedidoC"), QStringLiteral("CODEMPRESA")),
             texto(QStringLiteral("PedidoC"), QStringLiteral("TIPOPEDIDO")),
             texto(QStringLiteral("PedidoC"), QStringLiteral("CODPEDIDO")),
             texto(QStringLiteral("NFSaidI"), QStringLiteral("CODPROD")))) {
        const double valor = p.Valor;
        // The description is cut to 40 characters before it is trimmed, so spaces left at the cut
        // do not separate it from the parenthesis.
        r += p.Descricao.left(40).trimmed() + QStringLiteral("(Série: ") + p.NumSerie.trimmed()
             + QStringLiteral(" - Valor: ") + formatarMascara(QStringLiteral("###,###,###0.00"), valor)
             + QStringLiteral(") / ");
        // The amounts are added as numbers, not from the printed text. Two goods worth 100 and 50
        // leave 150 for the "Total Permuta" field.
        permutaItem_ += valor;
    }
    if (!r.isEmpty())
        r.chop(3);
    return r;
}
